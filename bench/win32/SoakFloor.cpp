// SPDX-License-Identifier: MIT
// What the soak's cycles cost a plain Win32 program that makes the same windows: a multiple-document
// frame whose children are made and destroyed in the order the program's frame makes them, each
// with its design's controls (labels, picture boxes and lines as static controls, buttons, the
// board's tool tips on one tool tip window, its switches' pictures and texts changed as five flips
// and Clear change them), from plain window calls and the designs' data, with the program's own
// manifest (SoakFloor.rc.in). soak.sh runs it beside soak_bench and reads the same columns
// (SoakReadings.h): what the program grows by beyond it is the program's own.
// Usage: soak_floor [CYCLES [EVERY [PLAN [WITHOUT]]]]   (1000, 100, full)
//   PLAN     full or help, as soak_bench's
//   WITHOUT  parts left out, separated by commas, to tell what each costs:
//            statics, buttons, tips (the tool tip window and its tools), swaps (the pictures and
//            texts that flips and Clear change), fonts (no WM_SETFONT)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include <commctrl.h>

#include "bench/win32/SoakReadings.h"
#include "board/BoardState.h"
#include "forms/Forms.h"

namespace {

// Each field is true while that part is made. main fills this by position, so the order of the
// fields here and of the values in its initialiser must stay the same.
struct Parts {
    bool statics = true;
    bool buttons = true;
    bool tips = true;
    bool swaps = true;
    bool fonts = true;
};
Parts g_parts;
// Set only once CreateWindowExW returns in main, so it is still null while the frame handles its
// own WM_CREATE. g_client is set inside that WM_CREATE and is therefore ready first.
HWND g_frame = nullptr;
HWND g_client = nullptr;
// A web link is a window of the program's own class, not a static control.
constexpr wchar_t LinkClass[] = L"SoakFloorLink";

// UTF-8 never needs fewer bytes than UTF-16 needs units, so a buffer of text.size() is enough for
// a single call and is then cut to the length used: the two bytes of "é" become one unit. Empty
// text makes the call answer 0 and gives an empty string.
std::wstring Wide(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return wide;
}

// 1440 twips to the inch over 96 pixels to the inch. The division in Pixels drops the remainder:
// 1000 twips give 66 pixels.
constexpr int TwipsPerPixel = 15;
int Pixels(int twips) {
    return twips / TwipsPerPixel;
}

// The negative height asks for the height of the characters and not of the line's cell: 12 points
// give 12 * 96 / 72 = 16, passed as -16. The caller owns the font and must delete it.
HFONT FontOf(const Font& font) {
    return ::CreateFontW(
        -static_cast<int>(std::lround(font.points * 96 / 72)), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
        font.italic ? TRUE : FALSE, font.underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(font.face).c_str());
}

// A 24-bit picture of the box's size in one colour, as the program gives each picture box.
HBITMAP BoxPicture(HWND box, COLORREF colour) {
    RECT area{};
    ::GetClientRect(box, &area);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    // A bitmap of no width or height cannot be made, so both are at least 1. The negative height
    // puts the top row first in memory.
    format.bmiHeader.biWidth = std::max<LONG>(area.right, 1);
    format.bmiHeader.biHeight = -std::max<LONG>(area.bottom, 1);
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr && bits != nullptr) {
        auto* bytes = static_cast<unsigned char*>(bits);
        // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3
        // makes 16.
        const std::size_t stride = ((static_cast<std::size_t>(format.bmiHeader.biWidth) * 3) + 3) & ~3U;
        for (std::size_t i = 0; i < stride * static_cast<std::size_t>(-format.bmiHeader.biHeight); i += 3) {
            // A 24-bit bitmap keeps blue first, then green, then red.
            bytes[i] = GetBValue(colour);
            bytes[i + 1] = GetGValue(colour);
            bytes[i + 2] = GetRValue(colour);
        }
    }
    return bitmap;
}

// STM_SETIMAGE hands back the picture the box showed before and leaves its freeing to the sender.
// Deleting it here keeps one bitmap for each box however often a lamp changes; the last one is
// freed in Close.
void ShowPicture(HWND box, COLORREF colour) {
    auto* before = reinterpret_cast<HBITMAP>(
        ::SendMessageW(box, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(BoxPicture(box, colour))));
    if (before != nullptr) {
        ::DeleteObject(before);
    }
}

// One child window and what it made.
struct Child {
    // The record outlives its window: Open resets it, ChildProc fills it while the window is being
    // created and frees the fonts and the brush as it goes. A null window means the child is
    // closed.
    ChildKind kind = ChildKind::Welcome;
    HWND window = nullptr;
    std::vector<HWND> controls; // by the design's index; null where a part is left out
    std::vector<HFONT> fonts;
    // Handed to the controls whenever they ask for their colours, so it must live until they have
    // gone.
    HBRUSH background = nullptr;
    HWND tips = nullptr;
    // Made for the board only, and null when statics are left out.
    HWND announcer = nullptr;
};

// Runs inside WM_CREATE. The caller must have set child.kind, which picks the design, and
// child.window, which is the parent of everything made here.
void MakeControls(Child& child) {
    const WindowDesign& design = DesignOf(child.kind);
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    child.controls.assign(design.controls.size(), nullptr);
    // The test comes before the decrement, so i runs from the last index down to 0 without
    // wrapping, and a design without controls makes none.
    for (std::size_t i = design.controls.size(); i-- > 0;) {
        const Control& control = design.controls[i];
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD extended = 0;
        std::wstring text = Wide(control.text);
        // Labels, pictures, lines and links all follow the statics switch, links too though their
        // window class is another; only push buttons have their own.
        bool made = g_parts.statics;
        switch (control.kind) {
        case ControlKind::Label:
            // Without this an ampersand in the text would be taken as a mark for an access key and
            // not shown.
            style |= SS_NOPREFIX;
            break;
        case ControlKind::PushButton:
            windowClass = L"BUTTON";
            style |= control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            made = g_parts.buttons;
            break;
        case ControlKind::Picture:
            // A bitmap static resizes itself to its picture unless SS_CENTERIMAGE is set, so that
            // style is what holds a box without autoSize at its designed size.
            style |= SS_BITMAP | SS_NOTIFY | (control.autoSize ? 0 : SS_CENTERIMAGE);
            extended = control.sunken ? WS_EX_CLIENTEDGE : 0;
            text.clear();
            break;
        case ControlKind::Link:
            windowClass = LinkClass;
            break;
        case ControlKind::Line:
            text.clear();
            break;
        }
        // The entry stays null, so indexes still match the design's; code that uses child.controls
        // has to test for null.
        if (!made) {
            continue;
        }
        if (control.tabIndex >= 0) {
            style |= WS_TABSTOP;
        }
        // A line's thickness is used as it stands, while the other sizes are converted from twips.
        const int height =
            control.kind == ControlKind::Line ? control.lineWidth : Pixels(control.rect.height);
        // The control's identifier is its design index plus 1000, so index 3 becomes 1003. The
        // width is at least 1, since anything under 15 twips would come out as 0.
        HWND window = ::CreateWindowExW(
            extended, windowClass, text.c_str(), style, Pixels(control.rect.left), Pixels(control.rect.top),
            std::max(Pixels(control.rect.width), 1), height, child.window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + i)), instance, nullptr);
        child.controls[i] = window;
        // Every control gets a font of its own, even where several look the same. The control does
        // not free it, so it is kept in child.fonts until WM_NCDESTROY.
        if (g_parts.fonts && control.kind != ControlKind::Line) {
            HFONT font = FontOf(control.font.value_or(design.font));
            child.fonts.push_back(font);
            ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        // This is the same dark red that SetLamp uses for a lamp that is off.
        if (control.kind == ControlKind::Picture && control.picture != Picture::None) {
            ShowPicture(window, RGB(64, 0, 0));
        }
    }
    // This label is not in the design, so it has no entry in child.controls and is reached only
    // through child.announcer. It goes with its parent window.
    if (child.kind == ChildKind::Board && g_parts.statics) {
        child.announcer = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0,
                                            0, child.window, nullptr, instance, nullptr);
    }
    // The tools are the control windows themselves, so this has to come after the loop that makes
    // them.
    if (g_parts.tips && child.kind == ChildKind::Board) {
        child.tips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                       child.window, nullptr, instance, nullptr);
        for (std::size_t i = 0; i < design.controls.size(); ++i) {
            if (design.controls[i].toolTip.empty() || child.controls[i] == nullptr) {
                continue;
            }
            std::wstring text = Wide(design.controls[i].toolTip);
            TOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            // TTF_IDISHWND says that uId holds a window handle, and TTF_SUBCLASS lets the tool tip
            // window watch that window's mouse messages itself, so Pump need not relay them.
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = child.window;
            tool.uId = reinterpret_cast<UINT_PTR>(child.controls[i]);
            tool.lpszText = text.data();
            ::SendMessageW(child.tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    // The first tab stop takes the focus. Its index is its distance from the start of
    // design.controls, so TabOrder must point into that same array. If that control was left out,
    // the focus is not moved.
    const std::vector<const Control*> stops = design.TabOrder();
    if (!stops.empty() && child.controls[static_cast<std::size_t>(stops.front() - design.controls.data())]) {
        ::SetFocus(child.controls[static_cast<std::size_t>(stops.front() - design.controls.data())]);
    }
}

// What a flip or Clear changes on the board, as the program changes it: a switch's caption, its
// lamp's picture, the readouts, and what a screen reader is told.
std::size_t IndexOf(std::string_view name) {
    // The index is a distance between addresses, which holds only because ControlNamed answers
    // with a reference into design.controls and not with a copy.
    const WindowDesign& design = DesignOf(ChildKind::Board);
    return static_cast<std::size_t>(&design.ControlNamed(name) - design.controls.data());
}

// Drawing is off while the text changes, so the change itself paints nothing. Turning it on again
// does not repaint by itself, hence the InvalidateRect; the paint comes in the next Pump.
void SetCaption(const Child& board, int n, bool on) {
    HWND button = board.controls[IndexOf("Command" + std::to_string(n))];
    if (g_parts.swaps && button != nullptr) {
        ::SendMessageW(button, WM_SETREDRAW, FALSE, 0);
        ::SetWindowTextW(button, on ? L"On" : L"Off");
        ::SendMessageW(button, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(button, nullptr, TRUE);
    }
}

void SetLamp(const Child& board, int n, bool on) {
    HWND lamp = board.controls[IndexOf(BoardForm::LampName(n))];
    if (g_parts.swaps && lamp != nullptr) {
        ::SendMessageW(lamp, WM_SETREDRAW, FALSE, 0);
        // Makes a new bitmap at each change and frees the one before it, so flips cost allocations
        // but leave the number of bitmaps the same.
        ShowPicture(lamp, on ? RGB(255, 0, 0) : RGB(64, 0, 0));
        ::SendMessageW(lamp, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(lamp, nullptr, TRUE);
    }
}

// All the readouts get the same text; no value is worked out from the switches.
void SetReadouts(const Child& board, const wchar_t* text) {
    for (const Readout readout : AllReadouts) {
        HWND label = board.controls[IndexOf(BoardForm::ReadoutName(readout))];
        if (g_parts.swaps && label != nullptr) {
            ::SetWindowTextW(label, text);
        }
    }
}

// Turns the switch on whatever it showed before; it does not toggle. ClearBoard is what brings the
// switches back to off.
void Flip(const Child& board, int n) {
    SetCaption(board, n, true);
    SetLamp(board, n, true);
    SetReadouts(board, L"1");
    if (g_parts.swaps && board.announcer != nullptr) {
        ::SetWindowTextW(board.announcer, L"On");
    }
}

// Goes over the switches twice, all captions before any lamp, after the readouts and before the
// announcement.
void ClearBoard(const Child& board) {
    SetReadouts(board, L"0");
    for (int n = 1; n <= SwitchCount; ++n) {
        SetCaption(board, n, false);
    }
    for (int n = 1; n <= SwitchCount; ++n) {
        SetLamp(board, n, false);
    }
    if (g_parts.swaps && board.announcer != nullptr) {
        ::SetWindowTextW(board.announcer, L"Cleared");
    }
}

LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that come before WM_CREATE and after WM_NCDESTROY, which is why the cases
    // below test it. Cases that break still reach DefMDIChildProcW, which needs messages such as
    // WM_SIZE to keep the multiple-document windows in order.
    auto* child = reinterpret_cast<Child*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // The client window wraps what Open passed: lpCreateParams points to an MDICREATESTRUCTW,
        // and its lParam is the address of the Child.
        child =
            reinterpret_cast<Child*>(static_cast<const MDICREATESTRUCTW*>(create->lpCreateParams)->lParam);
        // CreateMDIWindowW has not returned yet, so the handle is stored here for MakeControls to
        // use as parent. The brush too is made before the controls that will ask for it.
        child->window = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(child));
        const Rgb ground = DesignOf(child->kind).background.rgb;
        child->background = ::CreateSolidBrush(RGB(ground.red, ground.green, ground.blue));
        MakeControls(*child);
        break;
    }
    case WM_SIZE:
        if (child != nullptr) {
            // Every child scrolls what does not fit.
            RECT area{};
            ::GetClientRect(window, &area);
            // nMin and nPos stay 0, so every change of size puts the bars back at the start. The
            // range is the design's size in pixels and the page is what the window shows of it.
            SCROLLINFO bar{};
            bar.cbSize = sizeof(bar);
            bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            bar.nMax = Pixels(DesignOf(child->kind).placement.width);
            bar.nPage = static_cast<UINT>(area.right);
            ::SetScrollInfo(window, SB_HORZ, &bar, TRUE);
            bar.nMax = Pixels(DesignOf(child->kind).placement.height);
            bar.nPage = static_cast<UINT>(area.bottom);
            ::SetScrollInfo(window, SB_VERT, &bar, TRUE);
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (child != nullptr) {
            ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            // The control paints its background with this brush but does not take it over.
            return reinterpret_cast<LRESULT>(child->background);
        }
        break;
    case WM_DESTROY:
        // The tool tip window is a popup and not a child, so it does not go with the board.
        // Without this, each Start would leave one more behind.
        if (child != nullptr && child->tips != nullptr) {
            ::DestroyWindow(child->tips);
            child->tips = nullptr;
        }
        break;
    // By this message the child windows have been destroyed, so no control still uses the fonts or
    // the brush. Clearing window lets Close see that there is nothing left to close.
    case WM_NCDESTROY:
        if (child != nullptr) {
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            for (HFONT font : child->fonts) {
                ::DeleteObject(font);
            }
            ::DeleteObject(child->background);
            child->window = nullptr;
        }
        break;
    default:
        break;
    }
    return ::DefMDIChildProcW(window, message, wParam, lParam);
}

// The client window is made with MDIS_ALLCHILDSTYLES, so children get these styles as given,
// without the usual ones added. Leaving out WS_SYSMENU is what removes the control box.
DWORD StyleOf(WindowStyle style) {
    constexpr DWORD Scrolled = WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;
    switch (style) {
    case WindowStyle::MaximizedNoControlBox:
        return WS_CAPTION | WS_MAXIMIZE | Scrolled;
    case WindowStyle::MaximizedWithControlBox:
        return WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | Scrolled;
    case WindowStyle::FixedDialog:
        return WS_CAPTION | Scrolled;
    }
    return WS_CAPTION;
}

// Indexed by ChildKind, as g_children is, so the order must follow that enumeration's values.
constexpr std::array<const wchar_t*, 4> ClassNames{L"SoakFloorWelcome", L"SoakFloorBoard", L"SoakFloorHelp",
                                                   L"SoakFloorAbout"};

// Windows keep the address of their entry in GWLP_USERDATA, so the entries must not move while a
// child is open.
std::array<Child, 4> g_children;

Child& ChildOf(ChildKind kind) {
    return g_children.at(static_cast<std::size_t>(kind));
}

// The child must be closed beforehand: the reset forgets the old handles without freeing them. The
// kind is set before the window is made because WM_CREATE runs inside CreateMDIWindowW and reads
// it.
void Open(ChildKind kind) {
    Child& child = ChildOf(kind);
    child = Child{};
    child.kind = kind;
    const WindowDesign& design = DesignOf(kind);
    // Only fixed dialogs take their place and size from the design; the client window chooses for
    // the others.
    const bool fixed = design.style == WindowStyle::FixedDialog;
    ::CreateMDIWindowW(ClassNames.at(static_cast<std::size_t>(kind)), Wide(design.caption).c_str(),
                       StyleOf(design.style) | WS_VISIBLE,
                       fixed ? Pixels(design.placement.left) : CW_USEDEFAULT,
                       fixed ? Pixels(design.placement.top) : CW_USEDEFAULT,
                       fixed ? Pixels(design.placement.width) : CW_USEDEFAULT,
                       fixed ? Pixels(design.placement.height) : CW_USEDEFAULT, g_client,
                       ::GetModuleHandleW(nullptr), reinterpret_cast<LPARAM>(&child));
}

// Children have to be closed through here, since WM_NCDESTROY frees fonts and brush but not
// pictures. A child that is not open is left alone.
void Close(ChildKind kind) {
    Child& child = ChildOf(kind);
    if (child.window == nullptr) {
        return;
    }
    // The pictures the boxes show are freed once their boxes have gone.
    std::vector<HBITMAP> pictures;
    // The handles must be gathered first, as a destroyed box can no longer be asked. Buttons,
    // links and boxes without a picture answer 0 and are passed over.
    for (HWND control : child.controls) {
        if (control != nullptr) {
            auto* picture = reinterpret_cast<HBITMAP>(::SendMessageW(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
            if (picture != nullptr) {
                pictures.push_back(picture);
            }
        }
    }
    ::SendMessageW(g_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child.window), 0);
    for (HBITMAP picture : pictures) {
        ::DeleteObject(picture);
    }
}

void Pump() {
    MSG message{};
    // Returns as soon as the queue is empty instead of waiting, so a step's messages and repaints
    // are done before the readings that follow.
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (::TranslateMDISysAccel(g_client, &message) == 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        CLIENTCREATESTRUCT client{};
        // Children are numbered from here upwards, well clear of the menu's identifiers, which
        // start at 1. The client is made with no size because DefFrameProcW fits it to the frame
        // on WM_SIZE.
        client.idFirstChild = 5000;
        g_client = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                     WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | MDIS_ALLCHILDSTYLES, 0, 0, 0,
                                     0, window, nullptr, nullptr, &client);
        return 0;
    }
    // g_client is still null for the messages that come before WM_CREATE.
    return ::DefFrameProcW(window, g_client, message, wParam, lParam);
}

// The steps of one cycle, in the order the program's frame opens and closes its windows for them.
std::vector<std::function<void()>> PlanOf(std::string_view name) {
    // The full plan has 11 steps and the help plan 2. Either starts and ends a cycle with Welcome
    // as the only open child, which is what lets the steps repeat.
    std::vector<std::function<void()>> plan;
    if (name != "help") {
        plan.emplace_back([] {
            Open(ChildKind::Board);
            for (int n = 1; n <= SwitchCount; ++n) {
                SetCaption(ChildOf(ChildKind::Board), n, false);
            }
        });
        for (int n = 1; n <= 5; ++n) {
            // n is captured by value because the step runs long after this loop has ended.
            plan.emplace_back([n] { Flip(ChildOf(ChildKind::Board), n); });
        }
        plan.emplace_back([] { ClearBoard(ChildOf(ChildKind::Board)); });
        // Welcome has stayed open beneath the board since the cycle began, so both are closed
        // before About opens.
        plan.emplace_back([] {
            Close(ChildKind::Board);
            Close(ChildKind::Welcome);
            Open(ChildKind::About);
        });
        plan.emplace_back([] {
            Close(ChildKind::About);
            Open(ChildKind::Welcome);
        });
    }
    // Help opens over Welcome, which stays open.
    plan.emplace_back([] { Open(ChildKind::Help); });
    plan.emplace_back([] { Close(ChildKind::Help); });
    return plan;
}

} // namespace

int main(int argc, char** argv) {
    // atoi answers 0 for text that is no number, so such an argument counts as 1, as do 0 and
    // negative numbers.
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    const std::string_view planName = argc > 3 ? argv[3] : "full";
    const std::string without = argc > 4 ? argv[4] : "";
    const auto leftOut = [&without](std::string_view part) {
        // The commas around both sides make only whole names match: "statics,tips" becomes
        // ",statics,tips,", which contains ",tips,". A space after a comma would prevent the
        // match.
        return ("," + without + ",").find("," + std::string(part) + ",") != std::string::npos;
    };
    g_parts = {!leftOut("statics"), !leftOut("buttons"), !leftOut("tips"), !leftOut("swaps"),
               !leftOut("fonts")};

    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW frameType{};
    frameType.cbSize = sizeof(frameType);
    frameType.lpfnWndProc = FrameProc;
    frameType.hInstance = instance;
    frameType.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands in for a brush here when 1 is added to it.
    frameType.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    frameType.lpszClassName = L"SoakFloorFrame";
    ::RegisterClassExW(&frameType);
    // The copies keep the size, instance and cursor set above, so only what differs is changed.
    WNDCLASSEXW linkType = frameType;
    linkType.lpfnWndProc = ::DefWindowProcW;
    linkType.hbrBackground = nullptr;
    linkType.lpszClassName = LinkClass;
    ::RegisterClassExW(&linkType);
    for (const wchar_t* name : ClassNames) {
        WNDCLASSEXW childType = frameType;
        childType.lpfnWndProc = ChildProc;
        childType.hbrBackground = nullptr;
        childType.lpszClassName = name;
        ::RegisterClassExW(&childType);
    }
    HMENU menu = ::CreateMenu();
    // The identifiers serve only to tell the items apart: FrameProc handles no command of its own,
    // and the steps call Open and Close directly.
    UINT id = 1;
    for (const MenuItem& item : FrameDesign().menu) {
        ::AppendMenuW(menu, MF_STRING, id++, Wide(item.caption).c_str());
    }
    // The client window exists when this returns, since WM_CREATE is handled inside the call; Open
    // needs it.
    g_frame =
        ::CreateWindowExW(0, frameType.lpszClassName, Wide(FrameDesign().caption).c_str(),
                          WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_MAXIMIZE, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu, instance, nullptr);
    ::ShowWindow(g_frame, SW_SHOWMAXIMIZED);
    // The cycles take Welcome as already open: the full plan closes it and opens it again.
    Open(ChildKind::Welcome);
    Pump();

    const std::vector<std::function<void()>> plan = PlanOf(planName);
    StaticRemains remains;
    // Look finds what has gone by comparing with the look before, so this first one gives the
    // first step something to be compared with.
    remains.Look(g_frame);
    // One pass more than there are cycles, so that the state after the last one can be reported:
    // 1000 and 100 print 11 lines, from 0 to 1000. With 250 and 100 the last line is for cycle
    // 200.
    for (int cycle = 0; cycle <= cycles; ++cycle) {
        if (cycle % every == 0) {
            Report(cycle, remains);
        }
        if (cycle == cycles) {
            break;
        }
        // The look comes after every step and not once a cycle, because controls made and
        // destroyed between two looks would not be noticed. Pump goes first so that the step's
        // messages have been handled.
        for (const auto& step : plan) {
            step();
            Pump();
            remains.Look(g_frame);
        }
    }
    return 0;
}
