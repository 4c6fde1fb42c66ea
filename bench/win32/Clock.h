// SPDX-License-Identifier: MIT
#pragma once

// The performance counter, in milliseconds from an arbitrary start.
double NowMilliseconds();
