// SPDX-License-Identifier: MIT
// How the page draws what a design describes: its kinds and styles by their numbers in
// face/web/Page.h, fonts, colours, places and the access-key markup of a caption.

export const Kind = { Label: 0, PushButton: 1, Picture: 2, Link: 3, Line: 4 };
export const Style = { MaximizedNoControlBox: 0, MaximizedWithControlBox: 1, FixedDialog: 2 };
export const FontFlag = { Bold: 1, Italic: 2, Underline: 4 };
export const KeyRole = { Default: 1, Cancel: 2 };

// Where a design names a desktop font, the metric-compatible face shipped with the page stands in.
const FontFamilies = {
  'MS Sans Serif': '"Liberation Sans", Arial, sans-serif',
  'Times New Roman': '"Liberation Serif", "Times New Roman", serif'
};

export function fontFamily(font) {
  return FontFamilies[font.face] || ('"' + font.face + '", sans-serif');
}

export function colour(value, fallback) {
  if (value === -1) return fallback;
  if (value === -2) return 'CanvasText';
  if (value === -3) return 'GrayText';
  return '#' + value.toString(16).padStart(6, '0');
}

export function applyFont(element, font) {
  element.style.fontFamily = fontFamily(font);
  element.style.fontSize = font.pixels + 'px';
  element.style.fontWeight = (font.flags & FontFlag.Bold) ? 'bold' : 'normal';
  element.style.fontStyle = (font.flags & FontFlag.Italic) ? 'italic' : 'normal';
  element.style.textDecoration = (font.flags & FontFlag.Underline) ? 'underline' : 'none';
}

export function place(element, c) {
  element.style.left = c.left + 'px';
  element.style.top = c.top + 'px';
  element.style.width = c.width + 'px';
  element.style.height = c.height + 'px';
}

// The element's text alone: the text node it has already takes it, where it has just one.
export function setText(element, text) {
  const only = element.firstChild;
  if (only !== null && only === element.lastChild && only.nodeType === Node.TEXT_NODE) {
    if (only.data !== text) only.data = text;
  } else {
    element.textContent = text;
  }
}

// "&System Info..." shows "System Info..." with S marked as the access key; "&&" is one "&".
export function setCaption(element, text) {
  if (!text.includes('&')) {
    setText(element, text);
    if (element.accessKey) element.removeAttribute('accesskey');
    return;
  }
  element.textContent = '';
  const marker = /&(.)/g;
  let last = 0;
  let match;
  let key = '';
  while ((match = marker.exec(text)) !== null) {
    element.append(text.slice(last, match.index));
    if (match[1] === '&') {
      element.append('&');
    } else {
      const mark = document.createElement('u');
      mark.textContent = match[1];
      element.append(mark);
      if (!key) key = match[1].toLowerCase();
    }
    last = marker.lastIndex;
  }
  element.append(text.slice(last));
  if (key) element.accessKey = key; else element.removeAttribute('accesskey');
}
