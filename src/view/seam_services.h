// How a seam is written: it lists each of its services once, in a table of
//     SERVICE(result, Name, (typed parameters), (argument names))
// and these generators turn the table into what the seam needs: the interface
// an implementation fills in, the free functions the control calls, and a
// forwarding wrapper that a test double or a counting implementation derives
// from to change only what it changes. A new service is one row in the table
// and one definition in each platform.
#pragma once

// In an interface: the service as a pure virtual method.
#define KLOVA_PURE_SERVICE(result, name, parameters, arguments) virtual result name parameters = 0;

// In an implementation's class: the service's declaration, defined elsewhere.
#define KLOVA_OVERRIDE_SERVICE(result, name, parameters, arguments) result name parameters override;

// In a namespace: the service as a free function, defined elsewhere.
#define KLOVA_FREE_SERVICE(result, name, parameters, arguments) result name parameters;

// In a seam's header: the service as an inline free function that passes the
// call to the implementation installed (an InstalledSeam, read in place), so
// that a call is one indirect call. The seam names its InstalledSeam in a
// SERVICE of its own that passes its rows on to this.
#define KLOVA_INSTALLED_SERVICE(installed, result, name, parameters, arguments) \
    inline result name parameters {                                             \
        return installed.Get().name arguments;                                  \
    }

// In a wrapper: the service passed on unchanged to Target().
#define KLOVA_WRAPPED_SERVICE(result, name, parameters, arguments) \
    result name parameters override {                              \
        return Target().name arguments;                            \
    }

// What every seam's wrapper holds: the implementation it passes calls to.
template <typename Seam>
class SeamWrapper : public Seam {
public:
    explicit SeamWrapper(Seam& target) : target_(target) {}

protected:
    Seam& Target() const { return target_; }

private:
    Seam& target_;
};

// Tells that a seam is used with nothing installed behind it, and stops.
[[noreturn]] void Missing(const char* what);

// The implementation installed behind a seam; using the seam before one is
// installed stops the program with a message naming the seam.
template <typename Seam>
class InstalledSeam {
public:
    explicit constexpr InstalledSeam(const char* missing) : missing_(missing) {}

    Seam* Install(Seam* seam) {
        Seam* previous = installed_;
        installed_ = seam;
        return previous;
    }
    Seam& Get() const {
        if (installed_ == nullptr) Missing(missing_);
        return *installed_;
    }

private:
    Seam* installed_ = nullptr;
    const char* missing_;
};

