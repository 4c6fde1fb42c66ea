// SPDX-License-Identifier: MIT
// The elements of index.html that the renderer fills, the status region a screen reader hears, and
// what the user did before the program had started.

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

// The first screen the build wrote into the page (language.js shows the learner's language's) takes
// keys and clicks before the program has started; what they ask for is done once it has.
let started = false;
const waiting = [];

export function whenStarted(action) {
  if (started) action(); else waiting.push(action);
}

export function programStarted() {
  started = true;
  for (const action of waiting.splice(0)) action();
}

// The build's elements of the first screen in the language the page shows.
export function firstScreen(within) {
  const language = document.documentElement.lang;
  return [...within.querySelectorAll('[data-first-screen]')].filter((element) =>
    element.dataset.firstScreen === language);
}

// The focus moves to element once the browser has drawn the page as it is now. A screen reader
// (Orca 43) says nothing of a new focus when the element that had it went in the same moment: so
// what goes, goes first, and the focus follows a frame later.
export function focusAfterFrame(element) {
  requestAnimationFrame(() => requestAnimationFrame(() => {
    if (element.isConnected) element.focus();
  }));
}
