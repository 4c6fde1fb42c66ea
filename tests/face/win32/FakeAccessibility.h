// SPDX-License-Identifier: MIT
#pragma once

// COM and the accessibility property service as the face's annotations see
// them, kept in the test: what each control is called, what was cleared, and
// how often COM was entered, left and the service referenced.

#include <map>
#include <memory>
#include <set>
#include <string>

#include <windows.h>

#include <oleacc.h>

#include "face/win32/Accessibility.h"
#include "platform/win32/Utf16.h"

// Stands in for COM behind ComLibrary and writes down what is asked of it in one plain struct that
// a test can read. FakeCom hands out a FakePropertyService that already holds one reference, and
// both write to the same FakeComState, which must outlive them. Entries are kept by window handle:
// SetHwndPropStr and SetHwndProp add them, and ClearHwndProps removes them and notes the handle in
// cleared. The remaining property calls answer E_NOTIMPL and leave no trace.
struct FakeComState {
    // Returned unchanged by Initialize; a failure code put here before the call plays a COM that
    // refuses to start.
    HRESULT initializeResult = S_OK;
    int initialized = 0;
    int uninitialized = 0;
    int created = 0;
    // Kept here and not in the service, so it can still be read after the service has deleted
    // itself. The one count fits one living service at a time.
    long references = 0;
    std::map<HWND, std::string> names;
    std::map<HWND, std::string> defaultActions;
    std::set<HWND> links;
    std::set<HWND> liveRegions;
    // Only grows: a window annotated again after a clear stays in it.
    std::set<HWND> cleared;
};

class FakePropertyService final : public IAccPropServices {
public:
    explicit FakePropertyService(FakeComState& state)
        : m_state(state) {}

    // Every interface is refused, and the out pointer is nulled as COM requires on failure.
    HRESULT WINAPI QueryInterface(REFIID /*iid*/, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return static_cast<ULONG>(++m_state.references); }
    ULONG WINAPI Release() override {
        // The count is copied first because m_state may not be touched once the object has deleted
        // itself; the return uses the copy.
        const long left = --m_state.references;
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }
    // Keyed by window alone, with the object and child ids ignored. A later call for the same
    // window replaces the text; other properties are accepted but not recorded.
    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD /*idObject*/, DWORD /*idChild*/, MSAAPROPID idProp,
                                  LPCWSTR str) override {
        if (idProp == PROPID_ACC_NAME) {
            m_state.names[hwnd] = Narrow(str);
        } else if (idProp == PROPID_ACC_DEFAULTACTION) {
            m_state.defaultActions[hwnd] = Narrow(str);
        }
        return S_OK;
    }
    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD /*idObject*/, DWORD /*idChild*/, MSAAPROPID idProp,
                               VARIANT var) override {
        if (idProp == PROPID_ACC_ROLE && var.vt == VT_I4 && var.lVal == ROLE_SYSTEM_LINK) {
            m_state.links.insert(hwnd);
        }
        // UI Automation's LiveSetting, Assertive.
        constexpr MSAAPROPID LiveSetting{
            0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
        // A live region set to any other level is accepted without being recorded.
        if (idProp == LiveSetting && var.vt == VT_I4 && var.lVal == 2) {
            m_state.liveRegions.insert(hwnd);
        }
        return S_OK;
    }
    // Ignores the list of properties and drops everything known of the window. Erasing an absent
    // key does nothing, so a window that was never annotated still lands in cleared.
    HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD /*idObject*/, DWORD /*idChild*/,
                                  const MSAAPROPID* /*paProps*/, int /*cProps*/) override {
        m_state.names.erase(hwnd);
        m_state.defaultActions.erase(hwnd);
        m_state.links.erase(hwnd);
        m_state.liveRegions.erase(hwnd);
        m_state.cleared.insert(hwnd);
        return S_OK;
    }
    // Nothing else is asked of the service.
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return E_NOTIMPL;
    }

private:
    FakeComState& m_state;
};

class FakeCom final : public ComLibrary {
public:
    explicit FakeCom(FakeComState& state)
        : m_state(state) {}

    // Counts attempts, failed ones included.
    long Initialize() override {
        ++m_state.initialized;
        return m_state.initializeResult;
    }
    void Uninitialize() override { ++m_state.uninitialized; }
    IAccPropServices* CreatePropertyService() override {
        ++m_state.created;
        auto* service = new FakePropertyService(m_state);
        // A new service adds no reference of its own, so this one is the caller's: references goes
        // from 0 to 1, and the caller's Release brings it back to 0 and deletes the service.
        service->AddRef();
        return service;
    }

private:
    FakeComState& m_state;
};
