// The list controls of the Windows API as a program would fill them, built
// with mingw-w64 and run under Wine with an X display:
//   listbox           the standard list box (LBS_NOINTEGRALHEIGHT, LBS_EXTENDEDSEL),
//                     one LB_ADDSTRING per line
//   listview-report   the list view in report view, one column, one
//                     LVM_INSERTITEM per line
//   listview-virtual  the virtual list view (LVS_OWNERDATA): LVM_SETITEMCOUNT,
//                     every text answered from LVN_GETDISPINFO
// Each fills with redrawing off (WM_SETREDRAW), as Windows advises for many
// items, shows a page of VISIBLE_ROWS rows, scrolls the middle line into view
// and paints, repaints the page, reads random lines and clicks rows.
// Arguments: VARIANT LINES.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "peer_kit.h"
#include "sample_text.h"

namespace {

constexpr int WIDTH = 320;
constexpr int CLICKS = 10;
constexpr int PAINTS = 20;
// Room for a line's text and its NUL, with some to spare.
constexpr int TEXT_ROOM = 256;

// One list control in a top-level window of its own.
class List {
public:
    virtual ~List() = default;
    HWND Window() const { return window_; }
    // Appends the lines, as one message each; false when the control refuses one.
    virtual bool Fill(long lines) = 0;
    // Scrolls the line into view, as a program that goes to it would.
    virtual void ScrollTo(long line) = 0;
    virtual long TopLine() const = 0;
    virtual long RowHeight() const = 0;
    // The line's text, read back from the control.
    virtual std::string Text(long line) const = 0;
    // The only selected line, or -1 when none or several are selected.
    virtual long SelectedLine() const = 0;

protected:
    HWND window_ = nullptr;
};

class ListBox final : public List {
public:
    explicit ListBox(HWND parent) {
        window_ = CreateWindowExA(0, "LISTBOX", nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                                      LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL,
                                  0, 0, WIDTH, 100, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    bool Fill(long lines) override {
        SampleText text;
        for (long line = 0; line < lines; ++line, text.Next()) {
            const LRESULT index = SendMessageA(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.Text()));
            if (index != line) {
                peer::Report("refused_at_line", static_cast<double>(line));
                peer::ReportText("refused_with", index == LB_ERRSPACE ? "LB_ERRSPACE" : std::to_string(index));
                return false;
            }
        }
        return true;
    }
    void ScrollTo(long line) override { SendMessageA(window_, LB_SETTOPINDEX, static_cast<WPARAM>(line), 0); }
    long TopLine() const override { return static_cast<long>(SendMessageA(window_, LB_GETTOPINDEX, 0, 0)); }
    long RowHeight() const override { return static_cast<long>(SendMessageA(window_, LB_GETITEMHEIGHT, 0, 0)); }
    std::string Text(long line) const override {
        char text[TEXT_ROOM];
        const LRESULT length =
            SendMessageA(window_, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
        return length == LB_ERR ? std::string() : std::string(text, static_cast<std::size_t>(length));
    }
    long SelectedLine() const override {
        if (SendMessageA(window_, LB_GETSELCOUNT, 0, 0) != 1) return -1;
        int selected = -1;
        SendMessageA(window_, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&selected));
        return selected;
    }
};

// Answers the virtual list view's requests for texts from the generated lines.
LRESULT AnswerDisplayInfo(NMLVDISPINFOA& request) {
    if ((request.item.mask & LVIF_TEXT) != 0 && request.item.cchTextMax > 0) {
        const SampleText text(request.item.iItem);
        lstrcpynA(request.item.pszText, text.Text(), request.item.cchTextMax);
    }
    return 0;
}

class ListView final : public List {
public:
    ListView(HWND parent, bool owner_data) : owner_data_(owner_data) {
        window_ = CreateWindowExA(0, WC_LISTVIEWA, nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER |
                                      LVS_SHOWSELALWAYS | (owner_data ? LVS_OWNERDATA : 0),
                                  0, 0, WIDTH, 100, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH;
        column.cx = WIDTH - GetSystemMetrics(SM_CXVSCROLL) - 4;
        SendMessageA(window_, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    }
    bool Fill(long lines) override {
        if (owner_data_) {
            return SendMessageA(window_, LVM_SETITEMCOUNT, static_cast<WPARAM>(lines), 0) != 0;
        }
        SampleText text;
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        for (long line = 0; line < lines; ++line, text.Next()) {
            item.iItem = static_cast<int>(line);
            item.pszText = const_cast<char*>(text.Text());
            const LRESULT index = SendMessageA(window_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
            if (index != line) {
                peer::Report("refused_at_line", static_cast<double>(line));
                peer::ReportText("refused_with", std::to_string(index));
                return false;
            }
        }
        return true;
    }
    void ScrollTo(long line) override { SendMessageA(window_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(line), FALSE); }
    long TopLine() const override { return static_cast<long>(SendMessageA(window_, LVM_GETTOPINDEX, 0, 0)); }
    long RowHeight() const override {
        // The row height of a list with one line, which a list view measures only then.
        const bool empty = SendMessageA(window_, LVM_GETITEMCOUNT, 0, 0) == 0;
        if (empty) SetOneLine(true);
        RECT row{};
        row.left = LVIR_BOUNDS;
        SendMessageA(window_, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
        if (empty) SetOneLine(false);
        return row.bottom - row.top;
    }
    std::string Text(long line) const override {
        char text[TEXT_ROOM];
        LVITEMA item{};
        item.pszText = text;
        item.cchTextMax = TEXT_ROOM;
        const LRESULT length =
            SendMessageA(window_, LVM_GETITEMTEXTA, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&item));
        return std::string(item.pszText, static_cast<std::size_t>(length));
    }
    long SelectedLine() const override {
        if (SendMessageA(window_, LVM_GETSELECTEDCOUNT, 0, 0) != 1) return -1;
        return static_cast<long>(SendMessageA(window_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }

private:
    void SetOneLine(bool one) const {
        if (owner_data_) {
            SendMessageA(window_, LVM_SETITEMCOUNT, one ? 1 : 0, 0);
        } else if (one) {
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.pszText = const_cast<char*>(SampleText().Text());
            SendMessageA(window_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        } else {
            SendMessageA(window_, LVM_DELETEALLITEMS, 0, 0);
        }
    }

    bool owner_data_;
};

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOA) {
        return AnswerDisplayInfo(*reinterpret_cast<NMLVDISPINFOA*>(lParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeHost() {
    WNDCLASSA host{};
    host.lpfnWndProc = HostProcedure;
    host.hInstance = GetModuleHandleA(nullptr);
    host.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    host.lpszClassName = "PeerHost";
    RegisterClassA(&host);
    return CreateWindowExA(0, "PeerHost", "peer", WS_POPUP, 0, 0, WIDTH, 100, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Handles every message waiting in this thread's queue.
void HandleQueue() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Sizes the control to a page of VISIBLE_ROWS rows, shows it and lets it paint once.
void ShowPage(HWND host, List& list) {
    RECT outer;
    RECT inner;
    GetWindowRect(list.Window(), &outer);
    GetClientRect(list.Window(), &inner);
    const int frame = (outer.bottom - outer.top) - inner.bottom;
    const int height = static_cast<int>(list.RowHeight()) * peer::VISIBLE_ROWS + frame;
    SetWindowPos(host, HWND_TOP, 0, 0, WIDTH, height, SWP_SHOWWINDOW);
    SetWindowPos(list.Window(), nullptr, 0, 0, WIDTH, height, SWP_NOZORDER);
    UpdateWindow(host);
    HandleQueue();
}

// A plain click of the left button on the row of the page, through the
// queue, handled and painted.
void Click(HWND window, long row, long rowHeight) {
    const LPARAM point = MAKELPARAM(20, row * rowHeight + rowHeight / 2);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(window, WM_LBUTTONUP, 0, point);
    HandleQueue();
    UpdateWindow(window);
}

// Ends the process without destroying the list, which is not measured: the
// report view deletes its items one by one, for minutes at a million lines.
[[noreturn]] void Quit(UINT status) {
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), status);
    std::abort();
}

std::unique_ptr<List> MakeList(const char* variant, HWND host) {
    if (std::strcmp(variant, "listbox") == 0) return std::make_unique<ListBox>(host);
    if (std::strcmp(variant, "listview-report") == 0) return std::make_unique<ListView>(host, false);
    if (std::strcmp(variant, "listview-virtual") == 0) return std::make_unique<ListView>(host, true);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = peer::LinesArgument(argc, argv, 2);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    const HWND host = MakeHost();
    const std::unique_ptr<List> list = MakeList(argv[1], host);
    if (list == nullptr) {
        std::fprintf(stderr, "win32_lists: unknown variant %s\n", argv[1]);
        return 2;
    }
    const HWND window = list->Window();
    ShowPage(host, *list);
    const long rowHeight = list->RowHeight();
    peer::Report("base_kib", peer::PeakResidentKiB());

    peer::Stopwatch fill;
    SendMessageA(window, WM_SETREDRAW, FALSE, 0);
    const bool filled = list->Fill(lines);
    SendMessageA(window, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window, nullptr, TRUE);
    peer::Report("fill_s", fill.Seconds());
    if (!filled) Quit(3);
    UpdateWindow(window);

    const long middle = lines / 2;
    peer::Stopwatch jump;
    list->ScrollTo(middle);
    peer::Report("scroll_s", jump.Seconds());
    UpdateWindow(window);
    peer::Report("jump_s", jump.Seconds());
    peer::Report("top_line", static_cast<double>(list->TopLine()));

    peer::Stopwatch paints;
    for (int paint = 0; paint < PAINTS; ++paint) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    peer::Report("paint_s", paints.Seconds() / PAINTS);

    const std::vector<long> picked = peer::RandomLines(lines);
    long sink = 0;
    peer::Stopwatch reads;
    for (long line : picked) {
        sink += static_cast<long>(list->Text(line).size());
    }
    peer::Report("read_us", reads.Seconds() * 1e6 / peer::RANDOM_READS);
    peer::Report("read_sink", static_cast<double>(sink % 7));
    peer::ReportText("middle_text", list->Text(middle));

    // The first click also takes the focus; the ones timed are plain clicks.
    const long rows = std::min<long>(CLICKS, lines);
    Click(window, 0, rowHeight);
    peer::Stopwatch clicks;
    for (long row = 0; row < rows; ++row) {
        Click(window, row, rowHeight);
    }
    peer::Report("click_s", clicks.Seconds() / static_cast<double>(rows));
    const long clicked = list->SelectedLine();
    peer::Report("clicked_line", static_cast<double>(clicked));
    peer::Report("peak_kib", peer::PeakResidentKiB());
    if (clicked != list->TopLine() + rows - 1) {
        std::fprintf(stderr, "win32_lists: the last click selected line %ld\n", clicked);
        Quit(4);
    }
    Quit(0);
}
