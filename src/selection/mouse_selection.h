// The left mouse button: a press selects by the control's mode and starts the
// drag timer, a move with the button held sweeps the selection, and each
// timer tick keeps the caret moving while the pointer is held above or below
// the window. The caller passes every message on to default processing.
#pragma once

#include "store/control_ref.h"

// The drag timer: a plain window timer, so ticks come as WM_TIMER.
constexpr UINT DRAG_TIMER_ID = 1;
constexpr UINT DRAG_TIMER_MILLISECONDS = 50;

// WM_LBUTTONDOWN and WM_MOUSEMOVE: the key-state word and the client point.
void LeftButtonDown(ControlRef control, WPARAM keys, LPARAM point);
void MouseMove(ControlRef control, WPARAM keys, LPARAM point);
// WM_TIMER with the timer's id.
void DragTimerTick(ControlRef control, WPARAM timer);
// WM_LBUTTONUP and WM_CANCELMODE.
void StopDragTimer(HWND window, const ControlRecord& record);
