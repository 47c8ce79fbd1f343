/*
 * Keeps forms and controls for one running host and records what the controls do. Libraries
 * register models, each with a window class; CreateControl then makes a record, a handle and a
 * window, whose messages reach the model's procedure through DeliverToControl. Messages that the
 * procedure passes on to HostDefaultProc can be recorded as standard events, while HostFireEvent
 * records those a control raises itself. The state lives in controls_, and controlOfWindow_ leads
 * from a window to its entry. A control ends once WM_DESTROY has been delivered or when its
 * creation fails, and Forget then frees what it owned.
 */
#include "platform/common/host/control_host.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/common/gdi/gdi.h"
#include "platform/common/host/host_messages.h"
#include "platform/common/kernel/kernel.h"
#include "platform/common/user/user.h"

namespace platform::host {
namespace {

constexpr const char* FORM_CLASS_NAME = "HostForm";

// The standard events the host raises itself when a message reaches default
// processing, in the order it raises them.
struct MessageEvent {
    UINT message;
    WORD standardEvent;
};
// Rows are scanned from the top, so WM_LBUTTONUP, which stands twice, records the mouse-up event
// before the click. A double click has its own row and raises no mouse-down.
constexpr MessageEvent MESSAGE_EVENTS[] = {
    {WM_LBUTTONDOWN, EVENT_MOUSEDOWN},  {WM_LBUTTONUP, EVENT_MOUSEUP},   {WM_LBUTTONUP, EVENT_CLICK},
    {WM_LBUTTONDBLCLK, EVENT_DBLCLICK}, {WM_MOUSEMOVE, EVENT_MOUSEMOVE}, {WM_KEYDOWN, EVENT_KEYDOWN},
    {WM_CHAR, EVENT_KEYPRESS},          {WM_KEYUP, EVENT_KEYUP},         {WM_SETFOCUS, EVENT_GOTFOCUS},
    {WM_KILLFOCUS, EVENT_LOSTFOCUS},
};

// Whether a message raises any of them, by its number: most messages that
// reach default processing (the property messages among them) raise none.
constexpr UINT RAISING_MESSAGES = 0x0400;
// Worked out at compile time from the rows above. The index is the message number itself, so a row
// whose message is RAISING_MESSAGES or more would lie outside the array and fail to compile.
constexpr std::array<bool, RAISING_MESSAGES> RAISES_EVENTS = [] {
    std::array<bool, RAISING_MESSAGES> raises{};
    for (const MessageEvent& entry : MESSAGE_EVENTS) raises[entry.message] = true;
    return raises;
}();

}  // namespace

ControlHost* ControlHost::running_ = nullptr;

ControlHost::ControlHost() {
    if (running_ != nullptr) {
        std::fputs("klova: a second reference host was started while one runs\n", stderr);
        std::abort();
    }
    running_ = this;
    // A class left from an earlier host has the same procedure; its answer does not matter.
    user::RegisterClass(user::WindowClass{FORM_CLASS_NAME, 0, FormWindowProcedure});
}

ControlHost::~ControlHost() {
    while (!forms_.empty()) DestroyForm(forms_.back());
    // Cleared last, because destroying the forms sends WM_DESTROY to window procedures that come
    // back to this host through Running(), which needs the pointer set.
    running_ = nullptr;
}

ControlHost& ControlHost::Running() {
    return *running_;
}

// ---- Host services ----

WORD ControlHost::HostRegisterModel(HINSTANCE library, SEGPTR model) {
    ControlModel decoded = DecodeControlModel(library, model);
    if (!user::RegisterClass(user::WindowClass{decoded.className, decoded.classStyle, ControlWindowProcedure}))
        return 0;
    // Reached only once the window class is registered, so a refused class leaves no model behind.
    // Controls refer to their model by its position here.
    models_.push_back(std::move(decoded));
    return 1;
}

SEGPTR ControlHost::HostDerefControl(HCTL control) {
    Control* found = Find(control);
    return found == nullptr ? 0 : found->recordAddress;
}

LONG ControlHost::HostDefaultProc(HCTL control, HWND window, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_PAINT:
            // An area left invalid would bring WM_PAINT again and again, so a control that leaves
            // painting to the host has its window marked as painted.
            user::ValidateRect(window, nullptr);
            return 0;
        case HM_METHOD:
            return ERR_NO_SUCH_PROPERTY_OR_METHOD;  // the host itself knows no method
        default:
            RaiseStandardEvents(control, message);
            return 0;
    }
}

WORD ControlHost::HostFireEvent(HCTL control, WORD event, void* parameters) {
    Control* found = Find(control);
    if (found == nullptr) return ERR_ILLEGAL_FUNCTION_CALL;
    const ControlModel& model = models_[found->model];
    if (event >= model.events.size()) return ERR_ILLEGAL_FUNCTION_CALL;
    // The event number is the position in the model's own list. For a standard event the parameter
    // block is not looked at, and the recorded parameters stay empty.
    RaisedEvent raised{control, event, model.EventName(event), {}};
    if (!model.events[event].standard) raised.parameters = DecodeParameters(model.events[event].info, parameters);
    firedEvents_.push_back(std::move(raised));
    return 0;
}

WORD ControlHost::HostGetControlProperty(HCTL control, WORD property, DWORD* value) {
    Control* found = Find(control);
    if (found == nullptr || value == nullptr) return ERR_ILLEGAL_FUNCTION_CALL;
    const std::vector<PropertyEntry>& properties = models_[found->model].properties;
    if (property >= properties.size() || !properties[property].standard) return ERR_ILLEGAL_FUNCTION_CALL;
    // A property of the control's own has no standard number and was refused above; of the
    // standard ones only these three are answered. A refusal leaves the caller's value as it was.
    // The name goes out as a string the host keeps, the same one at each call while it lives.
    switch (*properties[property].standard) {
        case STANDARD_CTLNAME:
            *value = NameString(*found);
            return 0;
        case STANDARD_BACKCOLOR:
        case STANDARD_FORECOLOR:
            *value = static_cast<DWORD>(KeptNumber(*found, *properties[property].standard));
            return 0;
        default:
            return ERR_ILLEGAL_FUNCTION_CALL;
    }
}

// All forms share one string table, so the control's high word picks nothing.
HSZ ControlHost::HostCreateString(WORD /*controlHigh*/, LPCSTR text) {
    HSZ created = strings_.Create(text);
    if (kernel::StrictMode()) MoveHostMemory();
    return created;
}

void ControlHost::HostDestroyString(HSZ text) {
    strings_.Destroy(text, "HostDestroyString");
}

SEGPTR ControlHost::HostDerefString(HSZ text) {
    return strings_.Deref(text, "HostDerefString");
}

WORD ControlHost::HostGetMode() {
    return mode_;
}

HCTL ControlHost::HostControlFromWindow(HWND window) {
    if (window == lastWindow_ && window != 0) return lastWindowControl_;
    auto found = controlOfWindow_.find(window);
    // A miss is not remembered, since DeliverToControl may bind this very window a moment later.
    if (found == controlOfWindow_.end()) return 0;
    lastWindow_ = window;
    lastWindowControl_ = found->second;
    return lastWindowControl_;
}

LONG ControlHost::HostXPixelsToTwips(INT16 pixels) {
    return pixels * TWIPS_PER_PIXEL;
}

LONG ControlHost::HostYTwipsToPixels(LONG twips) {
    LONG half = TWIPS_PER_PIXEL / 2;
    // Rounds to the nearest pixel, alike on both sides of zero, where plain division would cut
    // toward zero. Half is 7, so 7 twips give 14 / 15 = 0 and 8 give 15 / 15 = 1; -8 gives -1.
    return twips >= 0 ? (twips + half) / TWIPS_PER_PIXEL : -((half - twips) / TWIPS_PER_PIXEL);
}

WORD ControlHost::HostSetErrorMessage(WORD code, LPCSTR text) {
    lastErrorCode_ = code;
    lastErrorMessage_ = text == nullptr ? "" : text;
    errorMessages_[code] = lastErrorMessage_;
    // The code comes back unchanged, so a caller can set the text and answer with the number in
    // one statement.
    return code;
}

// ---- Forms ----

HWND ControlHost::CreateForm(INT16 x, INT16 y, INT16 width, INT16 height) {
    HWND form = user::CreateWindow(FORM_CLASS_NAME, 0, x, y, width, height, 0);
    if (form != 0) forms_.push_back(form);
    return form;
}

void ControlHost::DestroyForm(HWND form) {
    // The handles are gathered first because destroying a control takes its entry out of
    // controls_, which would upset a loop still running over that map.
    std::vector<HCTL> children;
    for (auto& [handle, control] : controls_)
        if (control.form == form) children.push_back(handle);
    for (HCTL child : children) DestroyControl(child);
    user::DestroyWindow(form);
    // The WM_DESTROY case of FormWindowProcedure has normally removed the form already, and this
    // then finds nothing. It makes sure the form is gone, as the destructor loops until forms_ is
    // empty.
    std::erase(forms_, form);
}

LRESULT ControlHost::FormWindowProcedure(HWND form, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlHost& host = Running();
    switch (message) {
        case WM_PAINT:
            host.PaintForm(form);
            return 0;
        case WM_CTLCOLOR:
            // For this message wParam is the child's device context and the low word of lParam its
            // window; the answer is the brush for its background.
            return host.AnswerCtlColor(wParam, LOWORD(static_cast<DWORD>(lParam)));
        case WM_DESTROY:
            std::erase(host.forms_, form);
            return 0;
        default:
            return 0;
    }
}

void ControlHost::PaintForm(HWND form) {
    RECT client;
    user::GetClientRect(form, &client);
    HDC context = gdi::GetDC(form);
    gdi::FillRect(context, &client, gdi::GetStockObject(gdi::WHITE_BRUSH));
    gdi::ReleaseDC(form, context);
    // GetDC, unlike BeginPaint, does not validate the window, so this has to be done by hand.
    user::ValidateRect(form, nullptr);
}

LRESULT ControlHost::AnswerCtlColor(HDC context, HWND child) {
    Control* control = Find(HostControlFromWindow(child));
    if (control == nullptr) return 0;
    const COLORREF backColor = static_cast<COLORREF>(KeptNumber(*control, STANDARD_BACKCOLOR));
    gdi::SetTextColor(context, static_cast<COLORREF>(KeptNumber(*control, STANDARD_FORECOLOR)));
    gdi::SetBkColor(context, backColor);
    // The brush is kept from call to call and remade only when the colour differs from the one it
    // was made with. It stays the control's own, so whoever receives it must not delete it; Forget
    // deletes the last one.
    if (control->brush == 0 || control->brushColor != backColor) {
        if (control->brush != 0) gdi::DeleteObject(control->brush);
        control->brush = gdi::CreateSolidBrush(backColor);
        control->brushColor = backColor;
    }
    return control->brush;
}

// ---- Controls ----

ControlCreation ControlHost::CreateControl(HWND form, const std::string& className, const std::string& name, INT16 x,
                                             INT16 y, INT16 width, INT16 height,
                                             const std::vector<StoredProperty>& stored) {
    auto model =
        std::find_if(models_.begin(), models_.end(), [&](const ControlModel& m) { return m.className == className; });
    if (model == models_.end()) throw std::invalid_argument("no control model has the class " + className);
    return CreateControl(form, static_cast<std::size_t>(model - models_.begin()), name, x, y, width, height, stored);
}

ControlCreation ControlHost::CreateControl(HWND form, std::size_t modelIndex, const std::string& name, INT16 x,
                                             INT16 y, INT16 width, INT16 height,
                                             const std::vector<StoredProperty>& stored) {
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end())
        throw std::invalid_argument("the host has no form " + std::to_string(form));
    if (modelIndex >= models_.size()) throw std::invalid_argument("no control model " + std::to_string(modelIndex));
    const ControlModel& model = models_[modelIndex];
    // Resolved before the record and the entry are made, because a bad stored property throws here
    // and there is then nothing to undo.
    const std::vector<RestoredProperty> restored = ResolveStored(model, stored);
    HGLOBAL record = kernel::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, model.recordSize);
    if (record == 0) return ControlCreation{0, -1};

    HCTL handle = NewHandle(form);
    // From here the entry exists, so a failed creation has to be undone through Forget, which also
    // frees the record. The entry's name is still empty when DefaultName looks over the form, so
    // it does not count as a taken one.
    Control& control = controls_[handle];
    control.handle = handle;
    control.form = form;
    control.model = modelIndex;
    control.record = record;
    control.recordAddress = kernel::GlobalSegPtr(record);
    control.name = name.empty() ? DefaultName(form, model) : name;
    WindowPlace place{x, y, width, height};
    try {
        RestoreBeforeCreation(control, restored, place);
    } catch (...) {
        Forget(handle);
        throw;
    }

    // The window procedure binds the window to the control at its first
    // message, so that the HCTL is known for WM_CREATE inside CreateWindow.
    creating_ = handle;
    HWND window =
        user::CreateWindow(model.className, model.windowStyle, place.x, place.y, place.width, place.height, form);
    creating_ = 0;
    if (window == 0) {
        // After a refusal the entry is still there, because DeliverToControl drops the WM_DESTROY
        // of a refused control before it reaches Forget. A refusal of 0 means the window failed
        // without the control objecting, and that is answered as -1.
        LONG answer = controls_.at(handle).refusal;
        Forget(handle);
        return ControlCreation{0, answer != 0 ? answer : -1};
    }
    RestoreAfterCreation(controls_.at(handle), restored);
    return ControlCreation{handle, 0};
}

// Frees nothing itself: DestroyWindow brings WM_DESTROY to DeliverToControl, which forgets the
// control afterwards. An unknown handle is ignored.
void ControlHost::DestroyControl(HCTL control) {
    if (Control* found = Find(control)) user::DestroyWindow(found->window);
}

LRESULT ControlHost::ControlWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Running().DeliverToControl(window, message, wParam, lParam);
}

LRESULT ControlHost::DeliverToControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HCTL handle = HostControlFromWindow(window);
    // Both conditions matter: messages for windows already bound must still go to their own
    // controls while another control is being created.
    if (handle == 0 && creating_ != 0) {
        handle = creating_;
        controls_.at(handle).window = window;
        controlOfWindow_[window] = handle;
    }
    Control* control = Find(handle);
    // A refused control hears nothing more, not even WM_DESTROY.
    if (control == nullptr || control->refusal != 0) return 0;
    LRESULT result = models_[control->model].procedure(handle, window, message, wParam, lParam);
    if (message == WM_CREATE && result != 0) {
        // CreateWindow can only report that it failed, so the control's own answer is kept here
        // for CreateControl to read.
        Find(handle)->refusal = result;
        return -1;  // the window system destroys a window whose creation answers -1
    }
    // Only after the procedure has run, so that the control can still reach its record and strings
    // while it handles WM_DESTROY.
    if (message == WM_DESTROY) Forget(handle);
    return result;
}

// Form 0x0102 and number 3 give 0x01020003. The counter is shared by all forms and wraps from
// 65535 to 0; the loop then passes over 0 and over handles still in use.
HCTL ControlHost::NewHandle(HWND form) {
    HCTL handle;
    do handle = MAKELONG(nextControlNumber_++, form);
    while (LOWORD(handle) == 0 || controls_.contains(handle));
    return handle;
}

// Counts up from 1 to the first name not taken on this form: with Dial1 and Dial3 there, a model
// named Dial gets Dial2. Controls on other forms do not count.
std::string ControlHost::DefaultName(HWND form, const ControlModel& model) const {
    for (int number = 1;; ++number) {
        std::string candidate = model.defaultName + std::to_string(number);
        bool taken = std::any_of(controls_.begin(), controls_.end(), [&](const auto& entry) {
            return entry.second.form == form && entry.second.name == candidate;
        });
        if (!taken) return candidate;
    }
}

HSZ ControlHost::NameString(Control& control) {
    // One string per control, remade only if someone destroyed it.
    if (!strings_.IsAlive(control.nameString)) control.nameString = strings_.Create(control.name.c_str());
    return control.nameString;
}

// HostCreateString calls this in strict mode. Records and live message blocks move, so a plain
// pointer kept into one across that call no longer holds, while recordAddress still leads to the
// record.
void ControlHost::MoveHostMemory() {
    for (auto& [handle, control] : controls_) kernel::GlobalMove(control.record);
    for (HGLOBAL block : messageBlocks_) kernel::GlobalMove(block);
}

HSZ ControlHost::TextString(const PropertyValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (text == nullptr) return 0;
    HSZ made = strings_.Create(text->c_str());
    if (made == 0) throw std::bad_alloc();
    return made;
}

LONG ControlHost::SendToControl(const Control& control, UINT message, WPARAM wParam, LPARAM lParam) {
    return user::SendMessage(control.window, message, wParam, lParam);
}

// The order matters: the texts are destroyed while the record that refers to them still exists,
// and the window is unbound before the entry that names it is erased. The name string is checked
// first because a control may have destroyed it already. This also serves a control that never got
// a window.
void ControlHost::Forget(HCTL handle) {
    Control& control = controls_.at(handle);
    DestroyRecordTexts(control);
    kernel::GlobalFree(control.record);
    if (control.font != 0) gdi::DeleteObject(control.font);
    if (control.brush != 0) gdi::DeleteObject(control.brush);
    if (strings_.IsAlive(control.nameString)) strings_.Destroy(control.nameString, "forgetting a control");
    controlOfWindow_.erase(control.window);
    controls_.erase(handle);
    // The remembered pointer may lead into the entry just erased, so both caches are emptied
    // whichever control went.
    lastHandle_ = 0;
    lastControl_ = nullptr;
    lastWindow_ = 0;
    lastWindowControl_ = 0;
}

// Goes from the standard event number to the position in the model's list, and a model that does
// not list the event gets no record. The range test must come first, as it keeps the table index
// in bounds.
void ControlHost::RaiseStandardEvents(HCTL handle, UINT message) {
    if (message >= RAISING_MESSAGES || !RAISES_EVENTS[message]) return;
    Control* control = Find(handle);
    if (control == nullptr) return;
    const ControlModel& model = models_[control->model];
    for (const MessageEvent& entry : MESSAGE_EVENTS) {
        if (entry.message != message) continue;
        if (auto event = model.EventNumberOf(entry.standardEvent))
            standardEvents_.push_back(RaisedEvent{handle, *event, StandardEventName(entry.standardEvent), {}});
    }
}

std::vector<EventParameter> ControlHost::DecodeParameters(const EventInfo& info, void* parameters) const {
    std::vector<EventParameter> decoded;
    if (info.parameterTypes.empty()) return decoded;
    if (parameters == nullptr) {
        std::string what = "HostFireEvent: the event " + info.name + " has parameters but no parameter block";
        kernel::ProtectionFault(what.c_str());
    }
    // The block holds one address per parameter.
    auto* const* addresses = static_cast<void* const*>(parameters);
    // Every parameter is recorded with its type, but only a single is read through its address,
    // and its value is copied so that nothing points into the caller's block afterwards.
    for (std::size_t i = 0; i < info.parameterTypes.size(); ++i) {
        EventParameter parameter{info.parameterTypes[i], std::nullopt};
        if (parameter.type == PARAMETER_SINGLE_BY_ADDRESS) parameter.single = *static_cast<const float*>(addresses[i]);
        decoded.push_back(parameter);
    }
    return decoded;
}

// ---- For whoever drives the host ----

HWND ControlHost::ControlWindow(HCTL control) const {
    return Known(control).window;
}
HGLOBAL ControlHost::ControlRecordBlock(HCTL control) const {
    return Known(control).record;
}
std::string ControlHost::ControlName(HCTL control) const {
    return Known(control).name;
}
COLORREF ControlHost::BackColor(HCTL control) const {
    return static_cast<COLORREF>(KeptNumber(Known(control), STANDARD_BACKCOLOR));
}
COLORREF ControlHost::ForeColor(HCTL control) const {
    return static_cast<COLORREF>(KeptNumber(Known(control), STANDARD_FORECOLOR));
}
void ControlHost::SetBackColor(HCTL control, COLORREF color) {
    // The brush is left alone here; AnswerCtlColor sees the new colour at the next WM_CTLCOLOR and
    // replaces it.
    Known(control).kept[STANDARD_BACKCOLOR] = static_cast<LONG>(color);
}
void ControlHost::SetForeColor(HCTL control, COLORREF color) {
    Known(control).kept[STANDARD_FORECOLOR] = static_cast<LONG>(color);
}

void ControlHost::ClearEvents() {
    firedEvents_.clear();
    standardEvents_.clear();
}

std::optional<std::string> ControlHost::ErrorMessage(WORD code) const {
    auto found = errorMessages_.find(code);
    // A text the control gave as null was stored as an empty one, and that too goes before the
    // host's own.
    if (found != errorMessages_.end()) return found->second;
    if (const char* own = HostErrorText(code)) return own;
    return std::nullopt;
}

ControlHost::Control* ControlHost::Find(HCTL control) {
    // The pointer stays good while other controls are added, since a std::map does not move its
    // entries; only erasing ends it, and Forget clears it. Handle 0 marks an empty cache and must
    // not match.
    if (control == lastHandle_ && control != 0) return lastControl_;
    auto found = controls_.find(control);
    if (found == controls_.end()) return nullptr;
    lastHandle_ = control;
    lastControl_ = &found->second;
    return lastControl_;
}

const ControlHost::Control& ControlHost::Known(HCTL control) const {
    auto found = controls_.find(control);
    if (found == controls_.end()) throw std::invalid_argument("the host has no control " + std::to_string(control));
    return found->second;
}

ControlHost::Control& ControlHost::Known(HCTL control) {
    // Casting const away is sound here because this overload is only called on a host that is not
    // const.
    return const_cast<Control&>(std::as_const(*this).Known(control));
}

}  // namespace platform::host
