// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct HWND__;
struct IAccPropServices;

// The parts of COM that the annotations need.
class ComLibrary {
public:
    virtual ~ComLibrary() = default;
    // CoInitializeEx for a single-threaded apartment on the calling thread: its HRESULT.
    virtual long Initialize() = 0;
    // CoUninitialize, once for each Initialize that succeeded.
    virtual void Uninitialize() = 0;
    // A new reference to the system's accessibility property service, or null where there is none.
    virtual IAccPropServices* CreatePropertyService() = 0;
};

// COM from ole32 in the system folder, loaded at the first Initialize and let go at the end.
std::unique_ptr<ComLibrary> SystemComLibrary();

// What a screen reader hears of controls beyond what the window system tells
// it: a name, and a link announced as a link. COM and the property service are
// reached the first time a control is annotated, so that a program that never
// annotates one does not pay for them; the annotations of a control go with it
// (Clear), and COM is left at the end as it was found. Made, used and destroyed
// on the one thread that shows the windows. Where the system has no property
// service, nothing is annotated.
class AccessibleAnnotations {
public:
    explicit AccessibleAnnotations(std::unique_ptr<ComLibrary> com);
    ~AccessibleAnnotations();
    AccessibleAnnotations(const AccessibleAnnotations&) = delete;
    AccessibleAnnotations& operator=(const AccessibleAnnotations&) = delete;
    AccessibleAnnotations(AccessibleAnnotations&&) = delete;
    AccessibleAnnotations& operator=(AccessibleAnnotations&&) = delete;

    // A control's name; a name that replaces another is told to a screen reader as a change, so
    // that it says the new one of the focused control (a switch that was flipped).
    void SetName(HWND__* control, std::string_view name);
    // A link: its address as its name, and its default action named in the current language ("Jump").
    void SetLink(HWND__* control, std::string_view address);
    // A control whose text a screen reader speaks whenever it changes, wherever the keyboard focus is.
    void SetLiveRegion(HWND__* control);
    // The live region's text has changed: have it spoken.
    void LiveRegionChanged(HWND__* control);
    // The control goes: what was said of it goes too.
    void Clear(HWND__* control);

private:
    IAccPropServices* Service();
    void SetText(HWND__* control, unsigned property, std::string_view text);
    void SetNumber(HWND__* control, unsigned property, long number);

    std::unique_ptr<ComLibrary> m_com;
    IAccPropServices* m_service = nullptr;
    bool m_reached = false;
    bool m_initialized = false;
    // The properties set on each control, one bit each.
    std::map<HWND__*, unsigned> m_annotated;
    // The name last given to each control, whether or not the service took it.
    std::map<HWND__*, std::string> m_names;
};
