// SPDX-License-Identifier: MIT
// What changes in an open window as the learner works the board: a control's text and accessible
// name, which picture a lamp shows, what the status region says, and the lamp files read afresh for
// the program. A flip sets only what it changes and reads nothing back from the layout.
import { setCaption, setText } from './look.js';
import { announce } from './page.js';
import { controlOf } from './windows.js';

// What a change is, by its number in face/web/Page.h (PageChange).
const Change = { Text: 0, Picture: 1, Announce: 2 };

const images = new Map(); // picture number -> its ImageData, made once from the program's pixels
let lampFiles = null; // the board's lamp files, once it has asked for them

export function image(number, pixels, width, height) {
  const made = new ImageData(width, height);
  const bytes = made.data;
  for (let i = 0, j = 0; i < pixels.length; ++i, j += 4) {
    const p = pixels[i];
    bytes[j] = (p >>> 16) & 255;
    bytes[j + 1] = (p >>> 8) & 255;
    bytes[j + 2] = p & 255;
    bytes[j + 3] = 255;
  }
  images.set(number, made);
}

export function forgetImages() {
  images.clear();
}

// A text the program names (a readout) shows its digits to the eye and says its name to the ear: a
// screen reader reading on through the page reads a text's contents, not its name, and would say
// "twelve" for the hexadecimal 12. The name is the text of its ::after (face.css), over the digits
// hidden from it.
function showAndSay(element, text, name) {
  let shown = element.firstElementChild;
  if (!shown) {
    shown = document.createElement('span');
    shown.setAttribute('aria-hidden', 'true');
    element.replaceChildren(shown);
  }
  setText(shown, text);
  if (element.dataset.spoken !== name) element.dataset.spoken = name;
}

function setName(element, name) {
  if (element.getAttribute('aria-label') !== name) element.setAttribute('aria-label', name);
  if (element.hasAttribute('aria-hidden')) {
    element.removeAttribute('aria-hidden');
    element.setAttribute('role', 'img');
  }
}

// The canvas of a picture box, made the first time; it keeps which picture it shows and its context.
function show(box, number) {
  const made = images.get(number);
  let canvas = box.firstElementChild;
  if (!canvas) {
    canvas = document.createElement('canvas');
    canvas.setAttribute('aria-hidden', 'true');
    box.append(canvas);
  }
  if (canvas.shows === made) return;
  if (canvas.width !== made.width || canvas.height !== made.height) {
    canvas.width = made.width;
    canvas.height = made.height;
    canvas.style.width = made.width + 'px';
    canvas.style.height = made.height + 'px';
    canvas.drawing = null;
  }
  if (!canvas.drawing) canvas.drawing = canvas.getContext('2d');
  canvas.drawing.putImageData(made, 0, 0);
  canvas.shows = made;
}

export function picture(window, index, number) {
  show(controlOf(window, index), number);
}

// changes: four numbers a change (Page.h); texts: the page's texts by their numbers.
export function changes(window, list, texts) {
  for (let i = 0; i < list.length; i += 4) {
    switch (list[i]) {
      case Change.Text: {
        const element = controlOf(window, list[i + 1]);
        if (element instanceof HTMLButtonElement) {
          setCaption(element, texts[list[i + 2]]);
          setName(element, texts[list[i + 3]]);
        } else {
          showAndSay(element, texts[list[i + 2]], texts[list[i + 3]]);
        }
        break;
      }
      case Change.Picture: {
        const box = controlOf(window, list[i + 1]);
        show(box, list[i + 2]);
        setName(box, texts[list[i + 3]]);
        break;
      }
      case Change.Announce:
        announce(texts[list[i + 2]]);
        break;
    }
  }
}

// files: the lit lamp's and the dark one's, whose bytes the program keeps for its flips.
export function readLamps(files) {
  lampFiles = files;
  files.forEach((file, i) => {
    fetch(file, { cache: 'no-cache' })
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .catch(() => null)
      .then((bytes) => {
        const lit = i === 0 ? 1 : 0;
        if (!bytes) {
          Module._tavolin_lamp_file(lit, -1);
          return;
        }
        const room = Module._tavolin_lamp_room(bytes.byteLength);
        HEAPU8.set(new Uint8Array(bytes), room);
        Module._tavolin_lamp_file(lit, bytes.byteLength);
      });
  });
}

// A lamp file the page has changed is read again when the learner comes back to it.
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'visible' && lampFiles) readLamps(lampFiles);
});
