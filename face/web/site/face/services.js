// SPDX-License-Identifier: MIT
// What the program asks of the page beyond its windows: the page's language, a link opened in a
// new tab, and the page the program leaves when it ends.
import { menu } from './menu.js';
import { focusAfterFrame, page } from './page.js';
import { close, openWindows } from './windows.js';

export function language(code) {
  document.documentElement.lang = code.replace('_', '-');
}

export function openLink(address) {
  window.open(address, '_blank', 'noopener,noreferrer');
}

export function end(endedText, startAgainText) {
  for (const n of openWindows()) close(n);
  page.closeBox().hidden = true;
  menu();
  page.frame().hidden = true;
  document.getElementById('ended-text').textContent = endedText;
  const again = document.getElementById('ended-again');
  again.textContent = startAgainText;
  page.ended().hidden = false;
  focusAfterFrame(again);
}
