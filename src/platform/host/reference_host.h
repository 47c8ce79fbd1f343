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
#include "platform/host/control_model.h"
#include "platform/host/host_strings.h"
#include "view/win16.h"

namespace platform::host {

// What a service answers for a control, property or event it does not know.
constexpr WORD ERR_ILLEGAL_FUNCTION_CALL = 5;

constexpr LONG TWIPS_PER_PIXEL = 15;  // 96 dots per inch
constexpr COLORREF DEFAULT_BACKCOLOR = RGB(255, 255, 255);
constexpr COLORREF DEFAULT_FORECOLOR = RGB(0, 0, 0);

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

class ReferenceHost : public HostServices {
public:
    ReferenceHost();
    ReferenceHost(const ReferenceHost&) = delete;
    ReferenceHost& operator=(const ReferenceHost&) = delete;
    // Destroys the forms still alive and with them their controls, which get
    // their WM_DESTROY; the seams must still lead to this host.
    ~ReferenceHost() override;

    WORD HostRegisterModel(HINSTANCE library, SEGPTR model) override;
    SEGPTR HostDerefControl(HCTL) override;
    LONG HostDefaultProc(HCTL, HWND, UINT message, WPARAM, LPARAM) override;
    WORD HostFireEvent(HCTL, WORD event, void* parameters) override;
    WORD HostGetControlProperty(HCTL, WORD property, DWORD* value) override;
    HSZ HostCreateString(WORD controlHigh, LPCSTR text) override;
    void HostDestroyString(HSZ) override;
    SEGPTR HostDerefString(HSZ) override;
    WORD HostGetMode() override { return mode_; }
    HCTL HostControlFromWindow(HWND) override;
    LONG HostXPixelsToTwips(INT16 pixels) override;
    LONG HostYTwipsToPixels(LONG twips) override;
    WORD HostSetErrorMessage(WORD code, LPCSTR text) override;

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
    // Throws std::invalid_argument for a form or model the host does not know.
    ControlCreation CreateControl(HWND form, std::size_t model, const std::string& name, INT16 x, INT16 y, INT16 width,
                                  INT16 height);
    ControlCreation CreateControl(HWND form, const std::string& className, const std::string& name, INT16 x, INT16 y,
                                  INT16 width, INT16 height);
    // WM_DESTROY through DestroyWindow, then the record is freed.
    void DestroyControl(HCTL);

    bool IsControl(HCTL control) const { return controls_.contains(control); }
    HWND ControlWindow(HCTL) const;
    HGLOBAL ControlRecordBlock(HCTL) const;
    std::string ControlName(HCTL) const;
    void SetBackColor(HCTL, COLORREF);
    void SetForeColor(HCTL, COLORREF);
    COLORREF BackColor(HCTL) const;
    COLORREF ForeColor(HCTL) const;

    // Events the controls raised with HostFireEvent, and the standard events
    // the host raised itself in default processing, in order.
    const std::vector<RaisedEvent>& FiredEvents() const { return firedEvents_; }
    const std::vector<RaisedEvent>& StandardEvents() const { return standardEvents_; }
    void ClearEvents();

    // Error texts given with HostSetErrorMessage.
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
        std::string name;
        COLORREF backColor = DEFAULT_BACKCOLOR;
        COLORREF foreColor = DEFAULT_FORECOLOR;
        HBRUSH brush = 0;  // of brushColor, made at the first WM_CTLCOLOR
        COLORREF brushColor = 0;
        HSZ nameString = 0;  // what HostGetControlProperty hands out for CtlName
        LONG refusal = 0;    // the non-zero WM_CREATE answer of a refused creation
    };

    static ReferenceHost& Running();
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
    void MoveRecords();
    void Forget(HCTL);
    Control* Find(HCTL);
    // The control, for the driver's calls: std::invalid_argument if unknown.
    const Control& Known(HCTL) const;
    Control& Known(HCTL);

    static ReferenceHost* running_;

    WORD mode_ = MODE_RUN;
    std::vector<ControlModel> models_;
    std::vector<HWND> forms_;
    std::map<HCTL, Control> controls_;
    std::map<HWND, HCTL> controlOfWindow_;
    HCTL creating_ = 0;  // the control whose window is being made
    WORD nextControlNumber_ = 1;
    HostStringTable strings_;
    std::vector<RaisedEvent> firedEvents_;
    std::vector<RaisedEvent> standardEvents_;
    std::map<WORD, std::string> errorMessages_;
    WORD lastErrorCode_ = 0;
    std::string lastErrorMessage_;
};

}  // namespace platform::host
