#include "desktop_window_win32.h"

#include <windows.h>

#include <string>

#include "no_window.h"
#include "progress_bar.h"

namespace view {
namespace {

constexpr const char* CLASS_NAME = "KlovaViewWindow";
constexpr DWORD STYLE = WS_OVERLAPPEDWINDOW;

HWND Real(void* window) {
    return static_cast<HWND>(window);
}

DesktopWindow* OwnerOf(HWND window) {
    return reinterpret_cast<DesktopWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

ViewerInput Heard(ViewerInput::Kind kind) {
    return ViewerInput{.kind = kind, .time = GetTickCount()};
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    DesktopWindow* owner = OwnerOf(window);
    if (owner == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
        case WM_CLOSE:
            // Only the viewer ends the window, when it has let the form go.
            owner->Heard(Heard(ViewerInput::Kind::Close));
            return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) {
                ViewerInput resize = Heard(ViewerInput::Kind::Resize);
                resize.x = LOWORD(lParam);
                resize.y = HIWORD(lParam);
                owner->Heard(resize);
            }
            return 0;
        case WM_SETFOCUS:
            if (owner->Focus() != nullptr) SetFocus(Real(owner->Focus()));
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) owner->Heard(Heard(ViewerInput::Kind::FocusLost));
            break;
        case WM_ERASEBKGND:
            return 1;  // the form covers the client area
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterOnce() {
    static const bool registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.lpszClassName = CLASS_NAME;
        return RegisterClassA(&windowClass) != 0;
    }();
    if (!registered)
        throw NoWindow("cannot open a window: Windows refuses its class (error " + std::to_string(GetLastError()) +
                       ")");
}

bool Held(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

// Windows lets the button go in the thread's key state as soon as the
// release is taken from the queue; the viewer lets the platform's clock run
// up to the release's time first, and a drag timer tick that fell due then
// must still find the button held (or it moves the caret as a key would).
// The platform lets it go when the release is delivered.
void HoldButtonUntilDelivered() {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_LBUTTON] |= 0x80;
    SetKeyboardState(keys);
}

ViewerInput WithKeys(ViewerInput input, bool shift, bool ctrl) {
    input.shift = shift;
    input.ctrl = ctrl;
    return input;
}

void Fill(HDC context, const BarRect& rect, const BarColour& colour) {
    const RECT area{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    HBRUSH brush = CreateSolidBrush(RGB(colour.red, colour.green, colour.blue));
    FillRect(context, &area, brush);
    DeleteObject(brush);
}

void Border(HDC context, const BarRect& rect, const BarColour& colour) {
    const RECT area{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    HBRUSH brush = CreateSolidBrush(RGB(colour.red, colour.green, colour.blue));
    FrameRect(context, &area, brush);
    DeleteObject(brush);
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, int clientWidth, int clientHeight) {
    RegisterOnce();
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, STYLE, FALSE, 0);
    window_ =
        CreateWindowExA(0, CLASS_NAME, title.c_str(), STYLE, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    if (window_ == nullptr)
        throw NoWindow("cannot open a window (Windows error " + std::to_string(GetLastError()) + ")");
}

DesktopWindow::~DesktopWindow() {
    focus_ = nullptr;
    HWND form = Real(form_);
    if (form != nullptr && IsWindow(form)) {
        ShowWindow(form, SW_HIDE);
        SetWindowLongA(form, GWL_STYLE, static_cast<LONG>(formStyle_ & ~WS_VISIBLE));
        SetParent(form, nullptr);
    }
    DestroyWindow(Real(window_));
}

void DesktopWindow::Adopt(void* form, void* focus) {
    HWND child = Real(form);
    form_ = form;
    focus_ = focus;
    formStyle_ = static_cast<unsigned long>(GetWindowLongA(child, GWL_STYLE));
    // Clipped around the control, so that the form's painting of its own
    // background leaves the control's pixels alone.
    SetWindowLongA(child, GWL_STYLE, static_cast<LONG>((formStyle_ & ~WS_POPUP) | WS_CHILD | WS_CLIPCHILDREN));
    SetParent(child, Real(window_));
    RECT client;
    GetClientRect(Real(window_), &client);
    SetWindowPos(child, HWND_TOP, 0, 0, client.right, client.bottom, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    ShowWindow(Real(window_), SW_SHOWNORMAL);
    SetForegroundWindow(Real(window_));
    SetFocus(Real(focus));
}

WindowSize DesktopWindow::UsableArea() {
    RECT area{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) return FIRST_WINDOW_SIZE;
    return {area.right - area.left, area.bottom - area.top};
}

WindowSize DesktopWindow::ClientSize() const {
    RECT client{};
    GetClientRect(Real(window_), &client);
    return {client.right, client.bottom};
}

void DesktopWindow::SetTitle(const std::string& title) {
    SetWindowTextA(Real(window_), title.c_str());
}

std::optional<ViewerInput> DesktopWindow::NextInput(std::uint32_t wait) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (!heard_.empty()) {
            const ViewerInput input = heard_.front();
            heard_.pop_front();
            return input;
        }
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (std::optional<ViewerInput> input = Translate(&message)) return input;
            TranslateMessage(&message);
            DispatchMessageA(&message);
            if (heard_.empty()) return ViewerInput{.time = message.time};
            continue;
        }
        if (!heard_.empty()) continue;  // sent while looking
        const DWORD waited = GetTickCount() - start;
        if (waited >= wait) return std::nullopt;
        MsgWaitForMultipleObjectsEx(0, nullptr, wait - waited, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

std::optional<ViewerInput> DesktopWindow::Translate(const void* real) {
    const MSG& message = *static_cast<const MSG*>(real);
    ViewerInput input{.time = message.time};
    POINT at = message.pt;
    switch (message.message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
            // The characters typed follow as WM_CHAR.
            if (message.message == WM_KEYDOWN) TranslateMessage(&message);
            input.kind = message.message == WM_KEYDOWN ? ViewerInput::Kind::KeyDown : ViewerInput::Kind::KeyUp;
            input.key = static_cast<int>(message.wParam);
            return WithKeys(input, Held(VK_SHIFT), Held(VK_CONTROL));
        case WM_CHAR: {
            // In the ANSI code page, in which the control draws; Ctrl+letters,
            // Enter, Backspace and Escape come as control characters, which
            // are keys, not text.
            const auto byte = static_cast<unsigned char>(message.wParam);
            if (byte >= 0x20 && byte != 0x7F) {
                input.kind = ViewerInput::Kind::Text;
                input.text = std::string(1, static_cast<char>(byte));
            }
            return input;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // Held by the window until the release, wherever the pointer goes.
            SetCapture(Real(window_));
            buttonHeld_ = true;
            input.kind = ViewerInput::Kind::Press;
            input.clicks = message.message == WM_LBUTTONDBLCLK ? 2 : 1;
            break;
        case WM_MOUSEMOVE:
            // Where the pointer is now: the platform puts the cursor where it
            // delivers a move, and a move that waited would pull it back.
            GetCursorPos(&at);
            // Putting the cursor makes a move of its own, even where it was:
            // taken, that would make the next.
            if (at.x == lastMove_.x && at.y == lastMove_.y) return input;
            lastMove_ = {at.x, at.y};
            input.kind = ViewerInput::Kind::Move;
            break;
        case WM_LBUTTONUP:
            if (buttonHeld_) ReleaseCapture();
            buttonHeld_ = false;
            HoldButtonUntilDelivered();
            input.kind = ViewerInput::Kind::Release;
            break;
        case WM_MOUSEWHEEL: {
            wheelTurned_ += GET_WHEEL_DELTA_WPARAM(message.wParam);
            const int steps = wheelTurned_ / WHEEL_DELTA;
            wheelTurned_ -= steps * WHEEL_DELTA;
            // Windows counts away from the user.
            input.kind = ViewerInput::Kind::Wheel;
            input.steps = -steps;
            return input;
        }
        default:
            return std::nullopt;
    }
    ScreenToClient(Real(window_), &at);
    input.x = at.x;
    input.y = at.y;
    const WPARAM keys = message.message == WM_MOUSEMOVE ? 0 : message.wParam;
    return WithKeys(input, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0);
}

void DesktopWindow::DrawProgress(const LoadProgress& progress) {
    RECT client;
    GetClientRect(Real(window_), &client);
    const std::optional<ProgressBar> bar = LayOutProgressBar(progress, client.right, client.bottom, GetTickCount());
    if (!bar) return;
    // The window does not clip its children, so its context draws over the form and the control.
    HDC context = GetDC(Real(window_));
    Fill(context, bar->frame, BAR_TRACK);
    Border(context, bar->frame, BAR_BORDER);
    Fill(context, bar->done, BAR_DONE);
    ReleaseDC(Real(window_), context);
}

void DesktopWindow::RepaintAll() {
    RedrawWindow(Real(window_), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::uint32_t DesktopWindow::Now() const {
    return GetTickCount();
}

}  // namespace view
