// USER32: windows, messages, scroll bars, focus, input and timers.
#include "platform/win32/native/native.h"
#include "platform/win32/native/windows_api.h"

namespace win32::native {
namespace {

// One dispatcher serves the windows of every class registered here. Until SetDispatcher is called
// it is null and messages get Windows' default treatment.
Dispatcher dispatcher = nullptr;

HWND Real(Window window) {
    return static_cast<HWND>(window);
}

// The window procedure of each class that RegisterWindowClass makes. It also runs inside
// CreateWindowExA, so the dispatcher hears of a window before CreateWindowOf has returned it.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    bool handled = false;
    if (dispatcher != nullptr) {
        const std::intptr_t answer = dispatcher(window, message, wParam, lParam, handled);
        // The answer counts only when handled was set; otherwise it is dropped and DefWindowProcA
        // decides.
        if (handled) return answer;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

RECT RealRect(const Rect& rect) {
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

Rect OwnRect(const RECT& rect) {
    return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

void SetDispatcher(Dispatcher to) {
    dispatcher = to;
}

// The class gets no background brush, so default erasing paints nothing; CreateWindowOf and
// EraseToWindowColour fill in the window colour themselves. A name that is already registered
// gives false.
bool RegisterWindowClass(const std::string& name, unsigned classStyle) {
    WNDCLASSA windowClass{};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = name.c_str();
    return RegisterClassA(&windowClass) != 0;
}

Window CreateWindowOf(const std::string& className, std::uint32_t style, int x, int y, int width, int height,
                      Window parent) {
    // Other style bits are dropped, WS_CLIPCHILDREN among them, so a window's own drawing can
    // cover its children. PaintOverChildren and EraseToWindowColour count on that.
    const DWORD kept = style & (WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL);
    const DWORD realStyle = kept | WS_VISIBLE | (parent != nullptr ? WS_CHILD : WS_POPUP);
    HWND window = CreateWindowExA(0, className.c_str(), "", realStyle, x, y, width, height, Real(parent), nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // A new child goes above its siblings, as on the reference platform,
    // where Windows would put it below them.
    if (window != nullptr && parent != nullptr)
        ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // A new top-level window shows the window colour until it is painted,
    // as the reference platform's framebuffer does.
    if (window != nullptr && parent == nullptr) {
        // The window context covers the frame as well as the client area and has its origin at the
        // outer corner, so the rectangle starts at 0, 0 wherever the window stands.
        HDC context = GetWindowDC(window);
        RECT outer{0, 0, width, height};
        ::FillRect(context, &outer, GetSysColorBrush(COLOR_WINDOW));
        ::ReleaseDC(window, context);
    }
    return window;
}

bool DestroyWindow(Window window) {
    return ::DestroyWindow(Real(window)) != 0;
}

bool IsWindow(Window window) {
    return ::IsWindow(Real(window)) != 0;
}

Window GetParent(Window window) {
    return ::GetParent(Real(window));
}

// The style includes the bits CreateWindowOf adds, such as WS_VISIBLE. The cast keeps WS_POPUP,
// the top bit, from making the number negative.
std::uint32_t GetWindowStyle(Window window) {
    return static_cast<std::uint32_t>(GetWindowLongA(Real(window), GWL_STYLE));
}

// When Windows fails, rect is overwritten with zeros rather than left as it was; GetClientRect
// does the same.
bool GetWindowRect(Window window, Rect& rect) {
    RECT real{};
    const bool done = ::GetWindowRect(Real(window), &real) != 0;
    rect = OwnRect(real);
    return done;
}

bool GetClientRect(Window window, Rect& rect) {
    RECT real{};
    const bool done = ::GetClientRect(Real(window), &real) != 0;
    rect = OwnRect(real);
    return done;
}

// A null insertAfter equals HWND_TOP, so the window goes to the top of its siblings unless flags
// holds SWP_NOZORDER.
bool SetWindowPos(Window window, Window insertAfter, int x, int y, int width, int height, unsigned flags) {
    return ::SetWindowPos(Real(window), Real(insertAfter), x, y, width, height, flags) != 0;
}

bool MoveWindow(Window window, int x, int y, int width, int height, bool repaint) {
    return ::MoveWindow(Real(window), x, y, width, height, repaint) != 0;
}

// The point is converted in place: it goes in as screen coordinates and comes out relative to the
// client area's corner. ClientToScreen does the reverse.
bool ScreenToClient(Window window, Point& point) {
    POINT real{point.x, point.y};
    const bool done = ::ScreenToClient(Real(window), &real) != 0;
    point = Point{real.x, real.y};
    return done;
}

bool ClientToScreen(Window window, Point& point) {
    POINT real{point.x, point.y};
    const bool done = ::ClientToScreen(Real(window), &real) != 0;
    point = Point{real.x, real.y};
    return done;
}

Window SetFocus(Window window) {
    return ::SetFocus(Real(window));
}

Window GetFocus() {
    return ::GetFocus();
}

void SetScrollRange(Window window, int bar, int minPos, int maxPos, bool redraw) {
    ::SetScrollRange(Real(window), bar, minPos, maxPos, redraw);
}

int SetScrollPos(Window window, int bar, int pos, bool redraw) {
    return ::SetScrollPos(Real(window), bar, pos, redraw);
}

void GetScrollRange(Window window, int bar, int& minPos, int& maxPos) {
    // Both ends start at 0, so the caller reads an empty range when Windows fills in nothing.
    minPos = maxPos = 0;
    ::GetScrollRange(Real(window), bar, &minPos, &maxPos);
}

int GetScrollPos(Window window, int bar) {
    return ::GetScrollPos(Real(window), bar);
}

void ShowScrollBar(Window window, int bar, bool show) {
    ::ShowScrollBar(Real(window), bar, show);
}

int GetSystemMetrics(int index) {
    return ::GetSystemMetrics(index);
}

std::uint32_t GetSysColor(int index) {
    return ::GetSysColor(index);
}

// Returns once the message has been answered. For a window of this thread that means a direct call
// into Procedure, so a dispatcher that sends messages is entered again.
std::intptr_t SendMessage(Window window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessageA(Real(window), message, wParam, lParam);
}

// With no callback given, the ticks arrive as WM_TIMER messages and reach the dispatcher through
// Procedure. Setting the same id again replaces the window's running timer.
bool SetTimer(Window window, std::uintptr_t id, unsigned elapse) {
    return ::SetTimer(Real(window), id, elapse, nullptr) != 0;
}

bool KillTimer(Window window, std::uintptr_t id) {
    return ::KillTimer(Real(window), id) != 0;
}

short GetKeyState(int virtualKey) {
    return ::GetKeyState(virtualKey);
}

// Reads the whole keyboard state, changes one key's byte and writes it all back, so other keys
// stay as they were. The top bit means held, the lowest toggled.
void SetKeyDown(int virtualKey, bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE& key = keys[virtualKey & 0xFF];
    // Only a change from up to down flips the toggle. From 0x00 a press gives 0x81, a repeated
    // press stays 0x81, letting go gives 0x01, and the next press gives 0x80.
    const bool pressed = down && (key & 0x80) == 0;
    key = static_cast<BYTE>((down ? 0x80 : 0) | ((key & 0x01) ^ (pressed ? 0x01 : 0)));
    SetKeyboardState(keys);
}

void ClearKeys() {
    BYTE keys[256] = {};
    SetKeyboardState(keys);
}

void SetCursorPos(int x, int y) {
    ::SetCursorPos(x, y);
}

Point GetCursorPos() {
    POINT real{};
    ::GetCursorPos(&real);
    return Point{real.x, real.y};
}

Window WindowFromPoint(Point screen) {
    HWND window = ::WindowFromPoint(POINT{screen.x, screen.y});
    return window;
}

// A null rect means the whole client area and must reach Windows as null; the zeroed rectangle
// would name an empty area instead. ValidateRect follows the same rule.
void InvalidateRect(Window window, const Rect* rect, bool erase) {
    RECT real{};
    if (rect != nullptr) real = RealRect(*rect);
    ::InvalidateRect(Real(window), rect != nullptr ? &real : nullptr, erase);
}

void ValidateRect(Window window, const Rect* rect) {
    RECT real{};
    if (rect != nullptr) real = RealRect(*rect);
    ::ValidateRect(Real(window), rect != nullptr ? &real : nullptr);
}

bool NeedsPaint(Window window) {
    // With no rectangle and no erasing asked for, this is a pure question: the area that needs
    // painting stays as it is.
    return GetUpdateRect(Real(window), nullptr, FALSE) != 0;
}

void PaintOverChildren(Window window) {
    // The window paints before this call returns. It has to come first, since painting later would
    // cover what the children draw.
    RedrawWindow(Real(window), nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
    // The loop walks the direct children, and RDW_ALLCHILDREN takes in everything below them.
    // Frames and backgrounds are redrawn at once, while the client areas are only marked and wait
    // for their own WM_PAINT.
    for (HWND child = GetWindow(Real(window), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASENOW | RDW_ALLCHILDREN);
}

// Draws through a plain client context, outside WM_PAINT, so it leaves the window's need for
// painting unchanged.
void EraseToWindowColour(Window window, const Rect& rect) {
    HDC context = GetDC(Real(window));
    const RECT real = RealRect(rect);
    ::FillRect(context, &real, GetSysColorBrush(COLOR_WINDOW));
    ::ReleaseDC(Real(window), context);
}

}  // namespace win32::native
