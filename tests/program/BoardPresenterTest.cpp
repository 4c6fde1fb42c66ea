// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Module1.h"
#include "forms/Forms.h"
#include "program/BoardPresenter.h"
#include "program/LampSource.h"
#include "tests/common/BmpWriter.h"
#include "tests/common/CommandHarness.h"
#include "tests/common/LanguageScope.h"

namespace {

// A window that remembers what each of its controls shows, by the control's designed name, and
// which controls it was told to change, in order.
class RecordingSurface : public ControlSurface {
public:
    // The maps keep the last state of each control, while shown gets an entry for each call, so a
    // control changed twice shows up twice. The views are copied into strings and the record
    // outlasts the call.
    void ShowText(std::size_t control, std::string_view text, std::string_view accessibleName) override {
        const std::string& name = NameAt(control);
        texts[name] = text;
        names[name] = accessibleName;
        shown.push_back(name);
    }
    void ShowPicture(std::size_t control, const BmpCorner& picture,
                     std::string_view accessibleName) override {
        const std::string& name = NameAt(control);
        pictures[name] = picture;
        names[name] = accessibleName;
        shown.push_back(name);
    }
    void Announce(std::string_view text) override { announcements.emplace_back(text); }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> names;
    std::map<std::string, BmpCorner> pictures;
    std::vector<std::string> shown;
    std::vector<std::string> announcements;

private:
    // Turns a control's index into its name in the board's design. at() throws on an index outside
    // the design, so a wrong control number fails the test instead of being recorded.
    static const std::string& NameAt(std::size_t control) {
        return DesignOf(ChildKind::Board).controls.at(control).name;
    }
};

constexpr BoardPresenter::Area LampArea{25, 25};

// A real Module1 and BoardPresenter joined over a recording surface. The member order matters: the
// presenter is built from the surface, the lamps and the module's state, so it comes last. The
// lamp callback holds this, so a copied Board would report into the one it was copied from.
struct Board {
    std::vector<std::string> diagnostics;
    LampSource lamps{TAVOLIN_ASSETS, [this](const std::string& line) { diagnostics.push_back(line); }};
    RecordingSurface surface;
    Module1 module;
    BoardPresenter presenter{surface, lamps, module.State()};

    Board() {
        // Room for the lamps is given before anything is shown, and the presenter becomes the
        // module's view before the reset. After Show the surface has recorded one caption for each
        // switch and no lamp or readout, which ACommandChangesEachControlOnce checks.
        presenter.MeasureLamps([](std::size_t /*control*/) { return LampArea; });
        module.SetView(&presenter);
        module.ResetBoard();
        presenter.Show();
    }
    void Run(const Command& command) {
        // Makes shown hold the controls of this command alone.
        surface.shown.clear();
        // Any command that is not a toggle clears the board, so only Toggle and Clear belong here.
        // Links and frame actions are tested through CommandHarness instead.
        if (command.kind == Command::Kind::ToggleSwitch) {
            module.ToggleSwitch(command.switchNumber);
        } else {
            module.ClearBoard();
        }
        // Called after the module has changed, the order the announcements need: they tell the new
        // value, not the old one.
        presenter.CommandRan(command);
    }
};

TEST(BoardPresenterTest, ASwitchShowsItsCaptionLampReadoutsAndWhatAScreenReaderHears) {
    Board board;
    // Switch n weighs 2 to the power n - 1, so switch 5 gives 16, which is 10 in hexadecimal and
    // 20 in octal.
    board.Run(Command::Toggle(5));
    EXPECT_EQ(board.surface.texts.at("Command5"), "On");
    EXPECT_EQ(board.surface.names.at("Command5"), "Switch 5, weight 16, on");
    EXPECT_EQ(board.surface.names.at("Picture5"), "Lamp 5, lit");
    // The blank in front belongs to the text shown; the accessible name below goes without it.
    EXPECT_EQ(board.surface.texts.at("Label8"), " 16");
    EXPECT_EQ(board.surface.texts.at("Label14"), "10");
    EXPECT_EQ(board.surface.texts.at("Label15"), "20");
    EXPECT_EQ(board.surface.names.at("Label8"), "Decimal value 16");
    // The digits stand apart, so a screen reader says "1 0" and not the number ten.
    EXPECT_EQ(board.surface.names.at("Label14"), "Hexadecimal value 1 0");
    const BmpCorner& lit = board.surface.pictures.at("Picture5");
    // The room is 25 wide but the lamp only 19, and the picture keeps its own width instead of
    // being stretched.
    EXPECT_EQ(lit.width, 19);
    EXPECT_EQ(lit.pixels, LampSource::BuiltIn(true, 25, 25).pixels);
    board.Run(Command::Toggle(5));
    EXPECT_EQ(board.surface.names.at("Command5"), "Switch 5, weight 16, off");
    EXPECT_EQ(board.surface.names.at("Picture5"), "Lamp 5, dark");
    // No report means that both lamps were read from their files, without falling back on the
    // built-in pictures.
    EXPECT_TRUE(board.diagnostics.empty());
}

// The commands in before only bring the board into its state; announced is the full list expected
// from command, and an empty list means silence.
struct CommandCase {
    const char* name;
    std::vector<Command> before;
    Command command;
    std::vector<std::string> announced;
};

class BoardPresenterAnnounceTest : public testing::TestWithParam<CommandCase> {};

// What a command did, told once it has run; a command that leaves the board alone tells nothing.
TEST_P(BoardPresenterAnnounceTest, TellsWhatACommandDidToTheBoard) {
    const CommandCase& c = GetParam();
    // The harness can run every kind of command in the table, links and frame actions included, on
    // its own module.
    CommandHarness program;
    std::vector<std::string> diagnostics;
    LampSource lamps{TAVOLIN_ASSETS,
                     [&diagnostics](const std::string& line) { diagnostics.push_back(line); }};
    RecordingSurface surface;
    BoardPresenter presenter{surface, lamps, program.module.State()};
    program.module.SetView(&presenter);
    program.module.ResetBoard();
    for (const Command& command : c.before) {
        program.activate(command);
        presenter.CommandRan(command);
    }
    // Drops what the preparing commands announced, so the comparison sees only the command under
    // test.
    surface.announcements.clear();
    program.activate(c.command);
    presenter.CommandRan(c.command);
    EXPECT_EQ(surface.announcements, c.announced);
}

// Switches 5 and 6 add up to 16 + 32 = 48, and turning 5 off leaves 32. The top switch alone gives
// 2147483648, one more than a signed 32-bit number can hold, so the value must be handled as
// unsigned.
INSTANTIATE_TEST_SUITE_P(
    Commands, BoardPresenterAnnounceTest,
    testing::Values(CommandCase{"SwitchOn", {}, Command::Toggle(5), {"Switch 5 on. Decimal value 16"}},
                    CommandCase{"SwitchOffLeavesTheOthers",
                                {Command::Toggle(5), Command::Toggle(6)},
                                Command::Toggle(5),
                                {"Switch 5 off. Decimal value 32"}},
                    CommandCase{
                        "TopSwitch", {}, Command::Toggle(32), {"Switch 32 on. Decimal value 2147483648"}},
                    CommandCase{"Clear",
                                {Command::Toggle(1), Command::Toggle(9)},
                                Command::Clear(),
                                {"All switches off. Decimal value 0"}},
                    CommandCase{"LinkTellsNothing", {}, Command::Link("http://example.org/"), {}},
                    CommandCase{"FrameActionTellsNothing", {}, Command::Frame(FrameAction::Help), {}}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// A command reaches each control it changed once, with everything that control shows; a switch's
// name follows the board's state, whatever its caption says.
TEST(BoardPresenterTest, ACommandChangesEachControlOnce) {
    Board board;
    std::vector<std::string> all;
    for (int n = 1; n <= SwitchCount; ++n) {
        all.push_back("Command" + std::to_string(n));
    }
    EXPECT_EQ(board.surface.shown, all) << "the window's load: every caption, nothing else";
    EXPECT_EQ(board.surface.names.at("Command7"), "Switch 7, weight 64, off");

    board.Run(Command::Toggle(5));
    // Comparing whole vectors checks three things at once: which controls changed, in what order,
    // and that none came twice.
    EXPECT_EQ(board.surface.shown,
              (std::vector<std::string>{"Command5", "Picture5", "Label8", "Label1", "Label14", "Label15"}));

    board.Run(Command::Toggle(7));
    board.Run(Command::Clear());
    // A clear tells the readouts first, then all captions, then all lamps, including those of
    // switches that were off already. Label1 comes before Label8 here but after it in a toggle, so
    // the two expected lists cannot share their readout part.
    std::vector<std::string> cleared{"Label1", "Label8", "Label14", "Label15"};
    cleared.insert(cleared.end(), all.begin(), all.end());
    for (int n = 1; n <= SwitchCount; ++n) {
        cleared.push_back("Picture" + std::to_string(n));
    }
    EXPECT_EQ(board.surface.shown, cleared);
    // Only these two were on before the clear. Their weights come out as 1 << 4 = 16 and 1 << 6 =
    // 64.
    for (const int n : {5, 7}) {
        EXPECT_EQ(board.surface.texts.at("Command" + std::to_string(n)), "Off");
        EXPECT_EQ(board.surface.names.at("Command" + std::to_string(n)),
                  "Switch " + std::to_string(n) + ", weight " + std::to_string(1U << (n - 1)) + ", off");
    }
    // The blank after the 32 zeros is part of the text.
    EXPECT_EQ(board.surface.texts.at("Label1"), "00000000000000000000000000000000 ");
}

// Every lamp read again for the room its box has now, as after a zoom: each lamp once.
TEST(BoardPresenterTest, LampsAreReadAgainForTheirNewRoom) {
    Board board;
    board.Run(Command::Toggle(3));
    // Cleared before measuring, so a lamp shown by MeasureLamps as well as by ShowLamps would
    // raise the count.
    board.surface.shown.clear();
    board.presenter.MeasureLamps([](std::size_t /*control*/) { return BoardPresenter::Area{7, 5}; });
    board.presenter.ShowLamps();
    ASSERT_EQ(board.surface.shown.size(), static_cast<std::size_t>(SwitchCount));
    // Lit or dark comes from the board's state and the size from the new room, so both are checked
    // with one lamp of each kind.
    EXPECT_EQ(board.surface.pictures.at("Picture3").pixels, LampSource::BuiltIn(true, 7, 5).pixels);
    EXPECT_EQ(board.surface.pictures.at("Picture4").pixels, LampSource::BuiltIn(false, 7, 5).pixels);
    EXPECT_EQ(board.surface.names.at("Picture3"), "Lamp 3, lit");
}

// A board made while another language is current speaks it; the readouts' digits stay.
TEST(BoardPresenterTest, SpeaksTheLanguageCurrentWhenItWasMade) {
    // Has to stand before Board, whose presenter takes its language while it is being made.
    const LanguageScope german("de");
    Board board;
    EXPECT_EQ(board.surface.texts.at("Command5"), "Aus");
    board.Run(Command::Toggle(5));
    board.Run(Command::Toggle(32));
    EXPECT_EQ(board.surface.texts.at("Command5"), "Ein");
    EXPECT_EQ(board.surface.names.at("Command5"), "Schalter 5, Stellenwert 16, ein");
    EXPECT_EQ(board.surface.names.at("Picture32"), "Lampe 32, leuchtet");
    // Switches 32 and 5 together give 2147483648 + 16. The decimal readout can show that, while
    // the hexadecimal one shows a sentence saying that the number is too large to convert.
    EXPECT_EQ(board.surface.texts.at("Label8"), " 2147483664");
    EXPECT_EQ(board.surface.texts.at("Label14"), "Leider ist die Zahl zu groß zum Umrechnen.");
    board.Run(Command::Toggle(32));
    // With switch 32 off the value is 16 again, so the sentence must give way to digits.
    EXPECT_EQ(board.surface.texts.at("Label14"), "10");
    EXPECT_EQ(board.surface.names.at("Picture32"), "Lampe 32, aus");
}

// The pictures built into the program are the lamp files it ships with.
TEST(LampSourceTest, BuiltInPicturesAreTheShippedFiles) {
    for (const bool lit : {false, true}) {
        // A room of 40 by 40 exceeds the lit lamp's width of 19, so its full width is compared and
        // not just a cut piece.
        const BmpReadResult file =
            ReadBmpCorner(std::string(TAVOLIN_ASSETS) + (lit ? "/red.bmp" : "/black.bmp"), 40, 40);
        ASSERT_TRUE(file.ok);
        EXPECT_EQ(LampSource::BuiltIn(lit, 40, 40).pixels, file.corner.pixels);
        const BmpCorner corner = LampSource::BuiltIn(lit, 7, 3);
        EXPECT_EQ(corner.width, 7);
        EXPECT_EQ(corner.height, 3);
        // One entry for each pixel: 7 * 3 = 21.
        EXPECT_EQ(corner.pixels.size(), 21U);
    }
}

TEST(LampSourceTest, AnUnreadableFileGivesTheBuiltInPictureAndOneReport) {
    // The folder gets a broken red.bmp and no black.bmp, so the two lamps fail in different ways:
    // one file cannot be understood, the other is not there.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavolin-lamp-source-test";
    std::filesystem::create_directories(folder);
    std::FILE* broken = std::fopen((folder / "red.bmp").string().c_str(), "wb");
    ASSERT_NE(broken, nullptr);
    // Begins with the two letters that mark a BMP file but has no valid header behind them, so
    // looking at the letters alone would not find the fault.
    std::fputs("BMnot really", broken);
    std::fclose(broken);
    std::vector<std::string> diagnostics;
    LampSource lamps(folder.string(),
                     [&diagnostics](const std::string& line) { diagnostics.push_back(line); });
    // Six reads fail but only two reports are expected: each lamp tells of its failure once and
    // keeps giving the built-in picture.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lamps.Read(true, 25, 25).pixels, LampSource::BuiltIn(true, 25, 25).pixels);
        EXPECT_EQ(lamps.Read(false, 25, 25).pixels, LampSource::BuiltIn(false, 25, 25).pixels);
    }
    ASSERT_EQ(diagnostics.size(), 2U);
    // The lit lamp is read first, so its report is at the front.
    EXPECT_NE(diagnostics.front().find((folder / "red.bmp").string()), std::string::npos);
    EXPECT_NE(diagnostics.back().find("black.bmp"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// A page keeps the bytes it fetched: a lamp reads them, not the disk, and one with none kept, or
// broken ones, shows the built-in picture with one report.
TEST(LampSourceTest, KeptBytesStandForTheFile) {
    std::vector<std::string> diagnostics;
    LampSource lamps(
        TAVOLIN_ASSETS, [&diagnostics](const std::string& line) { diagnostics.push_back(line); },
        LampSource::From::Kept);
    // Nothing has been kept yet. The assets folder is given too, so the report shows that the file
    // there was not used in place of the missing bytes.
    EXPECT_EQ(lamps.Read(true, 25, 25).pixels, LampSource::BuiltIn(true, 25, 25).pixels);
    ASSERT_EQ(diagnostics.size(), 1U);
    EXPECT_NE(diagnostics.front().find("red.bmp"), std::string::npos);

    // 30 by 30 is larger than any room asked for below, so each picture fills its room: 25 * 25 =
    // 625 pixels, later 10 * 12 = 120. The colour 00C000 comes back as FF00C000, with the top byte
    // set to FF.
    const std::string green = SolidBmp(30, 30, 0x00C000U);
    lamps.Keep(true, std::vector<unsigned char>(green.begin(), green.end()));
    const BmpCorner lit = lamps.Read(true, 25, 25);
    EXPECT_EQ(lit.width, 25);
    EXPECT_EQ(lit.pixels, std::vector<std::uint32_t>(625, 0xFF00C000U));
    // What is read again comes from the bytes kept now, for the room asked now.
    EXPECT_EQ(lamps.Read(true, 25, 25).pixels, lit.pixels);
    EXPECT_EQ(lamps.Read(true, 10, 12).pixels, std::vector<std::uint32_t>(120, 0xFF00C000U));
    const std::string blue = SolidBmp(30, 30, 0x0000FFU);
    // New bytes replace the old ones. The same room was read in green just before, so a picture
    // remembered by its size would show up here.
    lamps.Keep(true, std::vector<unsigned char>(blue.begin(), blue.end()));
    EXPECT_EQ(lamps.Read(true, 10, 12).pixels, std::vector<std::uint32_t>(120, 0xFF0000FFU));

    const std::string broken = "BMnot really";
    lamps.Keep(false, std::vector<unsigned char>(broken.begin(), broken.end()));
    EXPECT_EQ(lamps.Read(false, 25, 25).pixels, LampSource::BuiltIn(false, 25, 25).pixels);
    // Takes the kept bytes away again, and the lamp returns to the built-in picture.
    lamps.Keep(true, std::nullopt);
    EXPECT_EQ(lamps.Read(true, 25, 25).pixels, LampSource::BuiltIn(true, 25, 25).pixels);
    // One report for each lamp: the lit one at the first read, the dark one for its broken bytes.
    // The lit lamp's second failure adds none, although it was read well in between.
    EXPECT_EQ(diagnostics.size(), 2U);
}

} // namespace
