// GDI32: contexts, objects, text and lines, and pictures of windows.
#include "platform/win32/native/native.h"
#include "platform/win32/native/windows_api.h"

namespace win32::native {
namespace {

HDC Real(Context context) {
    return static_cast<HDC>(context);
}

// GDI32 treats the right and bottom edges as outside the rectangle: 0, 0, 10, 10 filled by
// FillRect covers columns and rows 0 to 9.
RECT RealRect(const Rect& rect) {
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

// Has the window draw its frame and scroll bars before SendMessageA returns; wParam 1 stands for
// the whole frame. The signature is that of an EnumChildWindows callback, where TRUE carries the
// enumeration on to the next window.
BOOL CALLBACK DrawFrame(HWND window, LPARAM) {
    SendMessageA(window, WM_NCPAINT, 1, 0);
    return TRUE;
}

}  // namespace

Context GetDC(Window window) {
    return ::GetDC(static_cast<HWND>(window));
}

int ReleaseDC(Window window, Context context) {
    return ::ReleaseDC(static_cast<HWND>(window), Real(context));
}

Object SelectObject(Context context, Object object) {
    return ::SelectObject(Real(context), static_cast<HGDIOBJ>(object));
}

Object GetStockObject(int index) {
    return ::GetStockObject(index);
}

// Maps GDI32's own type numbers to the small ones of native.h. An invalid handle and other types,
// bitmaps among them, end in the default case as 0.
int ObjectKind(Object object) {
    switch (GetObjectType(static_cast<HGDIOBJ>(object))) {
        case OBJ_FONT:
            return 1;
        case OBJ_PEN:
            return 2;
        case OBJ_BRUSH:
            return 3;
        default:
            return 0;
    }
}

bool IsSelected(Context context, Object object) {
    const DWORD kind = GetObjectType(static_cast<HGDIOBJ>(object));
    // GetCurrentObject takes the same OBJ_ numbers that GetObjectType answers, so the kind passes
    // straight through. Kind 0 means an invalid handle, which must not count as selected.
    return kind != 0 && GetCurrentObject(Real(context), kind) == object;
}

// On failure metrics keeps what the caller had in it, since it is assigned only after Windows has
// answered.
bool GetTextMetrics(Context context, TextMetrics& metrics) {
    TEXTMETRICA real{};
    if (GetTextMetricsA(Real(context), &real) == 0) return false;
    // The values are matched to the fields by position alone, so this list and the declaration of
    // TextMetrics must keep the same order.
    metrics = TextMetrics{
        real.tmHeight,         real.tmAscent,       real.tmDescent,  real.tmInternalLeading,  real.tmExternalLeading,
        real.tmAveCharWidth,   real.tmMaxCharWidth, real.tmWeight,   real.tmItalic,           real.tmUnderlined,
        real.tmStruckOut,      real.tmFirstChar,    real.tmLastChar, real.tmDefaultChar,      real.tmBreakChar,
        real.tmPitchAndFamily, real.tmCharSet,      real.tmOverhang, real.tmDigitizedAspectX, real.tmDigitizedAspectY};
    return true;
}

// Packs the size into one number: 50 wide and 16 high gives 0x00100032. Each half keeps only 16
// bits. The size starts at zero, so a failed measurement answers 0.
std::uint32_t GetTextExtent(Context context, const char* text, int length) {
    SIZE size{};
    GetTextExtentPoint32A(Real(context), text, length, &size);
    return static_cast<std::uint32_t>(MAKELONG(size.cx, size.cy));
}

// An empty list goes to Windows as no stops and a null pointer, which selects its default stops,
// eight average character widths apart. TabbedTextOut below does the same, so measured and drawn
// text agree.
std::uint32_t GetTabbedTextExtent(Context context, const char* text, int length, const std::vector<int>& tabs) {
    return GetTabbedTextExtentA(Real(context), text, length, static_cast<int>(tabs.size()),
                                tabs.empty() ? nullptr : tabs.data());
}

std::uint32_t GetTextColor(Context context) {
    return ::GetTextColor(Real(context));
}

std::uint32_t GetBkColor(Context context) {
    return ::GetBkColor(Real(context));
}

std::uint32_t SetTextColor(Context context, std::uint32_t color) {
    return ::SetTextColor(Real(context), color);
}

std::uint32_t SetBkColor(Context context, std::uint32_t color) {
    return ::SetBkColor(Real(context), color);
}

Object CreateSolidBrush(std::uint32_t color) {
    return ::CreateSolidBrush(color);
}

Object CreatePen(int style, int width, std::uint32_t color) {
    return ::CreatePen(style, width, color);
}

// Makes the font, then selects it into a screen context to learn which face Windows really took.
// The caller owns the font returned and frees it with DeleteObject.
Object CreateFont(const std::string& face, int pixelHeight, bool bold) {
    LOGFONTA wanted{};
    // A negative height asks for the height of the characters; a positive one would ask for the
    // cell, internal leading included.
    wanted.lfHeight = -pixelHeight;
    wanted.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    wanted.lfCharSet = DEFAULT_CHARSET;
    // The copy is cut to 31 characters and a terminator. A longer face name therefore never
    // matches in the comparison below, and the answer is null.
    lstrcpynA(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT font = CreateFontIndirectA(&wanted);
    if (font == nullptr) return nullptr;
    // Windows gives a font of another face for a face it does not have.
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(screen, font);
    char chosen[LF_FACESIZE] = "";
    // GetTextFaceA reports the face of the font selected in the context, so it has to run before
    // the previous font is put back.
    GetTextFaceA(screen, LF_FACESIZE, chosen);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    // The comparison ignores case, as Windows does when it looks up a face name. The unwanted font
    // has been deselected by now, so it can be deleted.
    if (lstrcmpiA(chosen, face.c_str()) != 0) {
        ::DeleteObject(font);
        return nullptr;
    }
    return font;
}

bool DeleteObject(Object object) {
    return ::DeleteObject(static_cast<HGDIOBJ>(object)) != 0;
}

int FillRect(Context context, const Rect& rect, Object brush) {
    const RECT real = RealRect(rect);
    return ::FillRect(Real(context), &real, static_cast<HBRUSH>(brush));
}

// Answers the position the pen had before the move, or 0, 0 when Windows did not fill it in.
Point MoveTo(Context context, int x, int y) {
    POINT previous{};
    MoveToEx(Real(context), x, y, &previous);
    return Point{previous.x, previous.y};
}

// The line runs from the current position, which MoveTo or an earlier LineTo left, and stops short
// of the end point's own pixel.
bool LineTo(Context context, int x, int y) {
    return ::LineTo(Real(context), x, y) != 0;
}

// The rectangle is drawn by XOR, so a second call with the same rectangle takes it away again.
void DrawFocusRect(Context context, const Rect& rect) {
    const RECT real = RealRect(rect);
    ::DrawFocusRect(Real(context), &real);
}

std::uint32_t GetPixel(Context context, int x, int y) {
    return ::GetPixel(Real(context), x, y);
}

// Borrows a context for the one read and gives it back before returning, so the caller has nothing
// to release.
std::uint32_t GetWindowPixel(Window window, int clientX, int clientY) {
    HDC context = ::GetDC(static_cast<HWND>(window));
    if (context == nullptr) return CLR_INVALID;
    const COLORREF pixel = ::GetPixel(context, clientX, clientY);
    ::ReleaseDC(static_cast<HWND>(window), context);
    return pixel;
}

bool TextOut(Context context, int x, int y, const char* text, int length) {
    return TextOutA(Real(context), x, y, text, length) != 0;
}

std::int32_t TabbedTextOut(Context context, int x, int y, const char* text, int length, const std::vector<int>& tabs,
                           int tabOrigin) {
    return TabbedTextOutA(Real(context), x, y, text, length, static_cast<int>(tabs.size()),
                          tabs.empty() ? nullptr : tabs.data(), tabOrigin);
}

// Redraws the frames, copies the window into a bitmap whose memory can be read directly, and takes
// the pixels from there in the row order and format that WritePngFile expects.
bool CaptureWindow(Window window, Picture& picture) {
    HWND real = static_cast<HWND>(window);
    RECT outer{};
    if (!::GetWindowRect(real, &outer)) return false;
    picture.width = outer.right - outer.left;
    picture.height = outer.bottom - outer.top;
    if (picture.width <= 0 || picture.height <= 0) return false;
    // The frames and scroll bars as they are now; the client areas as they
    // were last drawn.
    DrawFrame(real, 0);
    // EnumChildWindows visits children at every depth but not the window itself, hence the
    // separate call before it.
    EnumChildWindows(real, DrawFrame, 0);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC windowContext = GetWindowDC(real);
    HDC memory = CreateCompatibleDC(windowContext);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool done = false;
    if (bitmap != nullptr) {
        HGDIOBJ previous = ::SelectObject(memory, bitmap);
        done = BitBlt(memory, 0, 0, picture.width, picture.height, windowContext, 0, 0, SRCCOPY) != 0;
        // GDI may batch the copy. It must be finished before the bitmap's memory is read directly,
        // or old contents could be read.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        // The pixels are copied out while the bitmap lives, because bits points into memory that
        // goes with it. At 32 bits a pixel the rows have no padding, so width * height values lie
        // in one run.
        picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height);
        ::SelectObject(memory, previous);
        ::DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ::ReleaseDC(real, windowContext);
    // The top byte of a BI_RGB pixel has no defined meaning; clearing it leaves 0x00RRGGBB.
    for (std::uint32_t& pixel : picture.pixels) pixel &= 0x00FFFFFF;
    return done;
}

}  // namespace win32::native
