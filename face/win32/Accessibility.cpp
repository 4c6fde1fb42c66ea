// SPDX-License-Identifier: MIT
#include "face/win32/Accessibility.h"

#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include <initguid.h>
#include <objbase.h>
#include <oleacc.h>

#include "forms/Forms.h"
#include "platform/win32/Utf16.h"

namespace {

// The properties an annotation sets, one bit each in what is remembered of a control.
constexpr unsigned NameProperty = 1U;
constexpr unsigned ActionProperty = 2U;
constexpr unsigned RoleProperty = 4U;
constexpr unsigned LiveProperty = 8U;

// UI Automation's LiveSetting, which the property service sets on a window as it does the others.
constexpr MSAAPROPID LiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
// LiveSetting's Assertive: spoken at once, before what the screen reader was saying.
constexpr long AssertiveLiveSetting = 2;

// Takes a single bit, not a combination: several bits together would match no case and come back
// as the name. What it returns refers to constants that live as long as the program, so the
// reference can be kept or copied freely.
const MSAAPROPID& PropertyId(unsigned property) {
    switch (property) {
    case ActionProperty:
        return PROPID_ACC_DEFAULTACTION;
    case RoleProperty:
        return PROPID_ACC_ROLE;
    case LiveProperty:
        return LiveSettingProperty;
    default:
        break;
    }
    return PROPID_ACC_NAME;
}

// Reaches ole32 by name at run time, so each call looks its function up first and has an answer
// ready for when the library or the function is not there.
class SystemCom final : public ComLibrary {
public:
    SystemCom() = default;
    // AccessibleAnnotations calls Uninitialize in the body of its destructor, and its ComLibrary
    // member is destroyed only after that, so no function of ole32 is called once the library has
    // been let go.
    ~SystemCom() override {
        if (m_ole32 != nullptr) {
            ::FreeLibrary(m_ole32);
        }
    }
    SystemCom(const SystemCom&) = delete;
    SystemCom& operator=(const SystemCom&) = delete;
    SystemCom(SystemCom&&) = delete;
    SystemCom& operator=(SystemCom&&) = delete;

    long Initialize() override {
        if (m_ole32 == nullptr) {
            // From the system folder only: never a DLL of that name that lies beside the program.
            m_ole32 = ::LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        }
        // E_NOTIMPL stands for both a library that did not load and a function it lacks. As a
        // failure code it makes Service skip both the property service and the later Uninitialize.
        const auto initialize = Function<HRESULT(WINAPI*)(LPVOID, DWORD)>("CoInitializeEx");
        return initialize != nullptr ? initialize(nullptr, COINIT_APARTMENTTHREADED) : E_NOTIMPL;
    }

    void Uninitialize() override {
        const auto uninitialize = Function<void(WINAPI*)()>("CoUninitialize");
        if (uninitialize != nullptr) {
            uninitialize();
        }
    }

    // The reference that CoCreateInstance hands out passes to the caller, who has to Release it
    // before Uninitialize is called.
    IAccPropServices* CreatePropertyService() override {
        const auto create =
            Function<HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*)>("CoCreateInstance");
        IAccPropServices* service = nullptr;
        if (create == nullptr || FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_IAccPropServices, reinterpret_cast<void**>(&service)))) {
            return nullptr;
        }
        return service;
    }

private:
    // Null when the library is not loaded as well as when it has no such function, so that callers
    // need only one check. The type given as Pointer must match the function's real signature and
    // calling convention, since the casts check neither.
    template <class Pointer> Pointer Function(const char* name) const {
        return m_ole32 == nullptr
                   ? nullptr
                   : reinterpret_cast<Pointer>(reinterpret_cast<void*>(::GetProcAddress(m_ole32, name)));
    }

    HMODULE m_ole32 = nullptr;
};

} // namespace

std::unique_ptr<ComLibrary> SystemComLibrary() {
    return std::make_unique<SystemCom>();
}

AccessibleAnnotations::AccessibleAnnotations(std::unique_ptr<ComLibrary> com)
    : m_com(std::move(com)) {}

AccessibleAnnotations::~AccessibleAnnotations() {
    // Clear erases the control's entry, so the map shrinks with each pass and the loop ends. It
    // starts from begin() again because the erased iterator is no longer valid. Clear still calls
    // m_service, so this has to come before the Release.
    while (!m_annotated.empty()) {
        Clear(m_annotated.begin()->first);
    }
    // The service is a COM object and has to be released while COM is still on for this thread.
    if (m_service != nullptr) {
        m_service->Release();
    }
    // Only a successful Initialize is paired with an Uninitialize. After RPC_E_CHANGED_MODE the
    // service may well have been used, but this thread's count was not raised, and lowering it
    // would take COM from whoever turned it on.
    if (m_initialized) {
        m_com->Uninitialize();
    }
}

IAccPropServices* AccessibleAnnotations::Service() {
    // There is one attempt only: m_reached is set before the outcome is known, so after a failure
    // later calls get null at once and do not try again.
    if (!m_reached) {
        m_reached = true;
        const HRESULT result = m_com->Initialize();
        // S_FALSE too: COM was on already, and this thread's count of it went up by one.
        m_initialized = SUCCEEDED(result);
        // A thread in another apartment has COM all the same.
        if (m_initialized || result == RPC_E_CHANGED_MODE) {
            m_service = m_com->CreatePropertyService();
        }
    }
    return m_service;
}

void AccessibleAnnotations::SetText(HWND__* control, unsigned property, std::string_view text) {
    IAccPropServices* service = Service();
    if (control == nullptr || service == nullptr) {
        return;
    }
    const std::wstring wide = Widen(text);
    // The bit is remembered only when the service took the value, so that Clear later takes back
    // just what was really set.
    if (SUCCEEDED(service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                          PropertyId(property), wide.c_str()))) {
        m_annotated[control] |= property;
    }
}

void AccessibleAnnotations::SetName(HWND__* control, std::string_view name) {
    if (control == nullptr) {
        return;
    }
    SetText(control, NameProperty, name);
    // The first name is stored without an event, since nothing was replaced. With "On" and then
    // "Off" the second call finds "On" stored, replaces it and raises the event; a second "Off"
    // raises none. The event comes after SetText, so that a screen reader asking in answer to it
    // finds the new name.
    const auto [known, first] = m_names.try_emplace(control, name);
    if (!first && known->second != name) {
        known->second = name;
        ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    }
}

void AccessibleAnnotations::SetNumber(HWND__* control, unsigned property, long number) {
    IAccPropServices* service = Service();
    if (control == nullptr || service == nullptr) {
        return;
    }
    // The variant holds a plain number and owns nothing, so it needs no VariantClear.
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = number;
    if (SUCCEEDED(service->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                       PropertyId(property), value))) {
        m_annotated[control] |= property;
    }
}

// When all three calls succeed, the control's remembered bits are 1 + 2 + 4 = 7. The address goes
// straight to SetText and not through SetName, so it is not entered in m_names and raises no name
// change event.
void AccessibleAnnotations::SetLink(HWND__* control, std::string_view address) {
    SetText(control, NameProperty, address);
    SetText(control, ActionProperty, LinkActionName());
    SetNumber(control, RoleProperty, ROLE_SYSTEM_LINK);
}

void AccessibleAnnotations::SetLiveRegion(HWND__* control) {
    SetNumber(control, LiveProperty, AssertiveLiveSetting);
}

void AccessibleAnnotations::LiveRegionChanged(HWND__* control) {
    // Looked up with find, because operator[] would add an entry for a control that was never
    // annotated. Without the live bit no event is raised.
    const auto found = m_annotated.find(control);
    if (found != m_annotated.end() && (found->second & LiveProperty) != 0) {
        ::NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
    }
}

void AccessibleAnnotations::Clear(HWND__* control) {
    // Erased before the check below, because SetName stores a name even when the service is absent
    // and the control has no entry in m_annotated.
    m_names.erase(control);
    const auto found = m_annotated.find(control);
    if (found == m_annotated.end()) {
        return;
    }
    // Turns the remembered bits back into property identifiers: a link's 7 gives name, action and
    // role. They are gathered before the entry is erased, as found is not valid afterwards.
    std::vector<MSAAPROPID> properties;
    for (const unsigned property : {NameProperty, ActionProperty, RoleProperty, LiveProperty}) {
        if ((found->second & property) != 0) {
            properties.push_back(PropertyId(property));
        }
    }
    m_annotated.erase(found);
    // The service cannot be null here, since an entry in m_annotated is made only after a
    // successful call to it.
    m_service->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties.data(),
                              static_cast<int>(properties.size()));
}
