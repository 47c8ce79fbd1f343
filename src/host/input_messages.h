// The keyboard and the left mouse button: the messages that move the caret,
// select and scroll. The caller passes every message on to default
// processing afterwards.
#pragma once

#include "store/control_ref.h"

namespace klova {

// The drag timer: a plain window timer, so ticks come as WM_TIMER.
constexpr UINT DRAG_TIMER_ID = 1;
constexpr UINT DRAG_TIMER_MILLISECONDS = 50;

// WM_KEYDOWN: the space bar, the six caret keys and the two horizontal arrows.
void KeyDown(ControlRef control, WPARAM key);

// WM_LBUTTONDOWN: a press selects by the control's mode and starts the drag
// timer. WM_MOUSEMOVE: a move with the button held sweeps the selection.
// Both take the key-state word and the client point.
void LeftButtonDown(ControlRef control, WPARAM keys, LPARAM point);
void MouseMove(ControlRef control, WPARAM keys, LPARAM point);
// WM_TIMER with the timer's id: each tick keeps the caret moving while the
// pointer is held above or below the window.
void DragTimerTick(ControlRef control, WPARAM timer);
// WM_LBUTTONUP and WM_CANCELMODE.
void StopDragTimer(const ControlRecord& record, HWND window);

}  // namespace klova
