// SPDX-License-Identifier: MIT
#pragma once

// Resource numbers, shared by the resource scripts and the code.
#define IDI_TAVOLIN 1
#define IDB_LAMP_DARK 101
#define IDB_LAMP_LIT 102
#define IDB_LOGO 103
