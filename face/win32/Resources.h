// SPDX-License-Identifier: MIT
#pragma once

// Resource numbers, shared by the resource scripts and the code.
#define IDI_TAVOLIN 1
#define IDB_LOGO 103
