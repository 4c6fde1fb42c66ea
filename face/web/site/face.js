// SPDX-License-Identifier: MIT
// The page's renderer: it makes the elements the program asks for (face/web/Page.h) and tells the
// program which control or menu item the user activated. It decides nothing about what a click does,
// holds no text of its own and places every element where the program says. Each of its jobs is a
// module in face/; this one gathers them into the Module.face that library.js calls.
import { changes, forgetImages, image, picture, readLamps } from './face/board.js';
import { advances, measure } from './face/measure.js';
import { menu, menuItem } from './face/menu.js';
import { message } from './face/message.js';
import { page, programStarted } from './face/page.js';
import { end, language, openLink } from './face/services.js';
import { activate, close, control, logo, open, shown } from './face/windows.js';

page.closeBox().addEventListener('click', (event) => {
  Module._tavolin_close_box(Number(event.currentTarget.dataset.window));
});

// A second visit, and one without a network, needs nothing but what the service worker keeps.
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

// How long after the page's load the program waits to start (see onRuntimeInitialized).
const LOAD_SETTLE_MS = 500;

window.Module = {
  face: {
    open, control, shown, close, activate, menu, menuItem, image, forgetImages, picture, changes, logo,
    message, openLink, end, readLamps, language, advances, measure
  },
  // The program measures its texts in the page's fonts: it starts once they have arrived (or failed
  // to), after the frame that draws the first screen in them, which its start would hold up. Its
  // start takes the first screen's place and gives its window the focus: not until a while after
  // the page has loaded, since Orca 43, still taking in a page that loaded at once, held it for
  // loading for good when the page changed under it then (docs/screen-reader-web.md). The first
  // screen looks and reads as the program's own; what the learner does meanwhile waits for it.
  onRuntimeInitialized() {
    const settled = new Promise((done) => {
      const settle = () => {
        const [navigation] = performance.getEntriesByType('navigation');
        const loadedAt = (navigation && navigation.loadEventEnd) || performance.now();
        setTimeout(done, Math.max(0, loadedAt + LOAD_SETTLE_MS - performance.now()));
      };
      if (document.readyState === 'complete') settle(); else window.addEventListener('load', settle, { once: true });
    });
    Promise.all([settled, ...[...document.fonts].map((font) => font.load().catch(() => null))]).then(() => {
      requestAnimationFrame(() => setTimeout(() => {
        Module._tavolin_start();
        programStarted();
      }));
    });
  }
};
