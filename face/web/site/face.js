// SPDX-License-Identifier: MIT
// The page's renderer: it makes the elements the program asks for (face/web/Page.h) and tells the
// program which control or menu item the user activated. It decides nothing about what a click does,
// holds no text of its own and places every element where the program says.
'use strict';

(function () {
  const Kind = { Label: 0, PushButton: 1, Picture: 2, Link: 3, Line: 4 };
  const Style = { MaximizedNoControlBox: 0, MaximizedWithControlBox: 1, FixedDialog: 2 };
  const FontFlag = { Bold: 1, Italic: 2, Underline: 4 };
  const KeyRole = { Default: 1, Cancel: 2 };
  // Where a design names a desktop font, the metric-compatible face shipped with the page stands in.
  const FontFamilies = {
    'MS Sans Serif': '"Liberation Sans", Arial, sans-serif',
    'Times New Roman': '"Liberation Serif", "Times New Roman", serif'
  };

  const windows = new Map(); // window number -> { element, content, controls, style, lastFocus }
  let stack = []; // open window numbers, the one in front last
  let menuItems = [];
  let lampFiles = null; // the board's lamp files, once it has asked for them

  const page = {
    frame: () => document.getElementById('frame'),
    menubar: () => document.getElementById('menubar'),
    closeBox: () => document.getElementById('close-box'),
    client: () => document.getElementById('client'),
    status: () => document.getElementById('status'),
    ended: () => document.getElementById('ended')
  };

  let announcing = 0; // the frame that will put the next announcement into the status region
  function silence() {
    cancelAnimationFrame(announcing);
    announcing = 0;
    page.status().textContent = '';
  }

  function colour(value, fallback) {
    if (value === -1) return fallback;
    if (value === -2) return 'CanvasText';
    if (value === -3) return 'GrayText';
    return '#' + value.toString(16).padStart(6, '0');
  }

  function applyFont(element, font) {
    element.style.fontFamily = FontFamilies[font.face] || ('"' + font.face + '", sans-serif');
    element.style.fontSize = font.pixels + 'px';
    element.style.fontWeight = (font.flags & FontFlag.Bold) ? 'bold' : 'normal';
    element.style.fontStyle = (font.flags & FontFlag.Italic) ? 'italic' : 'normal';
    element.style.textDecoration = (font.flags & FontFlag.Underline) ? 'underline' : 'none';
  }

  // "&System Info..." shows "System Info..." with S marked as the access key; "&&" is one "&".
  function setCaption(element, text) {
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

  let measuring = null;
  function measuringContext() {
    if (!measuring) measuring = document.createElement('canvas').getContext('2d');
    return measuring;
  }

  function canvasFont(font) {
    return ((font.flags & FontFlag.Italic) ? 'italic ' : '') + ((font.flags & FontFlag.Bold) ? 'bold ' : '') +
      font.pixels + 'px ' + (FontFamilies[font.face] || ('"' + font.face + '", sans-serif'));
  }

  function place(element, c) {
    element.style.left = c.left + 'px';
    element.style.top = c.top + 'px';
    element.style.width = c.width + 'px';
    element.style.height = c.height + 'px';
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
    if (c.kind === Kind.Line) {
      place(element, c);
      element.style.background = colour(c.textColour, 'CanvasText');
    } else {
      place(element, c);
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
  function restack() {
    let covered = false;
    for (let i = stack.length - 1; i >= 0; --i) {
      const w = windows.get(stack[i]);
      w.element.style.zIndex = String(i + 1);
      w.element.hidden = covered;
      w.element.classList.toggle('active', i === stack.length - 1);
      if (w.style !== Style.FixedDialog) covered = true;
    }
    const front = stack.length > 0 ? windows.get(stack[stack.length - 1]) : null;
    const box = page.closeBox();
    box.hidden = !(front && front.closeBox);
    if (front && front.closeBox) {
      box.setAttribute('aria-label', front.closeBox);
      box.title = front.closeBox;
      box.dataset.window = String(stack[stack.length - 1]);
    }
  }

  function focusWindow(w) {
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

  const face = {
    open(window, name, caption, style, left, top, width, height, contentWidth, contentHeight, background,
         textColour, font, closeBox) {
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
    },

    control(window, index, c) {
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
    },

    shown(window) {
      const w = windows.get(window);
      page.client().append(w.element);
      stack.push(window);
      restack();
    },

    close(window) {
      const w = windows.get(window);
      if (!w) return;
      // What was said of a window that has gone is no longer so: a screen reader browsing the page
      // must not find it.
      silence();
      const hadFocus = w.element.contains(document.activeElement);
      w.element.remove();
      windows.delete(window);
      stack = stack.filter((n) => n !== window);
      restack();
      if (hadFocus && stack.length > 0) focusWindow(windows.get(stack[stack.length - 1]));
    },

    activate(window) {
      const w = windows.get(window);
      if (!w) return;
      stack = stack.filter((n) => n !== window);
      stack.push(window);
      restack();
      focusWindow(w);
    },

    menu() {
      const bar = page.menubar();
      bar.textContent = '';
      menuItems = [];
    },

    menuItem(index, name, caption) {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.id = name;
      item.tabIndex = index === 0 ? 0 : -1;
      setCaption(item, caption);
      item.addEventListener('click', () => {
        leaveMenu();
        Module._tavolin_menu_activated(index);
      });
      menuItems.push(item);
      page.menubar().append(item);
    },

    text(window, index, text) {
      const element = windows.get(window).controls.get(index);
      if (element instanceof HTMLButtonElement) setCaption(element, text); else element.textContent = text;
    },

    name(window, index, name) {
      const element = windows.get(window).controls.get(index);
      element.setAttribute('aria-label', name);
      if (element.getAttribute('aria-hidden')) {
        element.removeAttribute('aria-hidden');
        element.setAttribute('role', 'img');
      }
    },

    picture(window, index, pixels, width, height) {
      const box = windows.get(window).controls.get(index);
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
    },

    logo(window, index) {
      const box = windows.get(window).controls.get(index);
      const image = document.createElement('img');
      image.src = 'logo.bmp';
      image.alt = '';
      box.append(image);
    },

    announce(text) {
      // Emptied first, so that the same sentence twice is heard twice.
      silence();
      announcing = requestAnimationFrame(() => {
        announcing = 0;
        page.status().textContent = text;
      });
    },

    message(title, text, ok) {
      const returnTo = document.activeElement;
      const backdrop = document.createElement('div');
      backdrop.className = 'backdrop';
      const box = document.createElement('div');
      box.className = 'message';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      const heading = document.createElement('h2');
      heading.id = 'message-title';
      heading.textContent = title;
      const body = document.createElement('p');
      body.id = 'message-text';
      body.textContent = text;
      box.setAttribute('aria-labelledby', heading.id);
      box.setAttribute('aria-describedby', body.id);
      const button = document.createElement('button');
      button.type = 'button';
      setCaption(button, ok);
      box.append(heading, body, button);
      backdrop.append(box);
      page.frame().inert = true;
      document.body.append(backdrop);
      const answer = () => {
        backdrop.remove();
        page.frame().inert = false;
        if (returnTo && returnTo.isConnected) returnTo.focus();
      };
      button.addEventListener('click', answer);
      box.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' || event.key === 'Enter') {
          event.preventDefault();
          answer();
        } else if (event.key === 'Tab') {
          event.preventDefault();
          button.focus();
        }
      });
      button.focus();
    },

    openLink(address) {
      window.open(address, '_blank', 'noopener,noreferrer');
    },

    end(endedText, startAgainText) {
      for (const n of [...stack]) face.close(n);
      page.closeBox().hidden = true;
      page.menubar().textContent = '';
      menuItems = [];
      page.frame().hidden = true;
      document.getElementById('ended-text').textContent = endedText;
      const again = document.getElementById('ended-again');
      again.textContent = startAgainText;
      page.ended().hidden = false;
      again.focus();
    },

    // files: the lit lamp's and the dark one's, whose bytes the program keeps for its flips.
    readLamps(files) {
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
    },

    language(code) {
      document.documentElement.lang = code.replace('_', '-');
    },

    advances(font, text) {
      const context = measuringContext();
      context.font = canvasFont(font);
      return Array.from(text, (character) => context.measureText(character).width);
    },

    measure(font, text, wrapWidth) {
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
  };

  // The menu bar as the WAI-ARIA menu-bar pattern has it: one stop in the tab order, the arrows, Home
  // and End move along it, Enter and Space activate, Escape goes back; F10 or Alt alone reaches it.
  let returnFocus = null;
  function enterMenu() {
    if (menuItems.length === 0 || page.frame().inert || page.frame().hidden) return;
    if (!page.menubar().contains(document.activeElement)) returnFocus = document.activeElement;
    moveInMenu(0);
  }
  function leaveMenu() {
    if (!page.menubar().contains(document.activeElement)) return;
    const top = stack.length > 0 ? windows.get(stack[stack.length - 1]) : null;
    if (returnFocus && returnFocus.isConnected && !page.menubar().contains(returnFocus)) returnFocus.focus();
    else if (top) focusWindow(top);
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
  document.addEventListener('DOMContentLoaded', () => {
    page.closeBox().addEventListener('click', (event) => {
      Module._tavolin_close_box(Number(event.currentTarget.dataset.window));
    });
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
    // A lamp file the page has changed is read again when the learner comes back to it.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible' && lampFiles) face.readLamps(lampFiles);
    });
  });

  // A second visit, and one without a network, needs nothing but what the service worker keeps.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  window.Module = {
    face,
    onRuntimeInitialized() {
      Module._tavolin_start();
    }
  };
})();
