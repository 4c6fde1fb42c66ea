// SPDX-License-Identifier: MIT
// The child windows: each design's window and controls made as elements where the program places
// them, their stacking in the client area, focus, and the keys a window answers besides its buttons'.
import { Kind, KeyRole, Style, applyFont, colour, place, setCaption } from './look.js';
import { page, silence } from './page.js';

const windows = new Map(); // window number -> { element, content, controls, style, lastFocus, ... }
let stack = []; // open window numbers, the one in front last

export function controlOf(window, index) {
  return windows.get(window).controls.get(index);
}

export function frontWindow() {
  return stack.length > 0 ? windows.get(stack[stack.length - 1]) : null;
}

export function openWindows() {
  return [...stack];
}

function activateControl(window, index) {
  Module._tavolin_control_activated(window, index);
}

function makeControl(window, index, c) {
  let element;
  switch (c.kind) {
    case Kind.PushButton:
      element = document.createElement('button');
      element.type = 'button';
      setCaption(element, c.text);
      element.addEventListener('click', () => activateControl(window, index));
      break;
    case Kind.Link:
      element = document.createElement('a');
      element.href = c.text;
      element.target = '_blank';
      element.rel = 'noopener noreferrer';
      element.textContent = c.text;
      element.addEventListener('click', (event) => {
        event.preventDefault();
        activateControl(window, index);
      });
      break;
    case Kind.Picture:
      element = document.createElement('div');
      // A picture the design names is an image to a screen reader; one it does not is decoration.
      if (c.accessibleName) element.setAttribute('role', 'img'); else element.setAttribute('aria-hidden', 'true');
      if (c.sunken) element.classList.add('sunken');
      break;
    case Kind.Line:
      element = document.createElement('div');
      element.setAttribute('aria-hidden', 'true');
      break;
    default:
      element = document.createElement('div');
      element.textContent = c.text;
      break;
  }
  element.classList.add('control', 'kind-' + c.kind);
  element.dataset.name = c.name;
  element.id = 'w' + window + '-' + c.name;
  place(element, c);
  if (c.kind === Kind.Line) {
    element.style.background = colour(c.textColour, 'CanvasText');
  } else {
    applyFont(element, c.font);
    if (c.textColour !== -1) element.style.color = colour(c.textColour);
    if (c.background !== -1) element.style.background = colour(c.background);
    element.style.textAlign = ['left', 'center', 'right'][c.alignment] || 'left';
  }
  if (c.accessibleName) element.setAttribute('aria-label', c.accessibleName);
  if (c.description) element.setAttribute('aria-description', c.description);
  if (c.toolTip) element.title = c.toolTip;
  if (c.kind === Kind.PushButton || c.kind === Kind.Link) {
    if (!c.tabStop) element.tabIndex = -1;
  }
  return element;
}

// Children under a maximized one cannot be seen: they leave the page's tab order and its
// accessibility tree until they come to the front again.
// The child in front that has a close box shows it at the end of the menu bar, where a desktop
// frame puts a maximized child's.
// A screen reader reading on leaves its caret in the page; should the caret's window be covered or
// closed, the browser moves the caret, and the screen reader (Orca) takes that move for the learner's
// and says nothing of where the focus goes next.
function dropCaretIn(element) {
  const selection = document.getSelection();
  if (selection.rangeCount > 0 && element.contains(selection.anchorNode)) selection.removeAllRanges();
}

function restack() {
  let covered = false;
  for (let i = stack.length - 1; i >= 0; --i) {
    const w = windows.get(stack[i]);
    w.element.style.zIndex = String(i + 1);
    if (covered) dropCaretIn(w.element);
    w.element.hidden = covered;
    w.element.classList.toggle('active', i === stack.length - 1);
    if (w.style !== Style.FixedDialog) covered = true;
  }
  const front = frontWindow();
  const box = page.closeBox();
  box.hidden = !(front && front.closeBox);
  if (front && front.closeBox) {
    box.setAttribute('aria-label', front.closeBox);
    box.title = front.closeBox;
    box.dataset.window = String(stack[stack.length - 1]);
  }
}

export function focusWindow(w) {
  const target = (w.lastFocus && w.element.contains(w.lastFocus)) ? w.lastFocus : w.firstStop;
  (target || w.element).focus({ preventScroll: false });
}

function onWindowKey(window, w, event) {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const target = event.target;
  if (event.key === 'Escape' && w.cancel !== undefined) {
    event.preventDefault();
    activateControl(window, w.cancel);
  } else if (event.key === 'Enter' && w.default !== undefined &&
             !(target instanceof HTMLButtonElement) && !(target instanceof HTMLAnchorElement)) {
    event.preventDefault();
    activateControl(window, w.default);
  } else if ((event.key === 'ArrowLeft' || event.key === 'ArrowRight') && target.dataset &&
             target.dataset.beside) {
    const beside = JSON.parse(target.dataset.beside)[event.key === 'ArrowLeft' ? 0 : 1];
    if (beside >= 0) {
      event.preventDefault();
      w.controls.get(beside).focus();
    }
  }
}

export function open(window, name, caption, style, left, top, width, height, contentWidth, contentHeight,
                     background, textColour, font, closeBox) {
  const element = document.createElement('section');
  element.className = 'child style-' + style;
  element.id = name;
  element.tabIndex = -1;
  element.setAttribute('aria-label', caption);
  element.style.background = colour(background, 'Canvas');
  element.style.color = colour(textColour, 'CanvasText');
  applyFont(element, font);
  if (style === Style.FixedDialog) {
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    const bar = document.createElement('div');
    bar.className = 'caption';
    bar.textContent = caption;
    bar.setAttribute('aria-hidden', 'true');
    element.append(bar);
  }
  const content = document.createElement('div');
  content.className = 'content';
  content.style.width = (style === Style.FixedDialog ? width : contentWidth) + 'px';
  content.style.height = (style === Style.FixedDialog ? height : contentHeight) + 'px';
  element.append(content);
  const w = { element, content, controls: new Map(), style, lastFocus: null, firstStop: null, closeBox };
  element.addEventListener('keydown', (event) => onWindowKey(window, w, event));
  element.addEventListener('focusin', (event) => { w.lastFocus = event.target; });
  element.addEventListener('pointerdown', () => {
    if (stack[stack.length - 1] !== window) Module._tavolin_child_activated(window);
  });
  windows.set(window, w);
}

export function control(window, index, c) {
  const w = windows.get(window);
  const element = makeControl(window, index, c);
  if (c.besideLeft >= 0 || c.besideRight >= 0) {
    element.dataset.beside = JSON.stringify([c.besideLeft, c.besideRight]);
  }
  if (c.keyRole & KeyRole.Default) w.default = index;
  if (c.keyRole & KeyRole.Cancel) w.cancel = index;
  if (c.tabStop && !w.firstStop) w.firstStop = element;
  w.controls.set(index, element);
  w.content.append(element);
}

export function shown(window) {
  const w = windows.get(window);
  page.client().append(w.element);
  // The program's own windows take the place of the first screen the build wrote into the page.
  page.client().querySelectorAll(':scope > [data-first-screen]').forEach((element) => element.remove());
  stack.push(window);
  restack();
}

export function close(window) {
  const w = windows.get(window);
  if (!w) return;
  // What was said of a window that has gone is no longer so: a screen reader browsing the page
  // must not find it.
  silence();
  const hadFocus = w.element.contains(document.activeElement);
  dropCaretIn(w.element);
  w.element.remove();
  windows.delete(window);
  stack = stack.filter((n) => n !== window);
  restack();
  if (hadFocus && stack.length > 0) focusWindow(frontWindow());
}

export function activate(window) {
  const w = windows.get(window);
  if (!w) return;
  stack = stack.filter((n) => n !== window);
  stack.push(window);
  restack();
  focusWindow(w);
}

export function logo(window, index) {
  const image = document.createElement('img');
  image.src = 'logo.bmp';
  image.alt = '';
  controlOf(window, index).append(image);
}
