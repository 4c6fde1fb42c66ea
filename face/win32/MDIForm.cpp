// SPDX-License-Identifier: MIT
#include "face/win32/MDIForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

#include "board/BoardView.h"
#include "board/Module1.h"
#include "face/win32/Accessibility.h"
#include "face/win32/MenuIds.h"
#include "face/win32/Pictures.h"
#include "face/win32/Resources.h"
#include "face/win32/WindowBuilder.h"
#include "info/OpenLink.h"
#include "info/SysInfoLauncher.h"
#include "platform/Services.h"

namespace {

// Runs the main window and its child windows as a Windows MDI application. Run offers each message
// to TranslateKeys before dispatching it, the window procedures find their object through
// GWLP_USERDATA, and clicks and menu commands go on to the rules, the board or the outside
// services. The rules act by calling back into MDIForm, which opens, closes and activates children
// and swaps menus. A child's object is made first, then its window, whose WM_CREATE builds the
// controls, then Load runs; on closing, the window goes before the object. Once m_ended is set,
// activations and close requests no longer reach the rules.
constexpr wchar_t FrameClass[] = L"TavolinFrame";

// Serves as the index into m_childMenus and m_children, which hold four entries each; at() throws
// for a kind beyond them.
std::size_t IndexOf(ChildKind kind) {
    return static_cast<std::size_t>(kind);
}

// The MDI client honours these styles because it is made with MDIS_ALLCHILDSTYLES. Only
// WS_OVERLAPPEDWINDOW brings WS_SYSMENU and a sizing border, so the other two styles show no close
// box and have no border to drag.
DWORD StyleOf(WindowStyle style) {
    switch (style) {
    case WindowStyle::MaximizedNoControlBox:
        return WS_CAPTION | WS_MAXIMIZE | WS_CLIPCHILDREN;
    case WindowStyle::MaximizedWithControlBox:
        return WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | WS_CLIPCHILDREN;
    case WindowStyle::FixedDialog:
        return WS_CAPTION | WS_CLIPCHILDREN;
    }
    return WS_CAPTION;
}

} // namespace

// What every child window has: its design built into controls, its colours,
// the focus it had last, and its part in the frame's rules.
class ChildWindow {
public:
    ChildWindow(MDIForm& frame, ChildKind kind)
        : m_frame(frame)
        , m_kind(kind) {}
    virtual ~ChildWindow() = default;
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;
    ChildWindow(ChildWindow&&) = delete;
    ChildWindow& operator=(ChildWindow&&) = delete;

    // The window exists and shows its controls; the user cannot act yet.
    // A screen reader hears each link as a link named by its address.
    virtual void Load() {
        for (const Control& control : DesignOf(m_kind).controls) {
            if (control.kind == ControlKind::Link) {
                SetLinkAccessible(Built().Find(control.name), control.text);
            }
        }
    }
    // Keys the window handles before the dialog keys; true when handled.
    virtual bool TranslateKeys(MSG& /*message*/) { return false; }

    // Every child handles its messages alike; what differs is in the virtual functions.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return m_built->OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_ERASEBKGND:
            m_built->PaintBackground(reinterpret_cast<HDC>(wParam));
            return 1;
        case DM_GETDEFID: {
            // Enter presses the focused push button, or else the window's default button.
            HWND focus = ::GetFocus();
            const Control* focused = focus != nullptr ? m_built->DesignOf(focus) : nullptr;
            const Control* target = focused != nullptr && focused->kind == ControlKind::PushButton
                                        ? focused
                                        : m_built->DefaultButton();
            // IsDialogMessageW reads the id from the low word and DC_HASDEFID from the high word;
            // 0 tells it that there is no default button.
            return target != nullptr ? MAKELRESULT(m_built->IdOf(target->name), DC_HASDEFID) : 0;
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            // IsDialogMessageW sends IDCANCEL for Escape, and IDOK for Enter when no default
            // button was named, so these two ids stand for the design's cancel and default
            // buttons. If the window has no such button, control is null and the message goes to
            // the default procedure.
            const Control* control = id == IDCANCEL ? m_built->CancelButton()
                                     : id == IDOK   ? m_built->DefaultButton()
                                                    : m_built->DesignOfId(id);
            if (control != nullptr && HIWORD(wParam) == BN_CLICKED) {
                // The click may close this window and free its object, so nothing after it reads a
                // member.
                OnClick(*control);
                return 0;
            }
            break;
        }
        case WM_MDIACTIVATE:
            if (reinterpret_cast<HWND>(wParam) == m_window) {
                // wParam names the child losing activation. Its focused control is noted now so
                // that FocusControl can return to it; a focus outside this child is ignored.
                HWND focus = ::GetFocus();
                if (focus != nullptr && ::IsChild(m_window, focus)) {
                    m_lastFocus = focus;
                }
            }
            // lParam names the child being activated. This runs for activations by the user and by
            // ActivateChild alike.
            if (reinterpret_cast<HWND>(lParam) == m_window) {
                m_frame.ChildActivated(m_kind);
            }
            break;
        case WM_SETFOCUS: {
            // The default handling comes first, as it may activate this child; only then does the
            // focus pass from the window to one of its controls.
            const LRESULT result = ::DefMDIChildProcW(m_window, message, wParam, lParam);
            FocusControl();
            return result;
        }
        case WM_CLOSE:
            // The close box, Ctrl+F4: the frame's rules decide; a closed window is gone on return.
            m_frame.ChildCloseRequested(m_kind);
            // DefMDIChildProcW is skipped because it would destroy the window whatever the rules
            // decided.
            return 0;
        case WM_DPICHANGED_AFTERPARENT:
            m_built->Layout(DpiOf(m_window));
            break;
        default:
            break;
        }
        return ::DefMDIChildProcW(m_window, message, wParam, lParam);
    }

    // Called during WM_CREATE, so the controls exist before CreateMDIWindowW returns to OpenChild,
    // which then tests Window() to learn whether creation got this far.
    void Created(HWND window) {
        m_window = window;
        m_built = std::make_unique<BuiltWindow>(window, DesignOf(m_kind));
    }
    [[nodiscard]] HWND Window() const { return m_window; }
    [[nodiscard]] const BuiltWindow& Built() const { return *m_built; }
    [[nodiscard]] BuiltWindow& Built() { return *m_built; }
    [[nodiscard]] ChildKind Kind() const { return m_kind; }

    void FocusControl() {
        // The remembered control may be gone by now, hence IsChild. A window without a tab stop
        // takes the focus itself.
        HWND target = m_lastFocus != nullptr && ::IsChild(m_window, m_lastFocus) ? m_lastFocus
                                                                                 : m_built->FirstTabStop();
        ::SetFocus(target != nullptr ? target : m_window);
    }

protected:
    // A click (or Enter, Escape, Space) on one of the window's controls. A link opens its address.
    virtual void OnClick(const Control& control) {
        if (control.kind == ControlKind::Link) {
            OpenLink(m_frame.Outside().shell, control.text);
        }
    }

    MDIForm& m_frame;

private:
    ChildKind m_kind;
    HWND m_window = nullptr;
    HWND m_lastFocus = nullptr;
    // Empty until Created has run, so Built() must not be called before that.
    std::unique_ptr<BuiltWindow> m_built;
};

namespace {

class WelcomeWindow final : public ChildWindow {
public:
    explicit WelcomeWindow(MDIForm& frame)
        : ChildWindow(frame, ChildKind::Welcome) {}
    static constexpr wchar_t ClassName[] = L"TavolinWelcome";
};

class BoardWindow final : public ChildWindow, public BoardView {
public:
    explicit BoardWindow(MDIForm& frame)
        : ChildWindow(frame, ChildKind::Board) {}
    // Takes this view off the board, which the frame does not own and which would otherwise keep a
    // pointer to a destroyed object.
    ~BoardWindow() override { m_frame.Board().SetView(nullptr); }
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;
    BoardWindow(BoardWindow&&) = delete;
    BoardWindow& operator=(BoardWindow&&) = delete;
    static constexpr wchar_t ClassName[] = L"TavolinBoard";

    void Load() override {
        for (int n = 1; n <= SwitchCount; ++n) {
            // Switches count from 1, so entry 0 stays unused and an index is the switch number
            // itself.
            m_switchIds.at(static_cast<std::size_t>(n)) = Built().IdOf(BoardForm::SwitchButtonName(n));
            SetAccessibleName(Built().Find(BoardForm::SwitchButtonName(n)),
                              BoardForm::SwitchAccessibleName(n, false));
            SetAccessibleName(Built().Find(BoardForm::LampName(n)), BoardForm::LampAccessibleName(n, false));
        }
        // The view is set before the reset, so that what the reset reports is shown in this
        // window.
        m_frame.Board().SetView(this);
        m_frame.Board().ResetBoard();
    }

    // Left and Right move along a row of switches.
    bool TranslateKeys(MSG& message) override {
        if (message.message != WM_KEYDOWN || (message.wParam != VK_LEFT && message.wParam != VK_RIGHT)) {
            return false;
        }
        const int n = SwitchOf(::GetDlgCtrlID(message.hwnd));
        // Control ids are told apart only within one window, so the parent is checked too before
        // the key is taken as a switch's.
        if (n == 0 || ::GetParent(message.hwnd) != Window()) {
            return false;
        }
        const int beside = BoardForm::SwitchBeside(n, message.wParam == VK_LEFT);
        if (beside != 0) {
            ::SetFocus(Built().Find(BoardForm::SwitchButtonName(beside)));
        }
        // At the end of a row beside is 0 and the focus stays, yet the key counts as handled;
        // otherwise IsDialogMessageW would move the focus by its own arrow-key rules.
        return true;
    }

    void SetSwitchCaption(int n, std::string_view text) override {
        HWND button = Built().Find(BoardForm::SwitchButtonName(n));
        RepaintLater(button, [button, &text] { ::SetWindowTextW(button, Widen(text).c_str()); });
    }

    void SetLamp(int n, bool lit) override {
        const std::string lamp = BoardForm::LampName(n);
        const std::pair<int, int> area = Built().PictureArea(lamp);
        const BmpCorner corner = m_frame.Lamps().Read(lit, area.first, area.second);
        RepaintLater(Built().Find(lamp), [&] {
            Built().SetPicture(lamp,
                               BoxBitmap(corner, area.first, area.second, Built().PictureBackground(lamp)));
        });
        // The lit state is part of both names, the switch's and the lamp's, so both are renewed; a
        // screen reader would otherwise announce the old state.
        SetAccessibleName(Built().Find(BoardForm::SwitchButtonName(n)),
                          BoardForm::SwitchAccessibleName(n, lit));
        SetAccessibleName(Built().Find(lamp), BoardForm::LampAccessibleName(n, lit));
    }

    void SetReadoutText(Readout readout, std::string_view text) override {
        ::SetWindowTextW(Built().Find(BoardForm::ReadoutName(readout)), Widen(text).c_str());
    }

protected:
    void OnClick(const Control& control) override {
        if (control.name == BoardForm::ClearButtonName) {
            m_frame.Board().ClearBoard();
            return;
        }
        const int n = SwitchOf(Built().IdOf(control.name));
        if (n != 0) {
            m_frame.Board().ToggleSwitch(n);
        }
    }

private:
    // Changes a control without the immediate repaint that some controls make: the window
    // paints it with everything else the click changed once the click has been handled.
    template <class Change> static void RepaintLater(HWND control, const Change& change) {
        ::SendMessageW(control, WM_SETREDRAW, FALSE, 0);
        // The change runs at once, so a lambda may capture locals by reference. What it alters
        // while redraw is off is not marked for painting, which is why the whole control is
        // invalidated afterwards.
        change();
        ::SendMessageW(control, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(control, nullptr, TRUE);
    }

    [[nodiscard]] int SwitchOf(int id) const {
        // The search starts past the unused entry 0; an id found at index 2 means switch 2.
        // Entries are 0 until Load fills them, and GetDlgCtrlID gives 0 on failure, so id 0 is
        // refused rather than taken for switch 1.
        const auto found = std::find(m_switchIds.begin() + 1, m_switchIds.end(), id);
        return found == m_switchIds.end() || id == 0 ? 0 : static_cast<int>(found - m_switchIds.begin());
    }

    std::array<int, SwitchCount + 1> m_switchIds{};
};

class HelpWindow final : public ChildWindow {
public:
    explicit HelpWindow(MDIForm& frame)
        : ChildWindow(frame, ChildKind::Help) {}
    static constexpr wchar_t ClassName[] = L"TavolinHelp";
};

class AboutWindow final : public ChildWindow {
public:
    explicit AboutWindow(MDIForm& frame)
        : ChildWindow(frame, ChildKind::About) {}
    static constexpr wchar_t ClassName[] = L"TavolinAbout";

protected:
    void OnClick(const Control& control) override {
        if (control.kind == ControlKind::Link) {
            ChildWindow::OnClick(control);
        } else if (control.name == "cmdSysInfo") {
            const Services& outside = m_frame.Outside();
            SysInfoLauncher(outside.registry, outside.launcher, outside.files, outside.messages)
                .StartSysInfo();
        } else if (control.name == "cmdOK") {
            // Closes this window: nothing of it may be touched after this.
            m_frame.AboutOk();
        }
    }
};

// One window procedure per kind of child; each reaches its window's state through GWLP_USERDATA.
template <class Window> LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // For an MDI child lpCreateParams points to the MDICREATESTRUCTW, whose lParam is the
        // object that OpenChild passed to CreateMDIWindowW.
        const auto* mdi = static_cast<const MDICREATESTRUCTW*>(create->lpCreateParams);
        // OpenChild passed a ChildWindow*, and this cast adjusts no address: ChildWindow has to
        // stay the first base of the classes used here.
        self = reinterpret_cast<Window*>(mdi->lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->Created(window);
    } else if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    // Before WM_CREATE there is no object to ask. WM_CREATE and WM_NCDESTROY get the default
    // handling once the pointer is stored or cleared, and nothing after WM_NCDESTROY reaches the
    // object.
    if (self == nullptr || message == WM_CREATE || message == WM_NCDESTROY) {
        return ::DefMDIChildProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

template <class Window> void RegisterChildClass() {
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // A class name can be registered only once in a process, so a second frame reuses what the
    // first registered.
    if (::GetClassInfoExW(instance, Window::ClassName, &type) != 0) {
        return;
    }
    type.cbSize = sizeof(type);
    type.lpfnWndProc = ChildProc<Window>;
    type.hInstance = instance;
    type.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    type.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDI_TAVOLIN));
    // No background brush is set, since ChildWindow::HandleMessage paints the background on
    // WM_ERASEBKGND.
    type.lpszClassName = Window::ClassName;
    ::RegisterClassExW(&type);
}

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* frame = reinterpret_cast<MDIForm*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // CreateWindowExW sends messages before the constructor has its result in m_frame. Until
    // Handle() matches, HandleMessage would work with a null frame and client, so these messages
    // go to the default procedure.
    if (frame == nullptr || frame->Handle() != window) {
        return ::DefFrameProcW(window, nullptr, message, wParam, lParam);
    }
    return frame->HandleMessage(message, wParam, lParam);
}

// Numbers the items in their designed order: with firstId 200, three items get 200, 201 and 202.
// The returned owner destroys the menu, so a window must let go of it first.
OwnedMenu MenuOf(const WindowDesign& design, int firstId) {
    OwnedMenu menu(::CreateMenu());
    int id = firstId;
    for (const MenuItem& item : design.menu) {
        ::AppendMenuW(menu.get(), MF_STRING, static_cast<UINT_PTR>(id++), Widen(item.caption).c_str());
    }
    return menu;
}

} // namespace

MDIForm::MDIForm(Module1& board, const Services& services, LampFiles& lamps)
    : m_board(board)
    , m_services(services)
    , m_lamps(lamps)
    , m_rules(*this) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW frameClass{};
    frameClass.cbSize = sizeof(frameClass);
    if (::GetClassInfoExW(instance, FrameClass, &frameClass) == 0) {
        frameClass.cbSize = sizeof(frameClass);
        frameClass.lpfnWndProc = FrameWindowProc;
        frameClass.hInstance = instance;
        frameClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        frameClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDI_TAVOLIN));
        // A class takes a system colour as its index plus one, which keeps index 0 apart from no
        // brush.
        frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        frameClass.lpszClassName = FrameClass;
        ::RegisterClassExW(&frameClass);
    }
    RegisterChildClass<WelcomeWindow>();
    RegisterChildClass<BoardWindow>();
    RegisterChildClass<HelpWindow>();
    RegisterChildClass<AboutWindow>();

    const WindowDesign& design = FrameDesign();
    m_frameMenu = MenuOf(design, FrameMenuFirstId);
    for (const ChildKind kind : AllChildKinds) {
        if (FrameRules::HasOwnMenu(kind)) {
            // The child menus all start at the same number, so an id alone does not tell whose
            // item it is; OnMenuCommand also asks for the menu's owner.
            m_childMenus.at(IndexOf(kind)) = MenuOf(DesignOf(kind), ChildMenuFirstId);
        }
    }
    const int dpi = DpiOf(nullptr);
    m_frame = ::CreateWindowExW(
        0, FrameClass, Widen(design.caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
        CW_USEDEFAULT, TwipsToPixels(design.placement.width, dpi),
        TwipsToPixels(design.placement.height, dpi), nullptr, m_frameMenu.get(), instance, this);
    CLIENTCREATESTRUCT client{};
    // MDI numbers the child windows upward from here, and DefFrameProcW takes a command in that
    // range as the choice of a child. The number lies far above the menu ids, which HandleMessage
    // accepts from 100 to 299.
    client.idFirstChild = 50000;
    RECT area{};
    ::GetClientRect(m_frame, &area);
    m_client = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                 WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | MDIS_ALLCHILDSTYLES, 0, 0,
                                 area.right, area.bottom, m_frame, nullptr, instance, &client);
    // Comes last, since the rules open the first window through OpenChild, which needs m_client
    // and the registered classes.
    m_rules.Do(FrameAction::Load);
}

// m_ended is set first, because destroying one child can activate another, and that must not reach
// the rules. The menu is taken off before DestroyWindow, which would destroy an attached menu that
// its OwnedMenu frees as well. The child objects outlive their windows, as m_children is destroyed
// only after this body.
MDIForm::~MDIForm() {
    m_ended = true;
    for (const ChildKind kind : AllChildKinds) {
        if (Child(kind) != nullptr) {
            ::SendMessageW(m_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(Child(kind)), 0);
        }
    }
    ::SetMenu(m_frame, nullptr);
    ::DestroyWindow(m_frame);
}

void MDIForm::ShowMaximized() {
    ::ShowWindow(m_frame, SW_SHOWMAXIMIZED);
    ::UpdateWindow(m_frame);
}

int MDIForm::Run() {
    MSG message{};
    while (!m_ended) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        // 0 means WM_QUIT and -1 an error; both end the loop, where a plain test for nonzero would
        // go on after an error.
        if (got <= 0) {
            break;
        }
        if (!TranslateKeys(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return 0;
}

bool MDIForm::TranslateKeys(tagMSG& message) {
    if (m_ended) {
        // Once the program has ended, the message counts as handled so that Run does not dispatch
        // it.
        return true;
    }
    if (::TranslateMDISysAccel(m_client, &message) != 0) {
        return true;
    }
    auto* active = reinterpret_cast<HWND>(::SendMessageW(m_client, WM_MDIGETACTIVE, 0, 0));
    const auto child = std::find_if(m_children.begin(), m_children.end(), [active](const auto& c) {
        return c && active != nullptr && c->Window() == active;
    });
    if (child == m_children.end()) {
        return false;
    }
    if ((*child)->TranslateKeys(message)) {
        return true;
    }
    // IsDialogMessageW also serves windows that are not dialogs; it sends the child DM_GETDEFID
    // and WM_COMMAND, which ChildWindow::HandleMessage answers.
    return ::IsDialogMessageW(active, &message) != 0;
}

HWND__* MDIForm::Child(ChildKind kind) const {
    const auto& child = m_children.at(IndexOf(kind));
    return child ? child->Window() : nullptr;
}

HWND__* MDIForm::ControlOf(ChildKind kind, std::string_view name) const {
    const auto& child = m_children.at(IndexOf(kind));
    return child ? child->Built().Find(name) : nullptr;
}

void MDIForm::OpenChild(ChildKind kind) {
    std::unique_ptr<ChildWindow> child;
    const wchar_t* className = nullptr;
    switch (kind) {
    case ChildKind::Welcome:
        child = std::make_unique<WelcomeWindow>(*this);
        className = WelcomeWindow::ClassName;
        break;
    case ChildKind::Board:
        child = std::make_unique<BoardWindow>(*this);
        className = BoardWindow::ClassName;
        break;
    case ChildKind::Help:
        child = std::make_unique<HelpWindow>(*this);
        className = HelpWindow::ClassName;
        break;
    case ChildKind::About:
        child = std::make_unique<AboutWindow>(*this);
        className = AboutWindow::ClassName;
        break;
    }
    const WindowDesign& design = DesignOf(kind);
    const int dpi = DpiOf(m_client);
    // Only a fixed window uses its designed place and size; the others open maximized and leave
    // their restored size to Windows.
    const bool fixed = design.style == WindowStyle::FixedDialog;
    ChildWindow* opening = child.get();
    // Stored before the window is made: creating it sends messages that can lead through
    // ChildActivated to the rules and back here, where the child is looked up in m_children.
    m_children.at(IndexOf(kind)) = std::move(child);
    ::CreateMDIWindowW(className, Widen(design.caption).c_str(), StyleOf(design.style) | WS_VISIBLE,
                       fixed ? TwipsToPixels(design.placement.left, dpi) : CW_USEDEFAULT,
                       fixed ? TwipsToPixels(design.placement.top, dpi) : CW_USEDEFAULT,
                       fixed ? TwipsToPixels(design.placement.width, dpi) : CW_USEDEFAULT,
                       fixed ? TwipsToPixels(design.placement.height, dpi) : CW_USEDEFAULT, m_client,
                       ::GetModuleHandleW(nullptr), reinterpret_cast<LPARAM>(opening));
    // Created never ran, so there is no window; the object is dropped and the kind counts as
    // closed again.
    if (opening->Window() == nullptr) {
        m_children.at(IndexOf(kind)).reset();
        return;
    }
    opening->Load();
    opening->FocusControl();
}

// Does nothing for a child that is not open. The window is destroyed while its object can still
// answer the messages this causes, and only then is the object freed.
void MDIForm::CloseChild(ChildKind kind) {
    auto& child = m_children.at(IndexOf(kind));
    if (!child) {
        return;
    }
    ::SendMessageW(m_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child->Window()), 0);
    child.reset();
    RefreshCaption();
}

void MDIForm::RefreshCaption() {
    // DefFrameProc adds the caption of a maximized child in front to the frame's own.
    ::SetWindowTextW(m_frame, Widen(FrameDesign().caption).c_str());
}

// The activation also comes back through ChildActivated, as WM_MDIACTIVATE does not say who asked
// for it. The focus is set explicitly because a child that was already active gets no such
// message.
void MDIForm::ActivateChild(ChildKind kind) {
    auto& child = m_children.at(IndexOf(kind));
    if (!child) {
        return;
    }
    ::SendMessageW(m_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->Window()), 0);
    child->FocusControl();
    RefreshCaption();
}

// Without an owner, or for a kind that has no menu of its own, the frame's menu is shown.
// WM_MDISETMENU does not destroy the menu it replaces, so the menus can be swapped back and forth.
// The bar changes on screen only with DrawMenuBar.
void MDIForm::ShowMenuOf(std::optional<ChildKind> owner) {
    HMENU menu = owner && m_childMenus.at(IndexOf(*owner)) ? m_childMenus.at(IndexOf(*owner)).get()
                                                           : m_frameMenu.get();
    ::SendMessageW(m_client, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu), 0);
    ::DrawMenuBar(m_frame);
}

// The flag stops Run before it waits for another message; the quit message also ends a message
// loop that does not look at the flag.
void MDIForm::EndProgram() {
    m_ended = true;
    ::PostQuitMessage(0);
}

void MDIForm::ChildActivated(ChildKind kind) {
    if (!m_ended) {
        m_rules.ActivatedByUser(kind);
    }
}

bool MDIForm::ChildCloseRequested(ChildKind kind) {
    return !m_ended && m_rules.CloseByUser(kind);
}

void MDIForm::AboutOk() {
    m_rules.Do(FrameAction::AboutOk);
}

void MDIForm::OnMenuCommand(int id) {
    // The owner matters for ids from 200 on, which several child menus may share. An id that
    // matches no branch is ignored.
    const std::optional<ChildKind> owner = m_rules.MenuOwner();
    if (owner == ChildKind::Help && id == MenuCommandId(ChildKind::Help, "mnuExit")) {
        m_rules.Do(FrameAction::HelpExit);
    } else if (id == MenuCommandId(std::nullopt, "mnuStart")) {
        m_rules.Do(FrameAction::Start);
    } else if (id == MenuCommandId(std::nullopt, "mnuHelp")) {
        m_rules.Do(FrameAction::Help);
    } else if (id == MenuCommandId(std::nullopt, "mnuAbout")) {
        m_rules.Do(FrameAction::About);
    } else if (id == MenuCommandId(std::nullopt, "mnuExit")) {
        m_rules.Do(FrameAction::Exit);
    }
}

std::intptr_t MDIForm::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
    case WM_COMMAND:
        // lParam is 0 for a menu item and a window handle for a control. The range ends before
        // 300: 201 is handled here, while 50000 goes on to DefFrameProcW.
        if (lParam == 0 && LOWORD(wParam) >= FrameMenuFirstId && LOWORD(wParam) < ChildMenuFirstId + 100) {
            OnMenuCommand(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_CLOSE:
        // The frame's close box ends the program, as Exit does.
        m_rules.Do(FrameAction::Exit);
        return 0;
    case WM_DPICHANGED: {
        // Windows suggests a rectangle that suits the new resolution. The children lay out their
        // controls again on WM_DPICHANGED_AFTERPARENT.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(m_frame, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        break;
    }
    // DefFrameProcW needs the client window to resize it with the frame and to pass commands on to
    // the active child.
    return ::DefFrameProcW(m_frame, m_client, message, wParam, lParam);
}
