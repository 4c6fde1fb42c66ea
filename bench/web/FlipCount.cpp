// SPDX-License-Identifier: MIT
// The browser face's flip without a browser: the real WebFrame, with the page's calls (face/web/Page.h)
// doing nothing, opens the board and clicks switch 5 over and over, so that a profiler can count
// what the program itself does in one flip (bench/web/flipcount.sh).
// Usage: flip_count [FLIPS] [LAMP_FOLDER]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "board/Module1.h"
#include "face/web/Page.h"
#include "face/web/WebFrame.h"
#include "forms/Forms.h"

namespace {

// What the last hand-over of changes held, so that the work is not thrown away unseen.
int g_handedOver = 0;

std::optional<std::vector<unsigned char>> Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<unsigned char>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t StartItem() {
    const WindowDesign& frame = FrameDesign();
    for (std::size_t i = 0; i < frame.menu.size(); ++i) {
        const Command& command = frame.menu.at(i).command;
        if (command.kind == Command::Kind::Frame && command.action == FrameAction::Start) {
            return i;
        }
    }
    std::fprintf(stderr, "flip_count: the frame's menu has no Start\n");
    std::exit(1);
}

} // namespace

extern "C" {
void tavolin_page_open(int /*window*/, const char* /*name*/, const char* /*caption*/, int /*style*/,
                       int /*left*/, int /*top*/, int /*width*/, int /*height*/, int /*contentWidth*/,
                       int /*contentHeight*/, int /*background*/, int /*textColour*/,
                       const char* /*fontFace*/, double /*fontPixels*/, int /*fontFlags*/,
                       const char* /*closeBox*/) {}
void tavolin_page_control(int /*window*/, int /*index*/, int /*kind*/, const char* /*name*/,
                          const char* /*text*/, int /*left*/, int /*top*/, int /*width*/, int /*height*/,
                          const char* /*fontFace*/, double /*fontPixels*/, int /*fontFlags*/,
                          int /*textColour*/, int /*background*/, int /*alignment*/, int /*tabStop*/,
                          const char* /*accessibleName*/, const char* /*description*/,
                          const char* /*toolTip*/, int /*keyRole*/, int /*sunken*/, int /*besideLeft*/,
                          int /*besideRight*/) {}
void tavolin_page_shown(int /*window*/) {}
void tavolin_page_close(int /*window*/) {}
void tavolin_page_activate(int /*window*/) {}
void tavolin_page_menu(int /*items*/) {}
void tavolin_page_menu_item(int /*index*/, const char* /*name*/, const char* /*caption*/) {}
void tavolin_page_image(int /*image*/, const std::uint32_t* /*pixels*/, int /*width*/, int /*height*/) {}
void tavolin_page_forget_images() {}
void tavolin_page_picture(int /*window*/, int /*index*/, int /*image*/) {}
void tavolin_page_changes(int /*window*/, const int* changes, int count, const char* /*texts*/, int length,
                          int /*firstText*/) {
    g_handedOver = count + length + (count > 0 ? changes[0] : 0);
}
void tavolin_page_logo(int /*window*/, int /*index*/) {}
void tavolin_page_message(const char* /*title*/, const char* /*text*/, const char* /*ok*/) {}
void tavolin_page_open_link(const char* /*address*/) {}
void tavolin_page_end(const char* /*ended*/, const char* /*startAgain*/) {}
void tavolin_page_read_lamps(const char* /*litFile*/, const char* /*darkFile*/) {}
void tavolin_page_language(const char* /*code*/) {}
void tavolin_page_log(const char* line) {
    std::fprintf(stderr, "%s\n", line);
}
void tavolin_page_measure(const char* /*fontFace*/, double fontPixels, int /*fontFlags*/, const char* text,
                          int /*wrapWidth*/, int* width, int* height) {
    *width = static_cast<int>(std::string(text).size() * 7);
    *height = static_cast<int>(fontPixels * 1.2);
}
int tavolin_page_advances(const char* /*fontFace*/, double /*fontPixels*/, int /*fontFlags*/,
                          const char* text, double* advances, int count) {
    int written = 0;
    for (; written < count && text[written] != '\0'; ++written) {
        advances[written] = 7.0;
    }
    return written;
}
}

int main(int argc, char** argv) {
    const long flips = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    const std::string folder = argc > 2 ? argv[2] : ".";
    Module1 board;
    WebFrame frame(board, folder);
    frame.Load();
    frame.MenuActivated(StartItem());
    frame.LampFileFetched(true, Bytes(folder + "/red.bmp"));
    frame.LampFileFetched(false, Bytes(folder + "/black.bmp"));
    const std::size_t switch5 = BoardForm::Places().buttons.at(4);
    // The first flips make the page's pictures and texts; then every flip finds them kept.
    for (int i = 0; i < 4; ++i) {
        frame.ControlActivated(ChildKind::Board, switch5);
    }
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < flips; ++i) {
        frame.ControlActivated(ChildKind::Board, switch5);
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    std::printf("%ld flips, %.3f us a flip (last hand-over %d)\n", flips,
                took.count() / static_cast<double>(flips), g_handedOver);
    return 0;
}
