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

window.Module = {
  face: {
    open, control, shown, close, activate, menu, menuItem, image, forgetImages, picture, changes, logo,
    message, openLink, end, readLamps, language, advances, measure
  },
  // The program measures its texts in the page's fonts: it starts once they have arrived (or failed
  // to), after the frame that draws the first screen in them, which its start would hold up.
  onRuntimeInitialized() {
    Promise.all([...document.fonts].map((font) => font.load().catch(() => null))).then(() => {
      requestAnimationFrame(() => setTimeout(() => {
        Module._tavolin_start();
        programStarted();
      }));
    });
  }
};
