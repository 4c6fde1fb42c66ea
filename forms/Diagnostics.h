// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The lines the program writes for whoever started it, in the current language: on the standard
// error when it cannot start or cannot answer, and among its diagnostics when a lamp picture cannot
// be used. Each is the line after the program's name and ": ", without its line break.
namespace AppInfo {
// Why no window could be opened: "cannot open a window: the window system "wayland" could not be
// started", "... no display is set", "... no display ":99" could be reached" (or two displays, the
// X display first), "... the display ":99" did not answer within 5 seconds".
std::string WindowSystemFailedText(std::string_view platform);
std::string NoDisplaySetText();
std::string UnreachableDisplayText(std::string_view display, std::string_view other = {});
std::string SilentDisplayText(std::string_view display, int seconds);
// "cannot write to the standard output: No space left on device", the system's reason after the
// colon; without a reason, the line ends before the colon.
std::string OutputFailedText(std::string_view reason);
// "cannot read the lamp picture /opt/tavolin/red.bmp (not a BMP file); showing the built-in one"
std::string LampPictureText(std::string_view path, std::string_view reason);
} // namespace AppInfo
