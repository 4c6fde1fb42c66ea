// SPDX-License-Identifier: MIT
// What the Windows face holds and lets go of: a child window goes only once
// the handlers of its own messages have returned, every window handle has one
// owner, bitmaps are loaded only to be shown, system DLLs come from the system
// folder, and COM is left on a thread as it was found.
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "face/win32/Accessibility.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Shell.h"
#include "tests/face/win32/FaceFixture.h"
#include "tests/face/win32/FakeAccessibility.h"
#include "tests/face/win32/ImportHook.h"

namespace {

// A child closed by its own control or by the window system.
enum class Closing { OkClick, EnterOnOk, EscapeOnLink, HelpCloseBox, HelpExitMenu };

// The kind of child stands beside the way of closing, because the test has to open that child
// before it can close it.
struct ClosingRow {
    const char* name;
    Closing closing;
    ChildKind child;
};

std::ostream& operator<<(std::ostream& out, const ClosingRow& row) {
    return out << row.name;
}

// FaceTest already brings the googletest base, so only the parameter interface is added here;
// TestWithParam would bring that base in a second time.
class ChildClosingTest : public FaceTest, public ::testing::WithParamInterface<ClosingRow> {};

TEST_P(ChildClosingTest, ChildGoesOnceItsHandlersHaveReturned) {
    const ClosingRow& row = GetParam();
    // A kind other than About opens the help here, so a row for a third kind of child needs its
    // own menu item first.
    Menu(row.child == ChildKind::About ? "mnuAbout" : "mnuHelp");
    HWND child = frame->Child(row.child);
    ASSERT_NE(child, nullptr);
    // The watch goes on while the child still exists; after the switch its handle may name no
    // window.
    HandlerWatch watch(child);
    switch (row.closing) {
    // BM_CLICK makes the button notify its parent from inside its own procedure. A child destroyed
    // in that handler would take the button away while the button's code is still on the stack.
    case Closing::OkClick:
        ::SendMessageW(ControlWindow(ChildKind::About, "cmdOK"), BM_CLICK, 0, 0);
        break;
    case Closing::EnterOnOk:
        Key(VK_RETURN);
        break;
    // The focus is moved to the link first, so that Escape is tried with a control other than OK
    // holding it.
    case Closing::EscapeOnLink:
        ::SetFocus(ControlWindow(ChildKind::About, "lblLink"));
        Key(VK_ESCAPE);
        break;
    case Closing::HelpCloseBox:
        ::SendMessageW(child, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case Closing::HelpExitMenu:
        HelpExit();
        break;
    }
    // A destruction put off until the handlers have returned needs the message queue to run before
    // the checks below can see it.
    Pump();
    EXPECT_TRUE(watch.Destroyed());
    EXPECT_EQ(frame->Child(row.child), nullptr);
    EXPECT_EQ(watch.RunningAtDestroy(), "");
}

// The row's name becomes the end of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChildClosingTest,
    ::testing::Values(ClosingRow{"OkClick", Closing::OkClick, ChildKind::About},
                      ClosingRow{"EnterOnOk", Closing::EnterOnOk, ChildKind::About},
                      ClosingRow{"EscapeOnLink", Closing::EscapeOnLink, ChildKind::About},
                      ClosingRow{"HelpCloseBox", Closing::HelpCloseBox, ChildKind::Help},
                      ClosingRow{"HelpExitMenu", Closing::HelpExitMenu, ChildKind::Help}),
    [](const ::testing::TestParamInfo<ClosingRow>& info) { return std::string(info.param.name); });

// Tool tips are popup windows, not children, so enumerating the thread's top-level windows finds
// them. The callback must be a plain function and can capture nothing, hence the list travels
// through the LPARAM.
std::vector<HWND> ToolTipWindows() {
    std::vector<HWND> found;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
            // A longer class name is cut to 63 characters and still ends in a null. The tool tip
            // class name has 16 characters, so the cut cannot affect the comparison.
            char name[64] = {};
            ::GetClassNameA(window, name, sizeof(name));
            if (std::string(name) == TOOLTIPS_CLASSA) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            }
            // FALSE would end the enumeration at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Which window handles the face touches after they have gone.
struct StaleHandles {
    // The members are static because a window procedure or a replaced import is called without an
    // object. They outlive a test, so the test clears them before use.
    static std::set<HWND> gone;
    static decltype(&::IsWindow) isWindow;
    static decltype(&::DestroyWindow) destroyWindow;
    static std::vector<std::string> touched;
    // WM_NCDESTROY is the last message a window receives, so from here on its handle counts as
    // gone. The message is still passed on, which leaves the tool tip's own cleanup undisturbed.
    static LRESULT CALLBACK Note(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                 DWORD_PTR /*data*/) {
        if (message == WM_NCDESTROY) {
            gone.insert(window);
        }
        return ::DefSubclassProc(window, message, wParam, lParam);
    }
    static BOOL WINAPI IsWindowSeen(HWND window) {
        if (gone.count(window) != 0) {
            touched.emplace_back("IsWindow");
        }
        return isWindow(window);
    }
    // The look into gone comes before the real call. A first destruction is therefore not noted,
    // as its WM_NCDESTROY arrives only during that call; a second one for the same handle is.
    static BOOL WINAPI DestroyWindowSeen(HWND window) {
        if (gone.count(window) != 0) {
            touched.emplace_back("DestroyWindow");
        }
        return destroyWindow(window);
    }
};
std::set<HWND> StaleHandles::gone;
std::vector<std::string> StaleHandles::touched;
decltype(&::IsWindow) StaleHandles::isWindow = nullptr;
decltype(&::DestroyWindow) StaleHandles::destroyWindow = nullptr;

TEST_F(FaceTest, ToolTipsGoWithTheirWindowAndAreNotTouchedAfter) {
    StaleHandles::gone.clear();
    StaleHandles::touched.clear();
    // Tool tips that the thread already has are counted first, and the later checks compare with
    // that number instead of zero.
    const std::size_t before = ToolTipWindows().size();
    ImportHook isWindow("user32.dll", "IsWindow", reinterpret_cast<void*>(StaleHandles::IsWindowSeen));
    ImportHook destroyWindow("user32.dll", "DestroyWindow",
                             reinterpret_cast<void*>(StaleHandles::DestroyWindowSeen));
    // The replacements forward through these pointers, which are null until now. Nothing that
    // calls IsWindow or DestroyWindow may run between setting the hooks and this step.
    StaleHandles::isWindow = isWindow.Original<decltype(&::IsWindow)>();
    StaleHandles::destroyWindow = destroyWindow.Original<decltype(&::DestroyWindow)>();
    // The board comes and goes twice; its tool tips go with it each time.
    for (int round = 0; round < 2; ++round) {
        Menu("mnuStart");
        // Without a tool tip to watch, the checks that follow would pass without having tested
        // anything.
        ASSERT_GT(ToolTipWindows().size(), before);
        for (HWND tips : ToolTipWindows()) {
            ::SetWindowSubclass(tips, StaleHandles::Note, 7, 0);
        }
        // Opening the about window closes the board, and its tool tips must be gone while the
        // about window is still up.
        Menu("mnuAbout");
        EXPECT_EQ(ToolTipWindows().size(), before);
        Click(ChildKind::About, "cmdOK");
    }
    // The frame goes with the board open.
    Menu("mnuStart");
    for (HWND tips : ToolTipWindows()) {
        ::SetWindowSubclass(tips, StaleHandles::Note, 7, 0);
    }
    // The frame is destroyed here and not left to the fixture, so that its end happens while the
    // hooks and the lists are still in use.
    frame.reset();
    Pump();
    EXPECT_EQ(ToolTipWindows().size(), before);
    EXPECT_EQ(StaleHandles::touched, std::vector<std::string>{});
}

// Bitmaps that the window system loads for the face.
struct BitmapLoads {
    static int count;
    static decltype(&::LoadImageW) loadImage;
    // The type is not looked at: an icon or cursor loaded through this import would raise the
    // count just as a bitmap does.
    static HANDLE WINAPI LoadImageSeen(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height,
                                       UINT flags) {
        ++count;
        return loadImage(instance, name, type, width, height, flags);
    }
};
int BitmapLoads::count = 0;
decltype(&::LoadImageW) BitmapLoads::loadImage = nullptr;

TEST_F(FaceTest, OnlyThePicturesShownAreLoaded) {
    ImportHook loadImage("user32.dll", "LoadImageW", reinterpret_cast<void*>(BitmapLoads::LoadImageSeen));
    // If the hook were not in place, the count would stay at zero and the first check below would
    // pass for nothing.
    ASSERT_TRUE(loadImage.Installed());
    BitmapLoads::loadImage = loadImage.Original<decltype(&::LoadImageW)>();
    // Counting starts here, after the fixture has made the frame, so what was loaded for the frame
    // is left out.
    BitmapLoads::count = 0;
    // The lamps show the lamp files' pixels: nothing is loaded for them.
    Menu("mnuStart");
    EXPECT_EQ(BitmapLoads::count, 0);
    // The about window's logo.
    Menu("mnuAbout");
    // The count runs on from the board, so the 1 belongs to the about window alone only because
    // the board added nothing.
    EXPECT_EQ(BitmapLoads::count, 1);
}

// How the face asks for system DLLs.
struct LibraryLoads {
    // Requests are kept in the order they came, and the test compares the whole list: a repeated,
    // extra or reordered request fails it.
    static std::vector<std::string> asked;
    static decltype(&::LoadLibraryW) loadLibrary;
    static decltype(&::LoadLibraryExW) loadLibraryEx;
    static decltype(&::GetProcAddress) getProcAddress;
    static HMODULE WINAPI LoadLibrarySeen(LPCWSTR name) {
        asked.push_back(Narrow(name) + " by name");
        return loadLibrary(name);
    }
    // The flag is tested as a bit because others may be set with it. A request for ole32.dll with
    // the flag is noted as "ole32.dll from the system folder", one with flags 0 as "ole32.dll by
    // name".
    static HMODULE WINAPI LoadLibraryExSeen(LPCWSTR name, HANDLE file, DWORD flags) {
        asked.push_back(Narrow(name) + ((flags & LOAD_LIBRARY_SEARCH_SYSTEM32) != 0
                                            ? " from the system folder"
                                            : " by name"));
        return loadLibraryEx(name, file, flags);
    }
    // Nothing of the shell may run in a test: its functions are not found.
    static FARPROC WINAPI GetProcAddressSeen(HMODULE module, LPCSTR name) {
        // GetProcAddress also takes an ordinal in place of a name, as a pointer value of at most
        // 0xFFFF. That must be ruled out before the string is read. The prefix test catches
        // ShellExecuteW and ShellExecuteExW alike.
        if (reinterpret_cast<ULONG_PTR>(name) > 0xFFFFU && std::string(name).rfind("ShellExecute", 0) == 0) {
            return nullptr;
        }
        return getProcAddress(module, name);
    }
};
std::vector<std::string> LibraryLoads::asked;
decltype(&::LoadLibraryW) LibraryLoads::loadLibrary = nullptr;
decltype(&::LoadLibraryExW) LibraryLoads::loadLibraryEx = nullptr;
decltype(&::GetProcAddress) LibraryLoads::getProcAddress = nullptr;

TEST(SystemLibraryTest, Ole32AndShell32ComeFromTheSystemFolder) {
    LibraryLoads::asked.clear();
    ImportHook loadLibrary("kernel32.dll", "LoadLibraryW",
                           reinterpret_cast<void*>(LibraryLoads::LoadLibrarySeen));
    ImportHook loadLibraryEx("kernel32.dll", "LoadLibraryExW",
                             reinterpret_cast<void*>(LibraryLoads::LoadLibraryExSeen));
    ImportHook getProcAddress("kernel32.dll", "GetProcAddress",
                              reinterpret_cast<void*>(LibraryLoads::GetProcAddressSeen));
    // Without this hook the Open call below would reach the real shell, so the test stops here.
    ASSERT_TRUE(getProcAddress.Installed());
    LibraryLoads::loadLibrary = loadLibrary.Original<decltype(&::LoadLibraryW)>();
    LibraryLoads::loadLibraryEx = loadLibraryEx.Original<decltype(&::LoadLibraryExW)>();
    LibraryLoads::getProcAddress = getProcAddress.Original<decltype(&::GetProcAddress)>();
    ASSERT_EQ(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "ShellExecuteA"), nullptr);

    // COM is entered per thread, so a new thread starts without it whatever the test's own thread
    // has done. Joining at once keeps two threads from writing the list together and puts
    // ole32.dll before shell32.dll.
    std::thread([] {
        HWND control = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                         ::GetModuleHandleW(nullptr), nullptr);
        AccessibleAnnotations(SystemComLibrary()).SetName(control, "Switch 1, weight 1, off");
        ::DestroyWindow(control);
    }).join();
    Win32Shell().Open("https://tavolin.example.org/");
    EXPECT_EQ(LibraryLoads::asked, (std::vector<std::string>{"ole32.dll from the system folder",
                                                             "shell32.dll from the system folder"}));
}

// COM entered for the property service at the first annotation, left at the end;
// the service referenced once and released.
struct ComRow {
    const char* name;
    HRESULT initializeResult;
    // Decides whether 1 or 0 is expected for the service created, the name set and the name
    // cleared.
    bool serviceUsed;
    int uninitialized;
};

std::ostream& operator<<(std::ostream& out, const ComRow& row) {
    return out << row.name;
}

class ComOwnerTest : public ::testing::TestWithParam<ComRow> {};

TEST_P(ComOwnerTest, EntersOnceAtFirstUseAndLeavesAsFound) {
    const ComRow& row = GetParam();
    // The state stands outside the fake because the annotations own the fake and destroy it with
    // themselves, while the last checks read the state after that.
    FakeComState state;
    state.initializeResult = row.initializeResult;
    HWND control = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                     ::GetModuleHandleW(nullptr), nullptr);
    {
        AccessibleAnnotations annotations(std::make_unique<FakeCom>(state));
        // Constructing the annotations must not enter COM yet; the first SetName does.
        EXPECT_EQ(state.initialized, 0);
        annotations.SetName(control, "Switch 1, weight 1, off");
        annotations.SetLink(control, "https://tavolin.example.org/");
        // Two annotations, one entry. This holds for the NoCom row too: after a failed entry,
        // SetLink must not try again.
        EXPECT_EQ(state.initialized, 1);
        EXPECT_EQ(state.created, row.serviceUsed ? 1 : 0);
        EXPECT_EQ(state.names.count(control), row.serviceUsed ? 1U : 0U);
    }
    EXPECT_EQ(state.references, 0);
    EXPECT_EQ(state.uninitialized, row.uninitialized);
    // What was said of a control that outlives the annotations goes with them.
    EXPECT_EQ(state.cleared.count(control), row.serviceUsed ? 1U : 0U);
    ::DestroyWindow(control);
}

// S_OK and S_FALSE are both successes, and each must be balanced by one CoUninitialize.
// RPC_E_CHANGED_MODE means the thread already has COM in another apartment: the service is still
// used, but there is no entry to undo. E_OUTOFMEMORY leaves neither a service nor anything to
// undo.
INSTANTIATE_TEST_SUITE_P(Rows, ComOwnerTest,
                         ::testing::Values(ComRow{"FirstOnTheThread", S_OK, true, 1},
                                           ComRow{"AlreadyOnTheThread", S_FALSE, true, 1},
                                           ComRow{"OtherApartment", RPC_E_CHANGED_MODE, true, 0},
                                           ComRow{"NoCom", E_OUTOFMEMORY, false, 0}),
                         [](const ::testing::TestParamInfo<ComRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(ComTest, ComIsLeftOnTheThreadAsItWasFound) {
    // Starts as a failure, so the last check cannot pass unless the thread reached its own
    // CoInitializeEx.
    HRESULT afterwards = E_FAIL;
    std::thread([&afterwards] {
        HWND control = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                         ::GetModuleHandleW(nullptr), nullptr);
        // The annotations are a temporary and end with this statement, so they have left COM
        // before the thread tries to enter it again.
        AccessibleAnnotations(SystemComLibrary()).SetName(control, "Switch 1, weight 1, off");
        ::DestroyWindow(control);
        // A thread that had no COM before has none now: it may still choose its apartment.
        afterwards = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // S_FALSE counts as success here as well, and it too needs its CoUninitialize.
        if (SUCCEEDED(afterwards)) {
            ::CoUninitialize();
        }
    }).join();
    // S_OK exactly: S_FALSE would mean that COM was still entered on the thread,
    // RPC_E_CHANGED_MODE that it was held in another apartment.
    EXPECT_EQ(afterwards, S_OK);
}

TEST_F(FaceTest, EveryKindOfChildHasTheOneWindowProcedure) {
    // Equal procedures fall together in the set, so four classes sharing one leave a size of 1.
    std::set<WNDPROC> procedures;
    for (const wchar_t* name : {L"TavolinWelcome", L"TavolinBoard", L"TavolinHelp", L"TavolinAbout"}) {
        WNDCLASSEXW info{};
        info.cbSize = sizeof(info);
        // The lookup needs the class to be registered, not a window of it to be open. It stops on
        // failure, as an unfilled record would put a null procedure into the set.
        ASSERT_NE(::GetClassInfoExW(::GetModuleHandleW(nullptr), name, &info), 0) << Narrow(name);
        procedures.insert(info.lpfnWndProc);
    }
    EXPECT_EQ(procedures.size(), 1U);
}

} // namespace
