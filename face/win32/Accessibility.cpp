// SPDX-License-Identifier: MIT
#include "face/win32/Accessibility.h"

#include <windows.h>

#include <initguid.h>
#include <objbase.h>
#include <oleacc.h>

#include "face/win32/WindowBuilder.h"

namespace {

// The service, created once per thread that asks for it. COM is loaded only then, so that a
// program that never shows the board does not pay for it at start.
IAccPropServices* Service() {
    thread_local IAccPropServices* service = [] {
        using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
        using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
        HMODULE com = ::LoadLibraryW(L"ole32.dll");
        if (com == nullptr) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        const auto initialize = reinterpret_cast<CoInitializeExFunction>(
            reinterpret_cast<void*>(::GetProcAddress(com, "CoInitializeEx")));
        const auto create = reinterpret_cast<CoCreateInstanceFunction>(
            reinterpret_cast<void*>(::GetProcAddress(com, "CoCreateInstance")));
        IAccPropServices* created = nullptr;
        if (initialize == nullptr || create == nullptr ||
            FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED)) ||
            FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                          reinterpret_cast<void**>(&created)))) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        return created;
    }();
    return service;
}

thread_local bool lastWorked = false;

void SetText(HWND control, const MSAAPROPID& property, const std::string& text) {
    IAccPropServices* service = Service();
    if (control == nullptr || service == nullptr) {
        lastWorked = false;
        return;
    }
    const std::wstring wide = Widen(text);
    lastWorked = SUCCEEDED(service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                   property, wide.c_str()));
}

} // namespace

void SetAccessibleName(HWND__* control, const std::string& name) {
    SetText(control, PROPID_ACC_NAME, name);
}

void SetLinkAccessible(HWND__* control, const std::string& address) {
    SetText(control, PROPID_ACC_NAME, address);
    SetText(control, PROPID_ACC_DEFAULTACTION, "Jump");
    IAccPropServices* service = Service();
    if (control == nullptr || service == nullptr) {
        return;
    }
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_LINK;
    service->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
}

bool AccessibleNamesWork() {
    return lastWorked;
}
