// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Design.h"
#include "forms/Layout.h"

// What the layout (forms/Layout.h) asks of this face for a window of that design: texts measured
// in the fonts Qt gives the designs' faces, a button's frame in the application's style, and a
// picture box that takes its picture's size. It needs no widget, so the frame can ask it of a
// window that is not open.
TextMeasure QtMeasure(const WindowDesign& design);
