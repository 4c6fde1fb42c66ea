// SPDX-License-Identifier: MIT
#include "forms/Forms.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>

#include "board/BoardState.h"
#include "board/Module1.h"
#include "forms/Language.h"
#include "forms/MakerInfo.h"

const Control& WindowDesign::ControlNamed(std::string_view controlName) const {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [controlName](const Control& c) { return c.name == controlName; });
    if (found == controls.end()) {
        throw std::out_of_range("the window " + name + " has no control " + std::string(controlName));
    }
    return *found;
}

std::vector<const Control*> WindowDesign::TabOrder() const {
    std::vector<const Control*> stops;
    for (const Control& c : controls) {
        if (c.tabIndex >= 0) {
            stops.push_back(&c);
        }
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    return stops;
}

const Control* WindowDesign::DefaultButton() const {
    const auto found =
        std::find_if(controls.begin(), controls.end(), [](const Control& c) { return c.isDefault; });
    return found == controls.end() ? nullptr : &*found;
}

const Control* WindowDesign::CancelButton() const {
    const auto found =
        std::find_if(controls.begin(), controls.end(), [](const Control& c) { return c.isCancel; });
    return found == controls.end() ? nullptr : &*found;
}

namespace {

constexpr std::string_view SansFace = "MS Sans Serif";
constexpr std::string_view SerifFace = "Times New Roman";
constexpr Colour Black = Colour::Fixed(0, 0, 0);
constexpr Colour White = Colour::Fixed(255, 255, 255);
constexpr Colour LinkBlue = Colour::Fixed(0, 0, 255);

Control MakeLabel(std::string name, std::string text, TwipsRect rect) {
    Control label;
    label.name = std::move(name);
    label.kind = ControlKind::Label;
    label.text = std::move(text);
    label.rect = rect;
    return label;
}

Control MakeButton(std::string name, std::string text, TwipsRect rect, int tabIndex) {
    Control button = MakeLabel(std::move(name), std::move(text), rect);
    button.kind = ControlKind::PushButton;
    button.tabIndex = tabIndex;
    return button;
}

// A label made a web link as its window loads: blue, underlined, as large as its text.
Control MakeLink(std::string address, TwipsRect rect, Font windowFont, int tabIndex) {
    Control link = MakeLabel("lblLink", address, rect);
    link.kind = ControlKind::Link;
    link.textColour = LinkBlue;
    windowFont.underline = true;
    link.font = windowFont;
    link.autoSize = true;
    link.tabIndex = tabIndex;
    link.accessibleName = address;
    link.command = Command::Link(std::move(address));
    return link;
}

std::string Maker(const char* text) {
    return text;
}

// The designs' texts in one language. The maker's texts, the program's name,
// addresses and numbers are not translated.
class Words {
public:
    explicit Words(std::string_view language)
        : m_language(language) {}

    [[nodiscard]] std::string operator()(std::string_view message, std::string_view context = {}) const {
        return std::string(TranslateTo(m_language, message, context));
    }
    [[nodiscard]] std::string Fill(std::string_view message,
                                   std::initializer_list<std::string_view> arguments) const {
        return FillPlaceholders(TranslateTo(m_language, message), arguments);
    }
    [[nodiscard]] std::string_view Language() const { return m_language; }

private:
    std::string_view m_language;
};

// Keeps what is built for a language for the rest of the run: one per language slot.
template <class Thing, class Build> const Thing& OncePerLanguage(std::string_view language, Build build) {
    static std::map<std::size_t, Thing> built;
    const std::size_t slot = LanguageSlot(language);
    const auto found = built.find(slot);
    if (found != built.end()) {
        return found->second;
    }
    return built.emplace(slot, build(slot == 0 ? EnglishLanguage : CatalogueLanguages()[slot - 1]))
        .first->second;
}

WindowDesign BuildFrame(const Words& tr) {
    WindowDesign frame;
    frame.translated = tr.Language() != EnglishLanguage;
    frame.name = "MDIForm";
    frame.caption = tr("Binary Numbers");
    frame.placement = {165, 1155, 4680, 3195};
    frame.background = Colour::System(SystemColour::ApplicationWorkspace);
    frame.font = {SansFace, 8, false, false, false};
    frame.menu = {{"mnuStart", tr("Start"), Command::Frame(FrameAction::Start)},
                  {"mnuHelp", tr("Help"), Command::Frame(FrameAction::Help)},
                  {"mnuAbout", tr("About"), Command::Frame(FrameAction::About)},
                  {"mnuExit", tr("Exit", "frame menu"), Command::Frame(FrameAction::Exit)}};
    return frame;
}

WindowDesign BuildWelcome(const Words& tr) {
    WindowDesign welcome;
    welcome.translated = tr.Language() != EnglishLanguage;
    welcome.name = "frmWelcome";
    welcome.caption = tr("Welcome");
    welcome.placement = {1080, 1485, 10770, 8310};
    welcome.style = WindowStyle::MaximizedNoControlBox;
    welcome.background = Colour::Fixed(192, 255, 255);
    welcome.textColour = Colour::System(SystemColour::WindowText);
    welcome.font = {SerifFace, 20.25, true, false, false};

    const auto add = [&welcome](const char* name, std::string text, TwipsRect rect, double points,
                                bool windowTextColour) {
        Control label = MakeLabel(name, std::move(text), rect);
        label.font = Font{SerifFace, points, true, true, false};
        if (windowTextColour) {
            label.textColour = Colour::System(SystemColour::WindowText);
        }
        welcome.controls.push_back(std::move(label));
    };
    add("Label3", MakerInfo::ApplicationTitle, {758, 1920, 9255, 1215}, 48, true);
    add("Label5",
        tr.Fill("Version {1}",
                {std::to_string(MakerInfo::VersionMajor) + "." + std::to_string(MakerInfo::VersionMinor)}),
        {4238, 3720, 2295, 495}, 22.5, true);
    add("Label4", Maker(MakerInfo::Notice), {3218, 5640, 4335, 495}, 14.25, true);
    add("Label1", Maker(MakerInfo::Credit), {3600, 7080, 3735, 495}, 14.25, false);
    return welcome;
}

WindowDesign BuildBoard(const Words& tr) {
    const BoardForm::Phrases& phrases = BoardForm::PhrasesOf(tr.Language());
    WindowDesign board;
    board.translated = tr.Language() != EnglishLanguage;
    board.name = "frmlights";
    board.caption = tr("Binary Number System");
    board.placement = {60, 345, 10365, 9720};
    board.style = WindowStyle::MaximizedNoControlBox;
    board.font = {SansFace, 8.25, false, false, false};
    board.frameHoldsWhole = true;

    // Two rows of 16: switch 1 at the right of the bottom row, switch 17 at the
    // right of the top row, each lamp with its button directly below it.
    constexpr int LampSize = 375;
    for (int n = 1; n <= SwitchCount; ++n) {
        const bool bottomRow = n <= 16;
        const int left = 9960 - 480 * (bottomRow ? n - 1 : n - 17);
        const std::string weight = phrases.WeightText(n);
        const std::string spokenWeight = phrases.SpokenWeightText(n);

        Control lamp;
        lamp.name = BoardForm::LampName(n);
        lamp.kind = ControlKind::Picture;
        lamp.rect = {left, bottomRow ? 2160 : 600, LampSize, LampSize};
        lamp.sunken = true;
        lamp.picture = Picture::DarkLamp;
        lamp.toolTip = weight;
        lamp.accessibleName = phrases.LampAccessibleName(n, false);
        lamp.accessibleDescription = spokenWeight;
        board.controls.push_back(std::move(lamp));

        Control button =
            MakeButton(BoardForm::SwitchButtonName(n), "",
                       {left, bottomRow ? 2640 : 1080, n == 22 ? 435 : LampSize, LampSize}, n - 1);
        button.toolTip = weight;
        button.accessibleName = phrases.SwitchAccessibleName(n, false);
        button.accessibleDescription = spokenWeight;
        button.command = Command::Toggle(n);
        button.otherTexts = {std::string(phrases.BoardText(SwitchOnCaption)),
                             std::string(phrases.BoardText(SwitchOffCaption))};
        board.controls.push_back(std::move(button));
    }
    board.controls.push_back(MakeButton(std::string(BoardForm::ClearButtonName), tr("Clear"),
                                        {480, 2520, 1455, 435}, SwitchCount));
    board.controls.back().command = Command::Clear();

    const Font caption{SansFace, 13.5, true, false, false};
    const Font readout{SansFace, 18, true, false, false};
    const auto add = [&board](const char* name, std::string text, TwipsRect rect, std::optional<Font> font) {
        Control label = MakeLabel(name, std::move(text), rect);
        label.font = font;
        board.controls.push_back(std::move(label));
    };
    const auto addReadout = [&board, &readout, &tr](Readout which, TwipsRect rect, const char* description) {
        Control label = MakeLabel(std::string(BoardForm::ReadoutName(which)),
                                  std::string(ReadoutTextsOf(which).opening), rect);
        label.font = readout;
        label.accessibleDescription = tr(description);
        board.controls.push_back(std::move(label));
    };
    add("Label13", "32", {2760, 240, 375, 255}, std::nullopt);
    add("Label11", "24", {6600, 240, 375, 255}, std::nullopt);
    add("Label10", "16", {2760, 1800, 495, 255}, std::nullopt);
    add("Label12", "8", {6600, 1800, 255, 255}, std::nullopt);
    // The weights over the binary readout, each over the digit of its switch
    // (switch 32's digit is the readout's first).
    const auto addDigitMark = [&board, &add](const char* name, int n, TwipsRect rect) {
        add(name, std::to_string(n), rect, std::nullopt);
        board.controls.back().markOver =
            MarkOver{std::string(BoardForm::ReadoutName(Readout::Binary)), SwitchCount - n};
    };
    addDigitMark("Label5", 32, {3840, 3840, 615, 255});
    addDigitMark("Label4", 24, {5520, 3840, 495, 255});
    addDigitMark("Label3", 16, {7200, 3840, 495, 255});
    addDigitMark("Label2", 8, {8880, 3840, 255, 255});
    add("Label6", tr("Binary Value :"), {360, 4080, 2055, 495}, caption);
    addReadout(Readout::Binary, {3840, 4080, 7335, 375}, "Binary value");
    add("Label7", tr("Decimal  Value:"), {360, 5040, 2295, 495}, caption);
    addReadout(Readout::Decimal, {3720, 5040, 6495, 495}, "Decimal value");
    add("Label9", tr("Hexadecimal Value:"), {360, 5880, 3255, 495}, caption);
    addReadout(Readout::Hexadecimal, {3840, 5880, 6615, 495}, "Hexadecimal value");
    add("Label16", tr("Octal Value:"), {360, 6600, 2895, 615}, caption);
    addReadout(Readout::Octal, {3840, 6720, 6495, 1095}, "Octal value");
    return board;
}

WindowDesign BuildHelp(const Words& tr) {
    WindowDesign help;
    help.translated = tr.Language() != EnglishLanguage;
    help.name = "frmHelp1";
    help.caption = tr("Help 1 -- General Information");
    help.placement = {60, 345, 4680, 5370};
    help.style = WindowStyle::MaximizedWithControlBox;
    help.background = White;
    help.font = {SansFace, 12, true, false, false};
    help.menu = {{"mnuExit", tr("Exit", "help window menu"), Command::Frame(FrameAction::HelpExit)}};

    Font contact = help.font;
    contact.italic = true;
    const auto add = [&help](const char* name, std::string text, TwipsRect rect, std::optional<Font> font) {
        Control label = MakeLabel(name, std::move(text), rect);
        label.font = font;
        help.controls.push_back(std::move(label));
    };
    add("Label1", tr("1. This is  FREEWARE and may  be shared freely."), {720, 360, 8775, 495}, std::nullopt);
    add("Label2", tr("2. Enjoy learning the Binary number system."), {720, 960, 6855, 615}, std::nullopt);
    add("Label3", tr("3. Other software is available at:  "), {720, 1800, 4215, 375}, std::nullopt);
    help.controls.push_back(MakeLink(HelpForm::LinkAddress(), {5040, 1800, 4575, 375}, help.font, 0));
    add("Label4", tr.Fill("4. This program was designed by {1}.", {MakerInfo::Name}), {720, 2280, 8055, 375},
        std::nullopt);
    add("Label10",
        tr("5. This program shows how the ON - OFF switches of a computer form Binary Numbers. It also shows "
           "the "
           "relationship between Binary Numbers, Decmial Numbers, Hexadecimal Numbers and Octal numbers."),
        {720, 3000, 8175, 975}, std::nullopt);
    add("Label5", tr("6. Direct all questions to:"), {720, 4440, 5415, 255}, std::nullopt);
    add("Label6", Maker(MakerInfo::Name), {2040, 5040, 4215, 255}, contact);
    add("Label7", Maker(MakerInfo::Street), {2040, 5400, 3015, 495}, contact);
    add("Label8", Maker(MakerInfo::City), {2040, 5760, 1575, 375}, contact);
    add("Label9", Maker(MakerInfo::Phone), {2040, 6120, 1935, 375}, contact);
    return help;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

WindowDesign BuildAbout(const Words& tr) {
    const std::string title = MakerInfo::ApplicationTitle;
    WindowDesign about;
    about.translated = tr.Language() != EnglishLanguage;
    about.name = "frmAbout";
    about.caption = tr.Fill("About {1}", {title});
    about.placement = {45, 330, 5865, 4125};
    about.style = WindowStyle::FixedDialog;
    about.font = {SansFace, 8, false, false, false};

    Control icon;
    icon.name = "picIcon";
    icon.kind = ControlKind::Picture;
    icon.rect = {120, 240, 1305, 1125};
    icon.background = Colour::Fixed(192, 192, 192);
    icon.autoSize = true;
    icon.sunken = true;
    icon.picture = Picture::Logo;
    about.controls.push_back(std::move(icon));

    const auto addBlack = [&about](const char* name, std::string text, TwipsRect rect) -> Control& {
        Control label = MakeLabel(name, std::move(text), rect);
        label.textColour = Black;
        return about.controls.emplace_back(std::move(label));
    };
    addBlack("lblTitle", title, {1650, 240, 3135, 480}).font = Font{SansFace, 12, true, false, false};
    about.controls.push_back(
        MakeLabel("lblVersion", tr.Fill("Version {1}", {AppInfo::VersionText()}), {1650, 780, 4095, 225}));
    const std::string lineBreak = "\r\n";
    addBlack("lblDescription",
             Maker(MakerInfo::Notice) + lineBreak + lineBreak + Upper(MakerInfo::Name) + lineBreak +
                 Maker(MakerInfo::Street) + lineBreak + Maker(MakerInfo::City),
             {1650, 1125, 2895, 1050});
    about.controls.push_back(MakeLink(MakerInfo::HomePage, {1560, 2400, 3135, 255}, about.font, 2));

    // The etched separator: a white line two pixels wide, and a grey one over its upper half.
    // Controls stand in the order they are drawn, the last on top.
    Control white;
    white.name = "Line1(0)";
    white.kind = ControlKind::Line;
    white.rect = {240, 2760, 5657 - 240, 0};
    white.textColour = White;
    white.lineWidth = 2;
    about.controls.push_back(std::move(white));
    Control grey;
    grey.name = "Line1(1)";
    grey.kind = ControlKind::Line;
    grey.rect = {225, 2760, 5657 - 225, 0};
    grey.textColour = Colour::Fixed(128, 128, 128);
    about.controls.push_back(std::move(grey));

    Control& ok = about.controls.emplace_back(MakeButton("cmdOK", tr("OK"), {4245, 2880, 1467, 345}, 0));
    ok.isDefault = true;
    ok.isCancel = true;
    ok.command = Command::Frame(FrameAction::AboutOk);
    addBlack("lblDisclaimer", Maker(MakerInfo::LegalNotice), {255, 2880, 3870, 825});
    about.controls.push_back(MakeButton("cmdSysInfo", tr("&System Info..."), {4260, 3315, 1452, 345}, 1));
    about.controls.back().command = Command::SysInfo();
    return about;
}

} // namespace

const WindowDesign& FrameDesign() {
    return FrameDesign(CurrentLanguage());
}

const WindowDesign& FrameDesign(std::string_view language) {
    return OncePerLanguage<WindowDesign>(language,
                                         [](std::string_view code) { return BuildFrame(Words(code)); });
}

const WindowDesign& DesignOf(ChildKind kind) {
    return DesignOf(kind, CurrentLanguage());
}

const WindowDesign& DesignOf(ChildKind kind, std::string_view language) {
    using Designs = std::array<WindowDesign, AllChildKinds.size()>;
    const auto& designs = OncePerLanguage<Designs>(language, [](std::string_view code) {
        const Words tr(code);
        return Designs{BuildWelcome(tr), BuildBoard(tr), BuildHelp(tr), BuildAbout(tr)};
    });
    return designs.at(static_cast<std::size_t>(kind));
}

TwipsRect ContentArea(const WindowDesign& design) {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool first = true;
    for (const Control& control : design.controls) {
        const TwipsRect& r = control.rect;
        const int height = control.kind == ControlKind::Line ? std::max(r.height, 15) : r.height;
        left = first ? r.left : std::min(left, r.left);
        top = first ? r.top : std::min(top, r.top);
        right = std::max(right, r.left + r.width);
        bottom = std::max(bottom, r.top + height);
        first = false;
    }
    return {0, 0, right + left, bottom + top};
}

ChildKind ChildKindNamed(std::string_view name) {
    for (const ChildKind kind : AllChildKinds) {
        if (DesignOf(kind, EnglishLanguage).name == name) {
            return kind;
        }
    }
    throw std::out_of_range("no child window is named " + std::string(name));
}

std::string_view LinkActionDescription() {
    return Translate("Opens the address in the web browser");
}

std::string_view AppInfo::Title() {
    return MakerInfo::ApplicationTitle;
}

std::string AppInfo::VersionText() {
    return std::to_string(MakerInfo::VersionMajor) + "." + std::to_string(MakerInfo::VersionMinor) + "." +
           std::to_string(MakerInfo::VersionRevision);
}

std::string AppInfo::UsageText() {
    return FillPlaceholders(
        Translate("Usage: {1} [--help] [--version]\n"
                  "Shows a board of 32 lamps, one for each bit of a whole number, and the number they form\n"
                  "in binary, decimal, hexadecimal and octal.\n"
                  "\n"
                  "  --help     show this text and end\n"
                  "  --version  show the program's version and end\n"),
        {ProgramName});
}

std::string AppInfo::UnexpectedArgumentText(std::string_view argument) {
    return FillPlaceholders(Translate("unexpected argument '{1}'"), {argument});
}

std::string AppInfo::TryHelpText() {
    return FillPlaceholders(Translate("Try '{1} --help'."), {ProgramName});
}

std::string AppInfo::EndedText() {
    return FillPlaceholders(Translate("{1} has ended."), {Title()});
}

std::string AppInfo::StartAgainText() {
    return FillPlaceholders(Translate("Start {1} again"), {Title()});
}

std::string BoardForm::SwitchButtonName(int n) {
    return "Command" + std::to_string(n);
}

std::string BoardForm::LampName(int n) {
    return "Picture" + std::to_string(n);
}

std::string_view BoardForm::ReadoutName(Readout readout) {
    static constexpr std::array<std::string_view, 4> Names{"Label1", "Label8", "Label14", "Label15"};
    return Names.at(static_cast<std::size_t>(readout));
}

std::string_view BoardForm::LampFileName(bool lit) {
    return lit ? "red.bmp" : "black.bmp";
}

BoardForm::Phrases::Phrases(std::string_view language)
    : m_on(TranslateTo(language, SwitchOnCaption))
    , m_off(TranslateTo(language, SwitchOffCaption))
    , m_hexadecimalLimit(TranslateTo(language, HexLimitMessage))
    , m_octalLimit(TranslateTo(language, OctalLimitMessage))
    , m_weight(TranslateTo(language, "Switch {1}: 2^{2} = {3}"))
    , m_spokenWeight(TranslateTo(language, "Switch {1}: 2 to the power {2} is {3}"))
    , m_switchOn(TranslateTo(language, "Switch {1}, weight {2}, on"))
    , m_switchOff(TranslateTo(language, "Switch {1}, weight {2}, off"))
    , m_lampLit(TranslateTo(language, "Lamp {1}, lit"))
    , m_lampDark(TranslateTo(language, "Lamp {1}, dark"))
    , m_readoutLabels{TranslateTo(language, "Binary value"), TranslateTo(language, "Decimal value"),
                      TranslateTo(language, "Hexadecimal value"), TranslateTo(language, "Octal value")}
    , m_switchOnAnnouncement(TranslateTo(language, "Switch {1} on. Decimal value {2}"))
    , m_switchOffAnnouncement(TranslateTo(language, "Switch {1} off. Decimal value {2}"))
    , m_clearAnnouncement(TranslateTo(language, "All switches off. Decimal value {1}")) {}

std::string_view BoardForm::Phrases::BoardText(std::string_view text) const {
    if (text == SwitchOnCaption) {
        return m_on;
    }
    if (text == SwitchOffCaption) {
        return m_off;
    }
    if (text == HexLimitMessage) {
        return m_hexadecimalLimit;
    }
    if (text == OctalLimitMessage) {
        return m_octalLimit;
    }
    return text;
}

std::string BoardForm::Phrases::WeightText(int n) const {
    return FillPlaceholders(m_weight,
                            {std::to_string(n), std::to_string(n - 1), std::to_string(Module1::WeightOf(n))});
}

std::string BoardForm::Phrases::SpokenWeightText(int n) const {
    return FillPlaceholders(m_spokenWeight,
                            {std::to_string(n), std::to_string(n - 1), std::to_string(Module1::WeightOf(n))});
}

std::string BoardForm::Phrases::SwitchAccessibleName(int n, bool on) const {
    return FillPlaceholders(on ? m_switchOn : m_switchOff,
                            {std::to_string(n), std::to_string(Module1::WeightOf(n))});
}

std::string BoardForm::Phrases::LampAccessibleName(int n, bool lit) const {
    return FillPlaceholders(lit ? m_lampLit : m_lampDark, {std::to_string(n)});
}

std::string_view BoardForm::Phrases::ReadoutLabel(Readout readout) const {
    return m_readoutLabels.at(static_cast<std::size_t>(readout));
}

std::string BoardForm::Phrases::SwitchAnnouncement(int n, bool on, std::uint32_t total) const {
    return FillPlaceholders(on ? m_switchOnAnnouncement : m_switchOffAnnouncement,
                            {std::to_string(n), std::to_string(total)});
}

std::string BoardForm::Phrases::ClearAnnouncement() const {
    return FillPlaceholders(m_clearAnnouncement, {"0"});
}

const BoardForm::Phrases& BoardForm::PhrasesOf(std::string_view language) {
    return OncePerLanguage<Phrases>(language, [](std::string_view code) { return Phrases(code); });
}

std::string BoardForm::WeightText(int n) {
    return PhrasesOf(CurrentLanguage()).WeightText(n);
}

std::string BoardForm::SwitchAccessibleName(int n, bool on) {
    return PhrasesOf(CurrentLanguage()).SwitchAccessibleName(n, on);
}

std::string BoardForm::LampAccessibleName(int n, bool lit) {
    return PhrasesOf(CurrentLanguage()).LampAccessibleName(n, lit);
}

int BoardForm::SwitchBeside(int n, bool toTheLeft) {
    const int next = toTheLeft ? n + 1 : n - 1;
    const bool sameRow = next >= 1 && next <= SwitchCount && (next <= 16) == (n <= 16);
    return sameRow ? next : 0;
}

std::string HelpForm::LinkAddress() {
    return "http://" + Maker(MakerInfo::WebHost) + "/qev/educat.php";
}
