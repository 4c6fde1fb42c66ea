// SPDX-License-Identifier: MIT
#pragma once

// Maps the design's Windows faces to installed faces with the same metrics, so
// that texts keep the sizes the windows were designed for. Call once, after
// the application object exists and before any window is built.
void InstallFontSubstitutes();
