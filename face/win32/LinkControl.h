// SPDX-License-Identifier: MIT
#pragma once

// The window class of the designs' links: a link that takes the focus, drawn in the colours and
// font its window gives it, that reports BN_CLICKED to its window as a button does.
inline constexpr wchar_t LinkClass[] = L"TavolinLink";

// Registers the class, once in the process.
void RegisterLinkClass();
