// SPDX-License-Identifier: MIT
// What changes in an open window as the learner works the board: a control's text and accessible
// name, a lamp's picture, and the lamp files read afresh for the program.
import { setCaption } from './look.js';
import { controlOf } from './windows.js';

let lampFiles = null; // the board's lamp files, once it has asked for them

export function text(window, index, value) {
  const element = controlOf(window, index);
  if (element instanceof HTMLButtonElement) setCaption(element, value); else element.textContent = value;
}

export function name(window, index, value) {
  const element = controlOf(window, index);
  element.setAttribute('aria-label', value);
  if (element.getAttribute('aria-hidden')) {
    element.removeAttribute('aria-hidden');
    element.setAttribute('role', 'img');
  }
}

export function picture(window, index, pixels, width, height) {
  const box = controlOf(window, index);
  let canvas = box.firstElementChild;
  if (!canvas) {
    canvas = document.createElement('canvas');
    canvas.setAttribute('aria-hidden', 'true');
    box.append(canvas);
  }
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
  }
  const image = new ImageData(width, height);
  const bytes = image.data;
  for (let i = 0, j = 0; i < pixels.length; ++i, j += 4) {
    const p = pixels[i];
    bytes[j] = (p >>> 16) & 255;
    bytes[j + 1] = (p >>> 8) & 255;
    bytes[j + 2] = p & 255;
    bytes[j + 3] = 255;
  }
  canvas.getContext('2d').putImageData(image, 0, 0);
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
