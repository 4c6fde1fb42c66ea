// SPDX-License-Identifier: MIT
// Writes the page's first screen into it at build time, so that the page shows it before its script
// and WebAssembly have arrived: for English and each catalogue, the program's own frame is loaded
// with its page calls (face/web/Page.h) recorded here instead of made into elements, and its texts
// measured from the shipped fonts' tables (FontTableMeasure.h). The program, once started, makes the
// same elements in their place.
// Usage: tavolin_prerender INDEX_TEMPLATE LANGUAGE_TEMPLATE SITE_FOLDER
// It writes SITE_FOLDER/index.html, with the preloads of the fonts its texts are drawn in, the menu
// items and the windows where the template's <!--first-screen-fonts-->, <!--first-screen-menu--> and
// <!--first-screen-windows--> stand, first-screen.css, and language.js
// from its template with the catalogues' codes where @TAVOLIN_CATALOGUES@ stands.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/Module1.h"
#include "face/web/Page.h"
#include "face/web/WebFrame.h"
#include "face/web/prerender/FirstScreen.h"
#include "face/web/prerender/FirstScreenMarkup.h"
#include "face/web/prerender/FontTableMeasure.h"
#include "forms/Language.h"

namespace {

[[noreturn]] void Refuse(const std::string& what) {
    std::fprintf(stderr, "prerender: %s\n", what.c_str());
    std::exit(1);
}

FirstScreen& Recording() {
    static FirstScreen screen;
    return screen;
}

FirstScreenWindow& Opening() {
    static FirstScreenWindow window;
    return window;
}

std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Refuse("cannot read " + file);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        Refuse("cannot write " + file);
    }
}

std::string Replaced(std::string text, std::string_view marker, const std::string& with) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) {
        Refuse("the template has no " + std::string(marker));
    }
    return text.replace(at, marker.size(), with);
}

std::string PageLanguage(std::string_view code) {
    std::string language(code);
    const std::size_t underscore = language.find('_');
    if (underscore != std::string::npos) {
        language[underscore] = '-';
    }
    return language;
}

} // namespace

extern "C" {

void tavolin_page_open(int window, const char* name, const char* caption, int style, int left, int top,
                       int width, int height, int contentWidth, int contentHeight, int background,
                       int textColour, const char* fontFace, double fontPixels, int fontFlags,
                       const char* closeBox) {
    Opening() = {window,
                 name,
                 caption,
                 style,
                 left,
                 top,
                 width,
                 height,
                 contentWidth,
                 contentHeight,
                 background,
                 textColour,
                 {fontFace, fontPixels, fontFlags},
                 closeBox,
                 {}};
}

void tavolin_page_control(int /*window*/, int /*index*/, int kind, const char* name, const char* text,
                          int left, int top, int width, int height, const char* fontFace, double fontPixels,
                          int fontFlags, int textColour, int background, int alignment, int tabStop,
                          const char* accessibleName, const char* description, const char* toolTip,
                          int /*keyRole*/, int /*sunken*/, int /*besideLeft*/, int /*besideRight*/) {
    Opening().controls.push_back({kind,
                                  name,
                                  text,
                                  left,
                                  top,
                                  width,
                                  height,
                                  {fontFace, fontPixels, fontFlags},
                                  textColour,
                                  background,
                                  alignment,
                                  tabStop != 0,
                                  accessibleName,
                                  description,
                                  toolTip});
}

void tavolin_page_shown(int /*window*/) {
    Recording().windows.push_back(Opening());
}

void tavolin_page_close(int window) {
    std::erase_if(Recording().windows,
                  [window](const FirstScreenWindow& open) { return open.number == window; });
}

void tavolin_page_activate(int window) {
    auto& windows = Recording().windows;
    const auto found = std::find_if(windows.begin(), windows.end(), [window](const FirstScreenWindow& open) {
        return open.number == window;
    });
    if (found != windows.end()) {
        std::rotate(found, found + 1, windows.end());
    }
    Recording().focused = window;
}

void tavolin_page_menu(int /*items*/) {
    Recording().menu.clear();
}

void tavolin_page_menu_item(int /*index*/, const char* name, const char* caption) {
    Recording().menu.push_back({name, caption});
}

void tavolin_page_measure(const char* fontFace, double fontPixels, int fontFlags, const char* text,
                          int wrapWidth, int* width, int* height) {
    const PixelSize size = MeasureFromTables(fontFace, fontPixels, fontFlags, text, wrapWidth);
    *width = size.width;
    *height = size.height;
}

int tavolin_page_advances(const char* fontFace, double fontPixels, int fontFlags, const char* text,
                          double* advances, int count) {
    const std::vector<double> list = AdvancesFromTables(fontFace, fontPixels, fontFlags, text);
    const int written = std::min(static_cast<int>(list.size()), count);
    std::copy_n(list.begin(), written, advances);
    return written;
}

// What the first screen cannot hold: only the page's script can show it.
void tavolin_page_image(int /*image*/, const std::uint32_t* /*pixels*/, int /*width*/, int /*height*/) {
    Refuse("the first screen shows a picture");
}
void tavolin_page_forget_images() {}
void tavolin_page_picture(int /*window*/, int /*index*/, int /*image*/) {
    Refuse("the first screen shows a picture");
}
void tavolin_page_changes(int /*window*/, const int* /*changes*/, int /*count*/, const char* /*texts*/,
                          int /*length*/, int /*firstText*/) {
    Refuse("the first screen changes as it opens");
}
void tavolin_page_logo(int /*window*/, int /*index*/) {
    Refuse("the first screen shows the logo");
}
void tavolin_page_message(const char* /*title*/, const char* /*text*/, const char* /*ok*/) {
    Refuse("the first screen shows a message box");
}
void tavolin_page_open_link(const char* /*address*/) {
    Refuse("the first screen opens a link");
}
void tavolin_page_end(const char* /*ended*/, const char* /*startAgain*/) {
    Refuse("the program ends as it starts");
}
void tavolin_page_read_lamps(const char* /*litFile*/, const char* /*darkFile*/) {
    Refuse("the first screen reads the lamp files");
}
void tavolin_page_language(const char* /*code*/) {}
void tavolin_page_log(const char* line) {
    std::fprintf(stderr, "prerender: %s\n", line);
}

} // extern "C"

namespace {

void Run(int argc, char** argv) {
    if (argc != 4) {
        Refuse("usage: tavolin_prerender INDEX_TEMPLATE LANGUAGE_TEMPLATE SITE_FOLDER");
    }
    const std::string site = argv[3];
    std::vector<std::string_view> languages{EnglishLanguage};
    const auto catalogues = CatalogueLanguages();
    languages.insert(languages.end(), catalogues.begin(), catalogues.end());
    std::vector<FirstScreen> screens;
    std::string codes;
    for (const std::string_view language : languages) {
        SetLanguage(language);
        Recording() = {PageLanguage(language), {}, {}, {}};
        {
            Module1 board;
            WebFrame frame(board, ".");
            frame.Load();
            screens.push_back(Recording());
        }
        if (language != EnglishLanguage) {
            codes += (codes.empty() ? "'" : ", '") + std::string(language) + "'";
        }
    }
    const FirstScreenMarkup markup = MarkUp(screens);
    // The faces the first screen's texts are drawn in arrive first, found before anything else.
    std::string fonts;
    for (const FirstScreen& screen : screens) {
        for (const FirstScreenWindow& window : screen.windows) {
            for (const FirstScreenControl& control : window.controls) {
                const std::string link = R"(<link rel="preload" href="fonts/)" +
                                         std::string(PageFontFile(control.font.face, control.font.flags)) +
                                         R"(" as="font" type="font/woff2" crossorigin>)" + "\n";
                if (fonts.find(link) == std::string::npos) {
                    fonts += link;
                }
            }
        }
    }
    std::string index = Replaced(Read(argv[1]), "<!--first-screen-fonts-->\n", fonts);
    index = Replaced(index, "<!--first-screen-menu-->", markup.menu);
    index = Replaced(index, "<!--first-screen-windows-->", markup.windows);
    Write(site + "/index.html", index);
    Write(site + "/first-screen.css",
          "/* The first screen of each language, placed as the program places it: made by the build "
          "(face/web/prerender). */\n" +
              markup.style);
    Write(site + "/language.js", Replaced(Read(argv[2]), "@TAVOLIN_CATALOGUES@", codes));
}

} // namespace

int main(int argc, char** argv) {
    try {
        Run(argc, argv);
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
    return 0;
}
