// A window system for tests of the control: it keeps the scroll ranges and
// repaints asked for, measures text simply (every character the same width),
// and leaves memory, far addresses and temporary files to the reference
// platform's.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "view/win16.h"

class WindowDouble final : public WindowSystemWrapper {
public:
    static constexpr HGDIOBJ SYSTEM_FONT_HANDLE = 0x0F13;

    WindowDouble();  // installs itself
    ~WindowDouble() override;
    WindowDouble(const WindowDouble&) = delete;
    WindowDouble& operator=(const WindowDouble&) = delete;

    struct ScrollRange {
        HWND window;
        INT16 bar;
        INT16 minPos;
        INT16 maxPos;
        BOOL redraw;
    };
    struct Measure {
        HGDIOBJ font;
        std::string text;
    };

    // Every SetScrollRange call, in order.
    std::vector<ScrollRange> scrollRanges;
    // The windows sent WM_PAINT, in order; onPaint runs for each, as the control procedure would.
    std::vector<HWND> paints;
    std::function<void(HWND)> onPaint;
    // The metrics GetTextMetrics answers, and the fonts it was asked about.
    TEXTMETRIC metrics{};
    std::vector<HGDIOBJ> metricsFonts;
    // Text measures, in the order asked: each character this wide.
    INT16 characterPixels = 10;
    std::vector<Measure> measures;
    // Device contexts taken and not released.
    int openDCs = 0;

    // Ranges set on one bar, in order.
    std::vector<ScrollRange> RangesOf(INT16 bar) const;

    void GetWindowRect(HWND, RECT* rect) override { *rect = RECT{}; }
    void GetClientRect(HWND, RECT* rect) override { *rect = RECT{}; }
    BOOL SetWindowPos(HWND, HWND, INT16, INT16, INT16, INT16, UINT) override { return 1; }
    void GetCursorPos(POINT* point) override { *point = POINT{}; }
    HWND SetFocus(HWND) override { return 0; }
    HWND GetParent(HWND) override { return 0; }
    INT16 GetClassName(HWND window, LPSTR className, INT16 maxCount) override;
    void SetScrollRange(HWND window, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) override;
    void GetScrollRange(HWND, INT16, INT16* minPos, INT16* maxPos) override { *minPos = *maxPos = 0; }
    INT16 SetScrollPos(HWND, INT16, INT16, BOOL) override { return 0; }
    INT16 GetScrollPos(HWND, INT16) override { return 0; }
    void ShowScrollBar(HWND, INT16, BOOL) override {}
    HDC GetDC(HWND) override;
    INT16 ReleaseDC(HWND, HDC) override;
    HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) override;
    HGDIOBJ GetStockObject(INT16 object) override { return object == SYSTEM_FONT ? SYSTEM_FONT_HANDLE : 0; }
    BOOL GetTextMetrics(HDC dc, TEXTMETRIC* answer) override;
    DWORD GetTextExtent(HDC dc, LPCSTR text, INT16 length) override;
    INT16 GetSystemMetrics(INT16) override { return 0; }
    COLORREF GetSysColor(INT16) override { return 0; }
    COLORREF GetTextColor(HDC) override { return 0; }
    COLORREF GetBkColor(HDC) override { return 0; }
    COLORREF SetTextColor(HDC, COLORREF) override { return 0; }
    COLORREF SetBkColor(HDC, COLORREF) override { return 0; }
    HBRUSH CreateSolidBrush(COLORREF) override { return 0; }
    HPEN CreatePen(INT16, INT16, COLORREF) override { return 0; }
    BOOL DeleteObject(HGDIOBJ) override { return 1; }
    INT16 FillRect(HDC, const RECT*, HBRUSH) override { return 1; }
    DWORD MoveTo(HDC, INT16, INT16) override { return 0; }
    BOOL LineTo(HDC, INT16, INT16) override { return 1; }
    void DrawFocusRect(HDC, const RECT*) override {}
    BOOL TextOut(HDC, INT16, INT16, LPCSTR, INT16) override { return 1; }
    LONG TabbedTextOut(HDC, INT16, INT16, LPCSTR, INT16, INT16, const INT16*, INT16) override { return 0; }
    LRESULT SendMessage(HWND window, UINT message, WPARAM, LPARAM) override;
    UINT SetTimer(HWND, UINT id, UINT, TIMERPROC) override { return id; }
    BOOL KillTimer(HWND, UINT) override { return 1; }
    INT16 GetKeyState(INT16) override { return 0; }
    HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) override;

    // GlobalAlloc answers 0 while this is set, as when memory runs out.
    bool refuseMemory = false;

private:
    INT16 Width(INT16 length) const { return static_cast<INT16>(length * characterPixels); }

    WindowSystem* previous_;
    HDC nextDC_ = 0x0D00;
    std::map<HDC, HGDIOBJ> selected_;
};
