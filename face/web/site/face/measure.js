// SPDX-License-Identifier: MIT
// Text measured as the page draws it, for the program's layout.
import { FontFlag, applyFont, fontFamily } from './look.js';

let measuring = null;
function measuringContext() {
  if (!measuring) measuring = document.createElement('canvas').getContext('2d');
  return measuring;
}

function canvasFont(font) {
  return ((font.flags & FontFlag.Italic) ? 'italic ' : '') + ((font.flags & FontFlag.Bold) ? 'bold ' : '') +
    font.pixels + 'px ' + fontFamily(font);
}

export function advances(font, text) {
  const context = measuringContext();
  context.font = canvasFont(font);
  return Array.from(text, (character) => context.measureText(character).width);
}

export function measure(font, text, wrapWidth) {
  let probe = document.getElementById('measure');
  if (!probe) {
    probe = document.createElement('div');
    probe.id = 'measure';
    probe.setAttribute('aria-hidden', 'true');
    document.body.append(probe);
  }
  applyFont(probe, font);
  probe.style.width = wrapWidth > 0 ? wrapWidth + 'px' : 'auto';
  probe.style.whiteSpace = wrapWidth > 0 ? 'pre-wrap' : 'pre';
  probe.textContent = text;
  const box = probe.getBoundingClientRect();
  return { width: Math.ceil(box.width), height: Math.ceil(box.height) };
}
