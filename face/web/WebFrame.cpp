// SPDX-License-Identifier: MIT
#include "face/web/WebFrame.h"

#include <cstring>
#include <utility>
#include <vector>

#include "board/Module1.h"
#include "face/web/Page.h"
#include "forms/Forms.h"
#include "forms/Layout.h"

namespace {

// The browser scales its CSS pixels by itself: the page lays out at the designs' own density.
const DisplayScale Scale = DisplayScale::Zoomed(Zoom());

// How many distinct pictures and texts the page keeps at most; past that it lets go of all and
// starts again.
constexpr std::size_t KeptImages = 8;
constexpr std::size_t KeptTexts = 2048;

// A picture box's sunken border, and what a button draws round its text (face.css), in CSS pixels.
constexpr int SunkenBorder = 2;
constexpr PixelSize ButtonChrome{8, 4};
// The about window's logo (logo.bmp).
constexpr PixelSize LogoSize{83, 71};

// Gives a negative PageColour value for the default and system colours, and 0xRRGGBB for a fixed
// one: red 255, green 128, blue 0 give 0xFF8000. A system colour other than WindowText becomes
// ApplicationWorkspace.
int PageColourOf(const Colour& colour) {
    switch (colour.kind) {
    case Colour::Kind::Default:
        return PageColour::Default;
    case Colour::Kind::System:
        return colour.system == SystemColour::WindowText ? PageColour::WindowText
                                                         : PageColour::ApplicationWorkspace;
    case Colour::Kind::Fixed:
        break;
    }
    return (colour.rgb.red << 16) | (colour.rgb.green << 8) | colour.rgb.blue;
}

int FlagsOf(const Font& font) {
    return (font.bold ? PageFont::Bold : 0) | (font.italic ? PageFont::Italic : 0) |
           (font.underline ? PageFont::Underline : 0);
}

// A point is 1/72 inch and a CSS pixel 1/96 inch, so 9 points are 12 pixels.
double PixelsOf(const Font& font) {
    return font.points * 96.0 / 72.0;
}

int StyleOf(WindowStyle style) {
    return static_cast<int>(style);
}

int WindowOf(ChildKind kind) {
    return static_cast<int>(kind);
}

// What the border takes from a box's width or height, both sides together: 4 pixels when sunken.
int BorderOf(const Control& control) {
    return control.sunken ? 2 * SunkenBorder : 0;
}

// Text as the page draws it, measured by the page.
const TextMeasure& PageMeasure() {
    static const TextMeasure measure{
        [](const Control& control, const Font& font, const DisplayScale& /*scale*/, std::string_view text,
           int wrapWidth) {
            int width = 0;
            int height = 0;
            tavolin_page_measure(std::string(font.face).c_str(), PixelsOf(font), FlagsOf(font),
                                 std::string(text).c_str(), wrapWidth, &width, &height);
            // The page measures the bare text; a button needs room for its frame too, so a text of
            // 40 by 16 asks for 48 by 20.
            if (control.kind == ControlKind::PushButton) {
                width += ButtonChrome.width;
                height += ButtonChrome.height;
            }
            return PixelSize{width, height};
        },
        [](const Font& font, const DisplayScale& /*scale*/, std::string_view text) {
            // A character takes at least one byte, so the text's length in bytes is room enough.
            // The page tells how many places it filled, and the rest are cut off.
            std::vector<double> advances(text.size());
            const int count = tavolin_page_advances(std::string(font.face).c_str(), PixelsOf(font),
                                                    FlagsOf(font), std::string(text).c_str(), advances.data(),
                                                    static_cast<int>(advances.size()));
            advances.resize(static_cast<std::size_t>(count));
            return advances;
        },
        [](const Control& control, const DisplayScale& /*scale*/) {
            // Only the logo brings a size of its own, 87 by 75 when sunken; an empty size is given
            // for the other controls.
            if (control.picture != Picture::Logo) {
                return PixelSize{};
            }
            return PixelSize{LogoSize.width + BorderOf(control), LogoSize.height + BorderOf(control)};
        }};
    return measure;
}

// Compared at every flip: as bytes at once, not pixel by pixel.
bool SamePicture(const BmpCorner& a, const BmpCorner& b) {
    // The cheap comparisons come first, and equal pixel counts keep memcmp within both buffers.
    // Empty pictures skip it, as their data pointer may be null.
    return a.width == b.width && a.height == b.height && a.pixels.size() == b.pixels.size() &&
           (a.pixels.empty() ||
            std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(a.pixels.front())) == 0);
}

// The control whose button stands beside a switch's button in its row, or -1.
int BesideIndex(const WindowDesign& design, const Control& control, bool toTheLeft) {
    if (control.command.kind != Command::Kind::ToggleSwitch) {
        return -1;
    }
    // A result of 0 is taken as no neighbour on that side, so the search below then matches
    // nothing and -1 is returned.
    const int next = BoardForm::SwitchBeside(control.command.switchNumber, toTheLeft);
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const Command& command = design.controls.at(i).command;
        if (next != 0 && command.kind == Command::Kind::ToggleSwitch && command.switchNumber == next) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

WebFrame::WebFrame(Module1& module, std::string folder)
    : m_module(module)
    , m_folder(std::move(folder))
    , m_services{m_system.SystemRegistry(), m_system.Launcher(), m_system.Files(), m_messages, m_shell}
    , m_lamps(
          m_folder, [](const std::string& line) { tavolin_page_log(line.c_str()); }, LampSource::From::Kept) {
    // The pictures of an earlier run are no longer known by their numbers.
    tavolin_page_forget_images();
}

// The module is only referred to and may still have m_presenter as its view, which is destroyed
// with this frame.
WebFrame::~WebFrame() {
    m_module.SetView(nullptr);
}

void WebFrame::Load() {
    ShowMenuOf(std::nullopt);
    m_rules.Do(FrameAction::Load);
}

// The index comes from the page, so it is checked against the design; a click that arrives after
// the program has ended or the window has closed is dropped.
void WebFrame::ControlActivated(ChildKind kind, std::size_t index) {
    const WindowDesign& design = DesignOf(kind);
    if (m_ended || !m_rules.IsOpen(kind) || index >= design.controls.size()) {
        return;
    }
    const Command& command = design.controls.at(index).command;
    m_commands.Run(command);
    // The presenter is looked at only after the command has run, because CloseChild and EndProgram
    // reset it. What the command changed on the board then goes to the page in one hand-over.
    if (kind == ChildKind::Board && m_presenter) {
        m_presenter->CommandRan(command);
        ShowChanges();
    }
}

// The page sends only a position, which counts in the menu last shown by ShowMenuOf; m_menuOwner
// says whose that is, the frame's own when it is empty.
void WebFrame::MenuActivated(std::size_t index) {
    const WindowDesign& design = m_menuOwner ? DesignOf(*m_menuOwner) : FrameDesign();
    if (m_ended || index >= design.menu.size()) {
        return;
    }
    m_commands.Run(design.menu.at(index).command);
}

// The window is not closed here: the rules decide what the user's click leads to, and the page's
// window goes in CloseChild.
void WebFrame::CloseBoxActivated(ChildKind kind) {
    if (!m_ended && m_rules.IsOpen(kind)) {
        m_rules.CloseByUser(kind);
    }
}

void WebFrame::ChildActivated(ChildKind kind) {
    if (!m_ended && m_rules.IsOpen(kind)) {
        m_rules.ActivatedByUser(kind);
    }
}

// Only keeps the bytes for later readings; nothing is redrawn here.
void WebFrame::LampFileFetched(bool lit, std::optional<std::vector<unsigned char>> bytes) {
    m_lamps.Keep(lit, std::move(bytes));
}

// Lays the design out with the page's own text measures, then opens the window, adds its controls
// and reports it shown. The board also gets its presenter, attached to the module before the
// reset.
void WebFrame::OpenChild(ChildKind kind) {
    const WindowDesign& design = DesignOf(kind);
    const WindowLayout layout = LayOut(design, Scale, PageMeasure());
    const int window = WindowOf(kind);
    tavolin_page_open(window, design.name.c_str(), design.caption.c_str(), StyleOf(design.style),
                      layout.placement.left, layout.placement.top, layout.placement.width,
                      layout.placement.height, layout.scrollExtent.width, layout.scrollExtent.height,
                      PageColourOf(design.background), PageColourOf(design.textColour),
                      std::string(design.font.face).c_str(), PixelsOf(design.font), FlagsOf(design.font),
                      FrameRules::UserCanClose(kind) ? std::string(CloseBoxName()).c_str() : "");
    // Tab goes through the controls in the design's tab order, which is their order in the page.
    std::vector<std::size_t> order;
    // The pointers from TabOrder point into design.controls, so the subtraction gives each
    // control's index there. That index stays the control's number for the page, whatever its
    // place in the order.
    for (const Control* stop : design.TabOrder()) {
        order.push_back(static_cast<std::size_t>(stop - design.controls.data()));
    }
    // Controls outside the tab order follow in design order; without this pass they would never
    // reach the page.
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        if (design.controls.at(i).tabIndex < 0) {
            order.push_back(i);
        }
    }
    for (const std::size_t i : order) {
        const Control& control = design.controls.at(i);
        const Font& font = control.font ? *control.font : design.font;
        const PixelRect& rect = layout.rects.at(i);
        const int keyRole =
            (control.isDefault ? PageKey::Default : 0) | (control.isCancel ? PageKey::Cancel : 0);
        tavolin_page_control(window, static_cast<int>(i), static_cast<int>(control.kind),
                             control.name.c_str(), control.text.c_str(), rect.left, rect.top, rect.width,
                             rect.height, std::string(font.face).c_str(), PixelsOf(font), FlagsOf(font),
                             PageColourOf(control.textColour), PageColourOf(control.background),
                             static_cast<int>(control.alignment), control.tabIndex >= 0 ? 1 : 0,
                             control.accessibleName.c_str(), control.accessibleDescription.c_str(),
                             control.toolTip.c_str(), keyRole, control.sunken ? 1 : 0,
                             BesideIndex(design, control, true), BesideIndex(design, control, false));
        if (control.kind == ControlKind::Picture) {
            // The picture's room is what the border leaves: a sunken box of 36 by 36 has 32 by 32
            // inside.
            const BoardPresenter::Area area{rect.width - BorderOf(control), rect.height - BorderOf(control)};
            if (kind == ChildKind::Board) {
                // Kept by control index for the presenter, which asks for these areas through
                // MeasureLamps once all the controls are placed.
                m_pictureAreas[i] = area;
            }
            switch (control.picture) {
            case Picture::DarkLamp:
            case Picture::LitLamp: {
                const BmpCorner picture =
                    LampSource::BuiltIn(control.picture == Picture::LitLamp, area.width, area.height);
                // ImageOf gives equal pictures the same number, so lamps of one state and size
                // share a single kept picture.
                tavolin_page_picture(window, static_cast<int>(i), ImageOf(picture));
                break;
            }
            case Picture::Logo:
                tavolin_page_logo(window, static_cast<int>(i));
                break;
            case Picture::None:
                break;
            }
        }
    }
    tavolin_page_shown(window);
    if (kind == ChildKind::Board) {
        // The page fetches the lamp files afresh as the board opens; a flip reads the bytes kept.
        tavolin_page_read_lamps(std::string(BoardForm::LampFileName(true)).c_str(),
                                std::string(BoardForm::LampFileName(false)).c_str());
        ControlSurface& surface = *this;
        // The order matters: the lamps are measured before anything is shown, and the presenter is
        // the module's view before ResetBoard, so that it can hear of the reset. The changes
        // queued on the way leave together in ShowChanges.
        m_presenter = std::make_unique<BoardPresenter>(surface, m_lamps, m_module.State());
        m_presenter->MeasureLamps([this](std::size_t control) { return m_pictureAreas.at(control); });
        m_module.SetView(m_presenter.get());
        m_module.ResetBoard();
        m_presenter->Show();
        ShowChanges();
    }
}

// The module lets go of the presenter before it is destroyed, so it never holds a dangling view.
// Changes still waiting are dropped, since their window is going.
void WebFrame::CloseChild(ChildKind kind) {
    if (kind == ChildKind::Board) {
        m_module.SetView(nullptr);
        m_presenter.reset();
        DropChanges();
    }
    tavolin_page_close(WindowOf(kind));
}

void WebFrame::ActivateChild(ChildKind kind) {
    tavolin_page_activate(WindowOf(kind));
}

void WebFrame::ShowMenuOf(std::optional<ChildKind> owner) {
    // Remembered because MenuActivated is given a position only and must look it up in this same
    // menu.
    m_menuOwner = owner;
    const WindowDesign& design = owner ? DesignOf(*owner) : FrameDesign();
    tavolin_page_menu(static_cast<int>(design.menu.size()));
    for (std::size_t i = 0; i < design.menu.size(); ++i) {
        const MenuItem& item = design.menu.at(i);
        tavolin_page_menu_item(static_cast<int>(i), item.name.c_str(), item.caption.c_str());
    }
}

// Sets m_ended first, which makes the page's later clicks, menu choices and activations do
// nothing. The presenter is taken down as in CloseChild, but the page ends the whole frame instead
// of one window.
void WebFrame::EndProgram() {
    m_ended = true;
    m_module.SetView(nullptr);
    m_presenter.reset();
    DropChanges();
    tavolin_page_end(AppInfo::EndedText().c_str(), AppInfo::StartAgainText().c_str());
}

// Only queues the change; the page sees it at the next ShowChanges.
void WebFrame::ShowText(std::size_t control, std::string_view text, std::string_view accessibleName) {
    AddChange(PageChange::Text, control, TextNumber(text), TextNumber(accessibleName));
}

// A picture not yet kept goes to the page at once through ImageOf; only its number waits in the
// queue.
void WebFrame::ShowPicture(std::size_t control, const BmpCorner& picture, std::string_view accessibleName) {
    AddChange(PageChange::Picture, control, ImageOf(picture), TextNumber(accessibleName));
}

void WebFrame::Announce(std::string_view text) {
    // An announcement belongs to no control and has no second value, so both places are filled
    // with 0 to keep the change four numbers long.
    AddChange(PageChange::Announce, 0, TextNumber(text), 0);
}

// A picture's number is its position in m_images, and the page is given the pixels only when no
// equal picture is kept.
int WebFrame::ImageOf(const BmpCorner& picture) {
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        const BmpCorner& kept = m_images.at(i);
        if (SamePicture(kept, picture)) {
            return static_cast<int>(i);
        }
    }
    // A ninth distinct picture empties the list on both sides and becomes number 0; both must be
    // cleared together, or a number would mean different pictures here and on the page.
    if (m_images.size() >= KeptImages) {
        m_images.clear();
        tavolin_page_forget_images();
    }
    m_images.push_back(picture);
    const int image = static_cast<int>(m_images.size() - 1);
    tavolin_page_image(image, picture.pixels.data(), picture.width, picture.height);
    return image;
}

// Gives a text the same number each time until the numbering starts again. A new text is numbered
// by its position in m_texts and added to m_newTexts, so the next hand-over carries it once.
int WebFrame::TextNumber(std::string_view text) {
    const auto known = m_textNumbers.find(text);
    if (known != m_textNumbers.end()) {
        return known->second;
    }
    const int number = static_cast<int>(m_texts.size());
    const std::string_view kept = m_texts.emplace_back(text);
    m_textNumbers.emplace(kept, number);
    // Appended in the order of the numbers, since the page counts the texts from m_firstNewText
    // on; the NUL marks where each one ends.
    m_newTexts.append(kept);
    m_newTexts.push_back('\0');
    return number;
}

void WebFrame::AddChange(int change, std::size_t control, int first, int second) {
    // These must be exactly PageChange::Numbers values, because ShowChanges divides by that to
    // count the changes.
    m_changes.insert(m_changes.end(), {change, static_cast<int>(control), first, second});
}

void WebFrame::ShowChanges() {
    if (m_changes.empty()) {
        return;
    }
    // Eight numbers in m_changes are two changes. The length of the texts includes their NULs, so
    // it is passed along rather than found from the first NUL.
    tavolin_page_changes(WindowOf(ChildKind::Board), m_changes.data(),
                         static_cast<int>(m_changes.size() / PageChange::Numbers), m_newTexts.data(),
                         static_cast<int>(m_newTexts.size()), m_firstNewText);
    m_changes.clear();
    m_newTexts.clear();
    // The numbers start again between two hand-overs, never within one.
    if (m_texts.size() >= KeptTexts) {
        // Both are emptied together: a number left in the map would refer to a text that is no
        // longer kept.
        m_textNumbers.clear();
        m_texts.clear();
    }
    // The page now knows every number below this one: after texts 0 to 11 it is 12. After a fresh
    // start it is 0, which tells the page at the next hand-over to let go of its old texts.
    m_firstNewText = static_cast<int>(m_texts.size());
}

// Brings the numbering back to what the page has received: with m_firstNewText at 10 and 13 texts
// kept, numbers 12, 11 and 10 are taken back and can be given again.
void WebFrame::DropChanges() {
    m_changes.clear();
    m_newTexts.clear();
    // Texts numbered for changes that never reached the page are not known to it.
    while (static_cast<int>(m_texts.size()) > m_firstNewText) {
        // The map entry goes first, while the text it is looked up by still exists.
        m_textNumbers.erase(m_texts.back());
        m_texts.pop_back();
    }
}
