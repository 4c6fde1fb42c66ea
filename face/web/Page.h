// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// What the page's renderer (site/face.js) does for the program, through library.js. Windows are
// named by their ChildKind's number and controls by their index in the window's design; sizes are
// in CSS pixels; a colour is 0xRRGGBB, or one of the Colour* values below.
extern "C" {
// closeBox: the name of the child's close box, empty for a child without one; its click comes back
// through tavolin_close_box (app/main_web.cpp).
void tavolin_page_open(int window, const char* name, const char* caption, int style, int left, int top,
                       int width, int height, int contentWidth, int contentHeight, int background,
                       int textColour, const char* fontFace, double fontPixels, int fontFlags,
                       const char* closeBox);
void tavolin_page_control(int window, int index, int kind, const char* name, const char* text, int left,
                          int top, int width, int height, const char* fontFace, double fontPixels,
                          int fontFlags, int textColour, int background, int alignment, int tabStop,
                          const char* accessibleName, const char* description, const char* toolTip,
                          int keyRole, int sunken, int besideLeft, int besideRight);
void tavolin_page_shown(int window);
void tavolin_page_close(int window);
void tavolin_page_activate(int window);
void tavolin_page_menu(int items);
void tavolin_page_menu_item(int index, const char* name, const char* caption);
// A picture the page keeps, by the number the program gives it: its pixels are taken once, and a
// picture box then shows it by that number. A number given again names the new picture.
void tavolin_page_image(int image, const std::uint32_t* pixels, int width, int height);
// The page lets go of every picture it keeps; what the boxes show stays.
void tavolin_page_forget_images();
// The picture box shows the kept picture.
void tavolin_page_picture(int window, int index, int image);
// What has changed in a window, handed over at once: count changes of four numbers each (a
// PageChange, the control's index, and two numbers whose meaning the change gives), and the texts
// the page has not had yet, each ended by a NUL, which it numbers from firstText on. A text it has
// had comes again as its number only; when firstText is 0 it lets go of every text before.
void tavolin_page_changes(int window, const int* changes, int count, const char* texts, int length,
                          int firstText);
void tavolin_page_logo(int window, int index);
void tavolin_page_message(const char* title, const char* text, const char* ok);
void tavolin_page_open_link(const char* address);
// The frame goes; the page says that the program has ended and offers to start it again.
void tavolin_page_end(const char* ended, const char* startAgain);
// The lamp files, by their names beside the page, fetched afresh: each one's bytes come back through
// tavolin_lamp_room and tavolin_lamp_file (app/main_web.cpp).
void tavolin_page_read_lamps(const char* litFile, const char* darkFile);
void tavolin_page_language(const char* code);
void tavolin_page_log(const char* line);
// The extent of text in that font, in CSS pixels, wrapped at wrapWidth when it is not 0.
void tavolin_page_measure(const char* fontFace, double fontPixels, int fontFlags, const char* text,
                          int wrapWidth, int* width, int* height);
// The advance of each character of the text in that font, in CSS pixels, into at most count places;
// gives how many it wrote.
int tavolin_page_advances(const char* fontFace, double fontPixels, int fontFlags, const char* text,
                          double* advances, int count);
}

namespace PageColour {
inline constexpr int Default = -1;
inline constexpr int WindowText = -2;
inline constexpr int ApplicationWorkspace = -3;
} // namespace PageColour

namespace PageFont {
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int Underline = 4;
} // namespace PageFont

// A change's kind, and what its last two numbers are.
namespace PageChange {
inline constexpr int Text = 0;     // the control's text, its accessible name
inline constexpr int Picture = 1;  // the kept picture the box shows, its accessible name
inline constexpr int Announce = 2; // what a screen reader says, nothing
inline constexpr int Numbers = 4;  // the numbers of one change
} // namespace PageChange

// Which key a button answers besides its own: Enter, Escape.
namespace PageKey {
inline constexpr int Default = 1;
inline constexpr int Cancel = 2;
} // namespace PageKey
