// SPDX-License-Identifier: MIT
// Drives an installed Tavolin from outside, for installer.sh under Wine. Writes what it finds,
// UTF-8, one "name: value" line each, to RESULT-FILE:
//   drive-frame RESULT-FILE shortcut LINK
//       target, arguments, folder and icon of a shortcut
//   drive-frame RESULT-FILE version FILE
//       the version information of a program: its fixed version number and the English texts
//   drive-frame RESULT-FILE run PROGRAM FOLDER [OTHER-PROGRAM [ARGUMENT...]]
//       starts PROGRAM in FOLDER, waits for its frame window, chooses Start on its menu, presses
//       switch 1 on the board twice, runs the other program, if any, as wait does, chooses Exit and
//       waits for the program to end: frame, caption (the frame's), board, switch 1, meanwhile (the
//       other program's exit code), exit. Command numbers and control numbers come from the designs; the
//       frame and the board are found by their window classes, as their captions are in the user's language.
//   drive-frame RESULT-FILE wait PROGRAM [ARGUMENT...]
//       runs PROGRAM and waits until it and every program it started have ended, as an uninstaller
//       that hands over to a copy of itself has not ended before its copy: exit
//   drive-frame RESULT-FILE setup PROGRAM ARGUMENTS
//       runs a setup program with ARGUMENTS as they are (NSIS takes the /D= folder unquoted) and
//       answers it as a user would: a message box with its first button, the folder page with Next
//       the first time and Cancel after that; writes the text of each message box (message) and of
//       the folder page's folder (folder), as they come, then exit
// The last line is "end: STATUS"; the status, also the exit code, is 0 when everything asked for
// happened.
#include <windows.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "face/win32/WindowBuilder.h"
#include "forms/Forms.h"
#include "tests/common/MenuCommandIds.h"

namespace {

constexpr ULONGLONG WindowWaitMs = 30000;
constexpr DWORD EndWaitMs = 20000;

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

class Result {
public:
    explicit Result(const wchar_t* path)
        : m_file(_wfopen(path, L"wb")) {}
    ~Result() {
        if (m_file != nullptr) {
            std::fclose(m_file);
        }
    }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    bool Ok() const { return m_file != nullptr; }
    void Line(const char* name, const std::wstring& value) {
        std::fprintf(m_file, "%s: %s\n", name, Utf8(value).c_str());
        std::fflush(m_file);
    }

private:
    std::FILE* m_file;
};

int ReadShortcut(Result& result, const wchar_t* link) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        result.Line("error", L"COM does not start");
        return 1;
    }
    int status = 1;
    IShellLinkW* shell_link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shell_link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            if (SUCCEEDED(file->Load(link, STGM_READ))) {
                wchar_t text[MAX_PATH * 2] = {};
                int icon = 0;
                shell_link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
                result.Line("target", text);
                text[0] = L'\0';
                shell_link->GetArguments(text, MAX_PATH * 2);
                result.Line("arguments", text);
                text[0] = L'\0';
                shell_link->GetWorkingDirectory(text, MAX_PATH * 2);
                result.Line("folder", text);
                text[0] = L'\0';
                shell_link->GetIconLocation(text, MAX_PATH * 2, &icon);
                result.Line("icon", std::wstring(text) + L"," + std::to_wstring(icon));
                status = 0;
            } else {
                result.Line("error", std::wstring(L"cannot read ") + link);
            }
            file->Release();
        }
        shell_link->Release();
    }
    CoUninitialize();
    return status;
}

std::wstring Quoted(const std::wstring& argument) {
    return argument.find_first_of(L" \t") == std::wstring::npos ? argument : L"\"" + argument + L"\"";
}

// Runs a program and waits until it and every program it started have ended; its exit code goes to
// the result as label.
int RunAndWaitForAll(Result& result, const char* label, int argc, wchar_t** argv) {
    std::wstring command;
    for (int i = 0; i < argc; ++i) {
        command += (i == 0 ? L"" : L" ") + Quoted(argv[i]);
    }
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (job == nullptr || !CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                                          nullptr, nullptr, &startup, &info)) {
        result.Line("error", L"cannot start " + command + L", error " + std::to_wstring(GetLastError()));
        return 1;
    }
    // In the job before it runs, so that whatever it starts is in the job too.
    AssignProcessToJobObject(job, info.hProcess);
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);
    WaitForSingleObject(info.hProcess, EndWaitMs);
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting = {};
    const ULONGLONG start = GetTickCount64();
    do {
        Sleep(50);
        QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting,
                                  nullptr);
    } while (accounting.ActiveProcesses > 0 && GetTickCount64() - start < EndWaitMs);
    DWORD code = 1;
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hProcess);
    CloseHandle(job);
    if (accounting.ActiveProcesses > 0) {
        result.Line(label, L"none: still running");
        return 1;
    }
    result.Line(label, std::to_wstring(code));
    return 0;
}

int ReadVersion(Result& result, const wchar_t* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    std::vector<unsigned char> block(size);
    if (size == 0 || !GetFileVersionInfoW(file, 0, size, block.data())) {
        result.Line("error", std::wstring(L"no version information in ") + file);
        return 1;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr) {
        result.Line("fixed", std::to_wstring(HIWORD(fixed->dwProductVersionMS)) + L"." +
                                 std::to_wstring(LOWORD(fixed->dwProductVersionMS)) + L"." +
                                 std::to_wstring(HIWORD(fixed->dwProductVersionLS)) + L"." +
                                 std::to_wstring(LOWORD(fixed->dwProductVersionLS)));
    }
    // US English, Unicode: the one language the setup program's texts are in.
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"CompanyName", L"FileDescription"}) {
        wchar_t* text = nullptr;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        if (VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) &&
            text != nullptr) {
            result.Line(Utf8(name).c_str(), text);
        }
    }
    return 0;
}

// Asks find for a window until it gives one, the program ends or the time is up.
template <typename Find> HWND WaitForWindow(HANDLE process, Find find) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        if (HWND window = find()) {
            return window;
        }
        if (GetTickCount64() - start >= WindowWaitMs || WaitForSingleObject(process, 100) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
}

// A visible frame window of process.
HWND FindFrame(DWORD process) {
    for (HWND window = FindWindowExW(nullptr, nullptr, L"TavolinFrame", nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, L"TavolinFrame", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process && IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

void Choose(HWND frame, const char* menuItem) {
    PostMessageW(frame, WM_COMMAND, MAKEWPARAM(MenuCommandId(std::nullopt, menuItem), 0), 0);
}

// Menu Start, then switch 1 on the board pressed twice: its lamp lit, then dark again, each shown
// with the program's lamp picture.
bool PressSwitchOne(Result& result, HANDLE process, HWND frame) {
    Choose(frame, "mnuStart");
    const WindowDesign& design = DesignOf(ChildKind::Board);
    HWND board = WaitForWindow(process, [frame] {
        HWND client = FindWindowExW(frame, nullptr, L"MDICLIENT", nullptr);
        return client == nullptr ? nullptr : FindWindowExW(client, nullptr, L"TavolinBoard", nullptr);
    });
    result.Line("board", board == nullptr ? L"none" : L"shown");
    if (board == nullptr) {
        return false;
    }
    const std::string name = BoardForm::SwitchButtonName(1);
    const auto found = std::find_if(design.controls.begin(), design.controls.end(),
                                    [&name](const Control& control) { return control.name == name; });
    if (found == design.controls.end()) {
        result.Line("switch 1", L"not in the design");
        return false;
    }
    // The board's controls come a moment after its window.
    const int id = BuiltWindow::FirstId + static_cast<int>(found - design.controls.begin());
    HWND button = WaitForWindow(process, [board, id] { return GetDlgItem(board, id); });
    if (button == nullptr) {
        result.Line("switch 1", L"none");
        return false;
    }
    std::wstring captions;
    for (int press = 0; press < 2; ++press) {
        SendMessageW(button, BM_CLICK, 0, 0);
        wchar_t text[64] = {};
        GetWindowTextW(button, text, 64);
        captions += (press == 0 ? L"pressed: " : L", pressed again: ") + std::wstring(text);
    }
    result.Line("switch 1", captions);
    return true;
}

int RunProgram(Result& result, const wchar_t* program, const wchar_t* folder, int argc, wchar_t** argv) {
    std::wstring command = std::wstring(L"\"") + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                        &info)) {
        result.Line("error",
                    L"cannot start " + std::wstring(program) + L", error " + std::to_wstring(GetLastError()));
        return 1;
    }
    CloseHandle(info.hThread);

    const ULONGLONG start = GetTickCount64();
    HWND frame = WaitForWindow(info.hProcess, [&info] { return FindFrame(info.dwProcessId); });
    result.Line("frame", frame == nullptr
                             ? std::wstring(L"none")
                             : L"shown after " + std::to_wstring(GetTickCount64() - start) + L" ms");
    if (frame != nullptr) {
        std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(frame)) + 1, L'\0');
        caption.resize(static_cast<std::size_t>(
            GetWindowTextW(frame, caption.data(), static_cast<int>(caption.size()))));
        result.Line("caption", caption);
    }
    int status = 1;
    if (frame != nullptr && PressSwitchOne(result, info.hProcess, frame)) {
        if (argc > 0) {
            RunAndWaitForAll(result, "meanwhile", argc, argv);
        }
        Choose(frame, "mnuExit");
        if (WaitForSingleObject(info.hProcess, EndWaitMs) == WAIT_OBJECT_0) {
            DWORD code = 1;
            GetExitCodeProcess(info.hProcess, &code);
            result.Line("exit", std::to_wstring(code));
            status = code == 0 ? 0 : 1;
        } else {
            result.Line("exit", L"none: still running after Exit");
        }
    }
    if (status != 0) {
        TerminateProcess(info.hProcess, 1);
    }
    CloseHandle(info.hProcess);
    return status;
}

// The visible top-level window of process that test accepts.
template <typename Test> HWND FindTopWindow(DWORD process, Test test) {
    struct Search {
        DWORD process;
        Test& test;
        HWND found;
    } search{process, test, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.process && IsWindowVisible(window) && search.test(window)) {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Asked for, as GetWindowText gives an edit field of another process no text.
std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// A message box's text is its static control with this number.
constexpr int MessageBoxTextId = 0xFFFF;
// The folder's edit field on an NSIS folder page.
constexpr int FolderFieldId = 1019;

HWND FolderField(HWND wizard) {
    HWND found = nullptr;
    EnumChildWindows(
        wizard,
        [](HWND window, LPARAM data) -> BOOL {
            if (GetDlgCtrlID(window) == FolderFieldId && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(data) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Waits while still holds, the program runs and the time is not up.
template <typename Still> void WaitWhile(HANDLE process, Still still) {
    const ULONGLONG start = GetTickCount64();
    while (still() && GetTickCount64() - start < WindowWaitMs &&
           WaitForSingleObject(process, 50) == WAIT_TIMEOUT) {
    }
}

// Posted, not sent: the click opens a modal message box, which would hold a sent message.
void Click(HWND dialog, int button) {
    PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
}

int AnswerSetup(Result& result, const wchar_t* program, const wchar_t* arguments) {
    std::wstring command = std::wstring(L"\"") + program + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info)) {
        result.Line("error",
                    L"cannot start " + std::wstring(program) + L", error " + std::to_wstring(GetLastError()));
        return 1;
    }
    CloseHandle(info.hThread);
    const DWORD process = info.dwProcessId;
    const auto isMessageBox = [](HWND window) { return GetDlgItem(window, MessageBoxTextId) != nullptr; };
    const auto isFolderPage = [](HWND window) {
        return IsWindowEnabled(window) && FolderField(window) != nullptr;
    };
    bool nextChosen = false;
    const ULONGLONG start = GetTickCount64();
    while (WaitForSingleObject(info.hProcess, 100) == WAIT_TIMEOUT) {
        if (GetTickCount64() - start >= WindowWaitMs) {
            result.Line("error", L"still running");
            TerminateProcess(info.hProcess, 1);
            break;
        }
        if (HWND box = FindTopWindow(process, isMessageBox)) {
            result.Line("message", TextOf(GetDlgItem(box, MessageBoxTextId)));
            Click(box, GetDlgItem(box, IDOK) != nullptr ? IDOK : IDYES);
            WaitWhile(info.hProcess, [box] { return IsWindowVisible(box) != FALSE; });
        } else if (HWND page = FindTopWindow(process, isFolderPage)) {
            result.Line("folder", TextOf(FolderField(page)));
            Click(page, nextChosen ? IDCANCEL : IDOK);
            nextChosen = true;
            // Until it moves on, or a message box disables it.
            WaitWhile(info.hProcess, [&isFolderPage, page] { return isFolderPage(page); });
        }
    }
    DWORD code = 1;
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hProcess);
    result.Line("exit", std::to_wstring(code));
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        return 2;
    }
    Result result(argv[1]);
    if (!result.Ok()) {
        return 2;
    }
    const std::wstring mode = argv[2];
    int status = 2;
    if (mode == L"shortcut" && argc == 4) {
        status = ReadShortcut(result, argv[3]);
    } else if (mode == L"version" && argc == 4) {
        status = ReadVersion(result, argv[3]);
    } else if (mode == L"run" && argc >= 5) {
        status = RunProgram(result, argv[3], argv[4], argc - 5, argv + 5);
    } else if (mode == L"wait" && argc >= 4) {
        status = RunAndWaitForAll(result, "exit", argc - 3, argv + 3);
    } else if (mode == L"setup" && argc == 5) {
        status = AnswerSetup(result, argv[3], argv[4]);
    } else {
        result.Line("error",
                    L"usage: drive-frame RESULT-FILE shortcut LINK | version FILE"
                    L" | run PROGRAM FOLDER [OTHER-PROGRAM [ARGUMENT...]] | wait PROGRAM [ARGUMENT...]"
                    L" | setup PROGRAM ARGUMENTS");
    }
    // The last line: whoever reads the file knows it is complete.
    result.Line("end", std::to_wstring(status));
    return status;
}
