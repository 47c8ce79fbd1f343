// The reference host: answers the host services for the controls of the
// libraries that register their models with it, and gives whoever drives it
// (tests, the script runner, tools) forms, controls and a record of what the
// controls did.
//
// One reference host runs at a time: the window procedures of its forms and
// controls find it as the running one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/vbapi.h"
#include "platform/common/host/control_model.h"
#include "platform/common/host/host_errors.h"
#include "platform/common/host/host_strings.h"
#include "platform/common/host/message_block.h"
#include "platform/common/host/property_value.h"
#include "platform/common/host/standard_properties.h"
#include "view/win16.h"

namespace platform::host {

constexpr LONG TWIPS_PER_PIXEL = 15;  // 96 dots per inch

struct EventParameter {
    WORD type = 0;                // the event's parameter type code
    std::optional<float> single;  // read through its address, for type 3
};

struct RaisedEvent {
    HCTL control = 0;
    WORD event = 0;  // position in the model's event list
    std::string name;
    std::vector<EventParameter> parameters;
};

// A control that came to be (control non-zero, answer 0), or one whose
// creation was refused: answer is the control's WM_CREATE answer, or -1 when
// the platform could not make it; nothing of it is left.
struct ControlCreation {
    HCTL control = 0;
    LONG answer = 0;
};

class ControlHost : public HostServices {
public:
    ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;
    // Destroys the forms still alive and with them their controls, which get
    // their WM_DESTROY; the seams must still lead to this host.
    ~ControlHost() override;

    KLOVA_HOST_SERVICES(KLOVA_OVERRIDE_SERVICE)

    // ---- For whoever drives the host ----
    void SetMode(WORD mode) { mode_ = mode; }
    const std::vector<ControlModel>& Models() const { return models_; }

    // A top-level form window with a white background at screen x, y.
    HWND CreateForm(INT16 x, INT16 y, INT16 width, INT16 height);
    // Destroys the form's controls (each gets WM_DESTROY), then the form.
    void DestroyForm(HWND form);

    // A control of a registered model (by its position in Models() or its
    // class name) as a child of the form; an empty name gives the model's
    // default name numbered with the lowest number free on the form.
    // Stored properties are restored as a form is loaded: the control's own
    // (those the host keeps in the record and stores with the form) go into
    // the record before WM_CREATE, standard ones into the host's state (Left,
    // Top, Width and Height replace x, y, width and height); after a creation
    // that answered 0 the control gets HM_SETPROPERTY for each own one it
    // asks to be told of, in the order given, and WM_SETFONT when a font
    // property was stored.
    // Throws std::invalid_argument for a form or model the host does not know,
    // and for a stored property that is unknown, not stored with a form, or
    // whose value the property refuses; nothing is made then.
    ControlCreation CreateControl(HWND form, std::size_t model, const std::string& name, INT16 x, INT16 y, INT16 width,
                                  INT16 height, const std::vector<StoredProperty>& stored = {});
    ControlCreation CreateControl(HWND form, const std::string& className, const std::string& name, INT16 x, INT16 y,
                                  INT16 width, INT16 height, const std::vector<StoredProperty>& stored = {});
    // WM_DESTROY through DestroyWindow, then the record is freed.
    void DestroyControl(HCTL);

    bool IsControl(HCTL control) const { return controls_.contains(control); }
    HWND ControlWindow(HCTL) const;
    HGLOBAL ControlRecordBlock(HCTL) const;
    std::string ControlName(HCTL) const;
    // The colours, set without telling the control.
    void SetBackColor(HCTL, COLORREF);
    void SetForeColor(HCTL, COLORREF);
    COLORREF BackColor(HCTL) const;
    COLORREF ForeColor(HCTL) const;

    // Properties as a Basic program sets and reads them, by name (the
    // control's own from its property list, the standard ones by their usual
    // names; without case) or by property number. element names the element
    // of a property array and must be given for one and only for one. A set
    // answers 0 or an error number; a refusal of the host's own never reaches
    // the control. Throws std::invalid_argument for a control the host does
    // not know.
    std::optional<WORD> PropertyNumber(HCTL, const std::string& name) const;
    WORD SetProperty(HCTL, const std::string& name, std::optional<WORD> element, const PropertyValue&);
    WORD SetProperty(HCTL, WORD property, std::optional<WORD> element, const PropertyValue&);
    PropertyResult GetProperty(HCTL, const std::string& name, std::optional<WORD> element = std::nullopt);
    PropertyResult GetProperty(HCTL, WORD property, std::optional<WORD> element = std::nullopt);

    // HM_METHOD with the method's arguments; a text is the first argument, as
    // a string the host makes and destroys after the call. Answers the
    // control's result (438 from default processing for a method the control
    // does not know).
    LONG InvokeMethod(HCTL, WORD method, const std::optional<std::string>& text = std::nullopt);

    // Events the controls raised with HostFireEvent, and the standard events
    // the host raised itself in default processing, in order.
    const std::vector<RaisedEvent>& FiredEvents() const { return firedEvents_; }
    const std::vector<RaisedEvent>& StandardEvents() const { return standardEvents_; }
    void ClearEvents();

    // The text of an error number: as a control gave it with
    // HostSetErrorMessage, else the host's own for its numbers.
    std::optional<std::string> ErrorMessage(WORD code) const;
    WORD LastErrorCode() const { return lastErrorCode_; }
    const std::string& LastErrorMessage() const { return lastErrorMessage_; }

    std::string StringText(HSZ text) const { return strings_.Text(text); }
    bool IsString(HSZ text) const { return strings_.IsAlive(text); }
    std::size_t LiveStringCount() const { return strings_.LiveCount(); }

private:
    struct Control {
        HCTL handle = 0;
        HWND window = 0;
        HWND form = 0;
        std::size_t model = 0;
        HGLOBAL record = 0;
        SEGPTR recordAddress = 0;  // the record's far address, fixed wherever its bytes move
        std::string name;
        std::map<WORD, PropertyValue> kept;  // standard properties set so far, by standard number
        HFONT font = 0;                      // the font the host made for it and last sent
        HBRUSH brush = 0;                    // of brushColor, made at the first WM_CTLCOLOR
        COLORREF brushColor = 0;
        HSZ nameString = 0;  // what HostGetControlProperty hands out for CtlName
        LONG refusal = 0;    // the non-zero WM_CREATE answer of a refused creation
    };

    // A stored property resolved against the model, its value converted.
    struct RestoredProperty {
        WORD number;
        PropertyValue value;
    };

    static ControlHost& Running();
    static LRESULT ControlWindowProcedure(HWND, UINT message, WPARAM, LPARAM);
    static LRESULT FormWindowProcedure(HWND, UINT message, WPARAM, LPARAM);

    LRESULT DeliverToControl(HWND, UINT message, WPARAM, LPARAM);
    LRESULT AnswerCtlColor(HDC, HWND child);
    void PaintForm(HWND form);
    void RaiseStandardEvents(HCTL, UINT message);
    std::vector<EventParameter> DecodeParameters(const EventInfo&, void* parameters) const;
    // The form's window in the high word, a number free on the form in the low word.
    HCTL NewHandle(HWND form);
    std::string DefaultName(HWND form, const ControlModel&) const;
    HSZ NameString(Control&);
    void MoveHostMemory();
    LONG SendToControl(const Control&, UINT message, WPARAM, LPARAM);
    // A new string of a text value (std::bad_alloc when none can be made); 0 for a number.
    HSZ TextString(const PropertyValue&);
    const ControlModel& ModelOf(const Control& control) const { return models_[control.model]; }

    // Own properties (own_properties.cpp).
    WORD AccessRefusal(const PropertyInfo&, std::optional<WORD> element) const;
    WORD SetOwnProperty(Control&, WORD property, const PropertyInfo&, std::optional<WORD> element,
                        const PropertyValue&);
    PropertyResult GetOwnProperty(Control&, WORD property, const PropertyInfo&, std::optional<WORD> element);
    void StoreOwnValue(Control&, const PropertyInfo&, LONG value);
    void DestroyRecordTexts(const Control&);

    // Standard properties (standard_property_state.cpp).
    WORD SetStandardProperty(Control&, WORD property, const StandardPropertyInfo&, const PropertyValue&);
    PropertyResult GetStandardProperty(const Control&, WORD standard) const;
    WORD ApplyStandard(Control&, WORD standard, const PropertyValue&);
    PropertyValue Kept(const Control&, WORD standard) const;
    LONG KeptNumber(const Control& control, WORD standard) const;
    WindowPlace Placement(const Control&) const;
    void MoveControl(Control&, WORD standard, LONG value);
    void Rename(Control&, const std::string& name);
    // 0 when the face or the size cannot be had.
    HFONT MakeFont(const Control&) const;
    void UseFont(Control&, HFONT);

    // Stored properties at creation (stored_properties.cpp).
    std::vector<RestoredProperty> ResolveStored(const ControlModel&, const std::vector<StoredProperty>&) const;
    void RestoreBeforeCreation(Control&, const std::vector<RestoredProperty>&, WindowPlace& place);
    void RestoreAfterCreation(Control&, const std::vector<RestoredProperty>&);
    void Forget(HCTL);
    Control* Find(HCTL);
    // The control, for the driver's calls: std::invalid_argument if unknown.
    const Control& Known(HCTL) const;
    Control& Known(HCTL);

    static ControlHost* running_;

    WORD mode_ = MODE_RUN;
    std::vector<ControlModel> models_;
    std::vector<HWND> forms_;
    std::map<HCTL, Control> controls_;
    std::map<HWND, HCTL> controlOfWindow_;
    // The control found last, by its handle and by its window: a control's
    // calls come in runs (a fill dereferences its record twice a line), and a
    // comparison is cheaper than a search. Cleared when a control goes.
    HCTL lastHandle_ = 0;
    Control* lastControl_ = nullptr;
    HWND lastWindow_ = 0;
    HCTL lastWindowControl_ = 0;
    HCTL creating_ = 0;  // the control whose window is being made
    WORD nextControlNumber_ = 1;
    HostStringTable strings_;
    MessageBlock::LiveBlocks messageBlocks_;  // what lParam of a host message points to, while it lives
    std::vector<RaisedEvent> firedEvents_;
    std::vector<RaisedEvent> standardEvents_;
    std::map<WORD, std::string> errorMessages_;
    WORD lastErrorCode_ = 0;
    std::string lastErrorMessage_;
};

}  // namespace platform::host
