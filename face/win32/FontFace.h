// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "forms/Design.h"

// The face a window draws the font in: the designed one, or another that has the letters of the
// window's texts.
std::wstring FaceFor(const Font& font, const WindowDesign& design);
