// SPDX-License-Identifier: MIT
// The page's message box: a modal alert dialog over the frame, with the program's texts and one button.
import { setCaption } from './look.js';
import { focusAfterFrame, page } from './page.js';

export function message(title, text, ok) {
  const returnTo = document.activeElement;
  const backdrop = document.createElement('div');
  backdrop.className = 'backdrop';
  const box = document.createElement('div');
  box.className = 'message';
  box.setAttribute('role', 'dialog');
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
    if (returnTo && returnTo.isConnected) focusAfterFrame(returnTo);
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
}
