// SPDX-License-Identifier: MIT
#pragma once

class QImage;
class QWidget;
struct IconPixels;

// The program's icon for every window it shows. The window system takes a copy of
// every size of the icon when a window first shows, and reading and copying the
// large ones (up to 256 x 256 pixels) costs a tenth of the start-up: the frame
// first shows with the small sizes, built into the program (BuiltInIcons.h), and
// every size follows from ":/icons/tavolin-<size>.png" once its first frame is on
// the screen.

// The small sizes. Call once, before the frame is built.
void InstallProgramIcon();
// Every size, once the frame has been painted the first time. Call once, before it shows.
void CompleteProgramIcon(QWidget& frame);
// One built-in size as an image over the built-in pixels.
QImage BuiltInIconImage(const IconPixels& pixels);
