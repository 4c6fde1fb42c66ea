// SPDX-License-Identifier: MIT
// The menu bar as the WAI-ARIA menu-bar pattern has it: one stop in the tab order, the arrows, Home
// and End move along it, Enter and Space activate, Escape goes back; F10 or Alt alone reaches it.
import { setCaption } from './look.js';
import { firstScreen, page, whenStarted } from './page.js';
import { focusWindow, frontWindow } from './windows.js';

let menuItems = [];
let returnFocus = null;
// Where the first screen's menu had its stop in the tab order and whether it had the focus, which the
// program's own menu keeps when it takes the first screen's place.
let carried = null;

function activated(index) {
  leaveMenu();
  whenStarted(() => Module._tavolin_menu_activated(index));
}

export function menu() {
  const standIn = menuItems.length > 0 && menuItems[0].dataset.firstScreen !== undefined;
  carried = standIn ? {
    at: Math.max(0, menuItems.findIndex((item) => item.tabIndex === 0)),
    focused: menuItems.includes(document.activeElement)
  } : null;
  page.menubar().textContent = '';
  menuItems = [];
}

export function menuItem(index, name, caption) {
  const item = document.createElement('button');
  item.type = 'button';
  item.setAttribute('role', 'menuitem');
  item.id = name;
  item.tabIndex = index === (carried ? carried.at : 0) ? 0 : -1;
  setCaption(item, caption);
  item.addEventListener('click', () => activated(index));
  menuItems.push(item);
  page.menubar().append(item);
}

menuItems = firstScreen(page.menubar());
menuItems.forEach((item, index) => item.addEventListener('click', () => activated(index)));
// What was chosen in it before this renderer had arrived (language.js kept it).
for (const item of window.firstScreenChosen ? window.firstScreenChosen() : []) {
  const index = menuItems.indexOf(item);
  if (index >= 0) whenStarted(() => Module._tavolin_menu_activated(index));
}
// The program's start gives its first window the focus; the learner's, in the menu, goes back there.
whenStarted(() => {
  if (carried && carried.focused && menuItems[carried.at]) menuItems[carried.at].focus();
  carried = null;
});

function enterMenu() {
  if (menuItems.length === 0 || page.frame().inert || page.frame().hidden) return;
  if (!page.menubar().contains(document.activeElement)) returnFocus = document.activeElement;
  moveInMenu(0);
}

function leaveMenu() {
  if (!page.menubar().contains(document.activeElement)) return;
  const top = frontWindow();
  // Before the page has loaded nothing has the focus yet (language.js): back to the first screen's window.
  const firstWindow = firstScreen(page.client()).find((element) => element.checkVisibility());
  if (returnFocus && returnFocus !== document.body && returnFocus.isConnected &&
      !page.menubar().contains(returnFocus)) returnFocus.focus();
  else if (top) focusWindow(top);
  else if (firstWindow) firstWindow.focus();
  returnFocus = null;
}

function moveInMenu(index) {
  const count = menuItems.length;
  const to = ((index % count) + count) % count;
  menuItems.forEach((item, i) => { item.tabIndex = i === to ? 0 : -1; });
  menuItems[to].focus();
}

let altAlone = false;
document.addEventListener('keydown', (event) => {
  altAlone = event.key === 'Alt' && !event.repeat;
  if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
    event.preventDefault();
    if (page.menubar().contains(document.activeElement)) leaveMenu(); else enterMenu();
  }
});
document.addEventListener('keyup', (event) => {
  if (event.key === 'Alt' && altAlone) {
    event.preventDefault();
    if (page.menubar().contains(document.activeElement)) leaveMenu(); else enterMenu();
  }
  altAlone = false;
});

// Modules run once the page is parsed: the menu bar is there.
page.menubar().addEventListener('keydown', (event) => {
  const at = menuItems.indexOf(document.activeElement);
  if (at < 0) return;
  const moves = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: menuItems.length - 1 };
  if (event.key in moves) {
    event.preventDefault();
    moveInMenu(moves[event.key]);
  } else if (event.key === 'Escape') {
    event.preventDefault();
    leaveMenu();
  } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    event.preventDefault();
  }
});
page.menubar().addEventListener('focusin', (event) => {
  if (!returnFocus && event.relatedTarget && !page.menubar().contains(event.relatedTarget)) {
    returnFocus = event.relatedTarget;
  }
});
