// SPDX-License-Identifier: MIT
// The elements of index.html that the renderer fills, and the status region a screen reader hears.

export const page = {
  frame: () => document.getElementById('frame'),
  menubar: () => document.getElementById('menubar'),
  closeBox: () => document.getElementById('close-box'),
  client: () => document.getElementById('client'),
  status: () => document.getElementById('status'),
  ended: () => document.getElementById('ended')
};

let announcing = 0; // the frame that will put the next announcement into the status region

export function silence() {
  cancelAnimationFrame(announcing);
  announcing = 0;
  page.status().textContent = '';
}

let sentence = ''; // what that frame will say

// Emptied first, so that the same sentence twice is heard twice; of sentences said before the next
// frame only the last is heard.
export function announce(text) {
  sentence = text;
  if (announcing) return;
  page.status().textContent = '';
  announcing = requestAnimationFrame(() => {
    announcing = 0;
    page.status().textContent = sentence;
  });
}
