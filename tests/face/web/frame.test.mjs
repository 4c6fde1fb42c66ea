// SPDX-License-Identifier: MIT
// The frame in the page: which windows each menu command opens and closes, the help window's own
// menu, the about window, the message box, links, Exit, and the keyboard throughout.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, afterEach, beforeEach, describe, test } from 'node:test';
import { builtSite, child, menu, openBoard, openPage } from './harness.mjs';

const Welcome = 'Welcome';
const Board = 'Binary Number System';
const Help = 'Help 1 -- General Information';
const About = 'About Tavolin';

// The children the page shows, the one in front last; those a maximized child covers are hidden.
async function openChildren(page) {
  return page.locator('#client > section').evaluateAll((sections) =>
    sections.slice().sort((a, b) => Number(a.style.zIndex) - Number(b.style.zIndex))
      .map((s) => s.getAttribute('aria-label')));
}

async function menuCaptions(page) {
  return page.getByRole('menubar').getByRole('menuitem').allTextContents();
}

// The navigation cases every face's tests share (tests/common/NavigationCases.h): those whose every
// step a user can take in the page, each step as the page offers it.
const navigation = JSON.parse(execFileSync('node', ['--no-experimental-fetch',
  path.join(builtSite, '../tests/face/web/navigation_cases_json.js')], { encoding: 'utf8' }));

async function take(page, step) {
  switch (step.do) {
    case 'menu':
      await menu(page, step.name).click();
      break;
    case 'control':
      await child(page, step.window).locator(`[data-name="${step.name}"]`).click();
      break;
    case 'close':
      await page.getByRole('button', { name: step.name, exact: true }).click();
      break;
    case 'activate':
      // A click on the child where it shows none of its controls.
      await child(page, step.window).click({ position: { x: 1, y: 1 } });
      break;
    default:
      throw new Error(`no such step: ${JSON.stringify(step)}`);
  }
}

describe('frame', () => {
  let session;
  beforeEach(async () => { session = await openPage(); });
  afterEach(async () => {
    assert.deepEqual(session.errors, []);
    assert.deepEqual(session.outside, []);
    await session.close();
  });

  test('navigation: each case of the shared table opens and closes the windows as the rules say', async () => {
    assert.ok(navigation.length >= 10, `only ${navigation.length} cases for the page`);
    for (const row of navigation) {
      const { page } = session;
      await page.reload();
      await page.locator('#frmWelcome').waitFor();
      for (const step of row.steps) await take(page, step);
      assert.deepEqual(await openChildren(page), row.open, row.name);
      assert.deepEqual(await menuCaptions(page), row.menu, row.name);
      const front = child(page, row.open[row.open.length - 1]);
      assert.equal(await front.isVisible(), true, row.name);
    }
  });

  test('the board keeps its switches under the help window and starts afresh after About', async () => {
    const { page } = session;
    await openBoard(page);
    await child(page, Board).getByRole('button', { name: /^Switch 3, / }).click();
    await menu(page, 'Help').click();
    assert.equal(await child(page, Board).isVisible(), false, 'the maximized help window covers the board');
    await menu(page, 'Exit').click();
    assert.equal(await page.locator('#frmlights [data-name="Label8"]').textContent(), ' 4');
    await menu(page, 'About').click();
    await page.getByRole('button', { name: 'OK', exact: true }).click();
    await openBoard(page);
    assert.equal(await page.locator('#frmlights [data-name="Label8"]').textContent(), ' 0000000000');
  });

  test('the help window\'s close box closes it as its Exit does; no other window has one', async () => {
    const { page } = session;
    const closeBox = page.getByRole('button', { name: 'Close', exact: true });
    assert.equal(await closeBox.count(), 0, 'the welcome window has none');
    await openBoard(page);
    assert.equal(await closeBox.count(), 0, 'nor the board');
    await child(page, Board).getByRole('button', { name: /^Switch 3, / }).click();
    await menu(page, 'Help').click();
    await closeBox.click();
    assert.deepEqual(await openChildren(page), [Welcome, Board]);
    assert.deepEqual(await menuCaptions(page), ['Start', 'Help', 'About', 'Exit']);
    assert.equal(await closeBox.count(), 0);
    assert.equal(await page.locator('#frmlights [data-name="Label8"]').textContent(), ' 4');
    await menu(page, 'About').click();
    assert.equal(await closeBox.count(), 0, 'nor the about window');
  });

  test('the keyboard alone: Tab from switch 1, Space and Enter, F10 and the arrows in the menu', async () => {
    const { page } = session;
    await openBoard(page);
    const focused = () => page.evaluate(() => document.activeElement.dataset.name ||
      document.activeElement.textContent);
    assert.equal(await focused(), 'Command1');
    await page.keyboard.press('Space');
    await page.keyboard.press('Tab');
    const second = await focused();
    assert.match(second, /^Command\d+$/);
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), 'Command' + (Number(second.slice(7)) + 1));
    assert.notEqual(await page.locator('#frmlights [data-name="Label8"]').textContent(), ' 0000000000');
    await page.keyboard.press('F10');
    assert.equal(await focused(), 'Start');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), 'Exit');
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'Help');
    await page.keyboard.press('Escape');
    assert.equal(await focused(), 'Command' + (Number(second.slice(7)) + 1));
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    assert.deepEqual(await menuCaptions(page), ['Exit']);
    // The help window's link is its one stop; Alt alone reaches its menu.
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'A');
    await page.keyboard.press('Alt');
    assert.equal(await focused(), 'Exit');
    await page.keyboard.press('Enter');
    assert.deepEqual(await openChildren(page), [Welcome, Board]);
  });

  test('about: OK has the focus; Enter and Escape press it; the welcome window comes back', async () => {
    const { page } = session;
    for (const key of ['Enter', 'Escape']) {
      await menu(page, 'About').click();
      const about = child(page, About);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'System Info...');
      await page.keyboard.press(key === 'Enter' ? 'Shift+Tab' : 'Tab');
      await about.press(key);
      assert.deepEqual(await openChildren(page), [Welcome], key);
    }
  });

  test('system information: one accessible message box; Enter and Escape answer it', async () => {
    const { page } = session;
    await menu(page, 'About').click();
    for (const key of ['Enter', 'Escape']) {
      await page.getByRole('button', { name: 'System Info...' }).click();
      const box = page.getByRole('dialog', { name: 'Tavolin' });
      await box.waitFor();
      assert.equal(await page.getByRole('dialog').count(), 1);
      assert.equal(await box.getAttribute('aria-modal'), 'true');
      assert.equal(await box.getAttribute('aria-describedby'), 'message-text');
      assert.equal(await box.getByRole('paragraph').textContent(), 'System Information Is Unavailable At This Time');
      assert.equal(await page.evaluate(() => document.activeElement.closest('[role="dialog"]') !== null), true);
      assert.equal(await page.locator('#frame').evaluate((frame) => frame.inert), true);
      await page.keyboard.press(key);
      assert.equal(await page.getByRole('dialog').count(), 0);
      // The focus comes back a frame after the box has gone (face/page.js).
      await page.waitForFunction(() => document.activeElement.textContent === 'System Info...');
      assert.deepEqual(await openChildren(page), [About], 'the about window stays');
    }
  });

  test('links open in a new tab that learns nothing of the page', async () => {
    const { page } = session;
    await menu(page, 'Help').click();
    const helpLink = child(page, Help).getByRole('link');
    const helpAddress = await helpLink.textContent();
    await helpLink.click();
    await menu(page, 'Exit').click();
    await menu(page, 'About').click();
    const aboutLink = child(page, About).getByRole('link');
    const aboutAddress = await aboutLink.textContent();
    await aboutLink.press('Enter');
    assert.match(helpAddress, /^https?:\/\//);
    assert.deepEqual(await page.evaluate(() => window.openedLinks),
      [[helpAddress, '_blank', 'noopener,noreferrer'], [aboutAddress, '_blank', 'noopener,noreferrer']]);
    assert.equal(await aboutLink.getAttribute('rel'), 'noopener noreferrer');
  });

  test('Exit ends the program: the frame goes, the page says so and starts it again', async () => {
    const { page } = session;
    await openBoard(page);
    await menu(page, 'Exit').click();
    assert.equal(await page.getByRole('menubar').isVisible(), false);
    assert.equal(await page.locator('#client > section').count(), 0);
    assert.equal(await page.getByText('Tavolin has ended.', { exact: true }).isVisible(), true);
    const again = page.getByRole('link', { name: 'Start Tavolin again', exact: true });
    assert.equal(await again.getAttribute('aria-describedby'), 'ended-text');
    await page.waitForFunction(() => document.activeElement.textContent === 'Start Tavolin again');
    await again.click();
    await page.locator('#frmWelcome').waitFor();
    assert.deepEqual(await openChildren(page), [Welcome]);
  });
});
