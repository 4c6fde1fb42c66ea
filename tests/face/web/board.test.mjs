// SPDX-License-Identifier: MIT
// The board window in the page: its readouts after every row of clicks that the other faces' tests
// use too, what a screen reader hears, and the switches' names with their state.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { builtSite, child, menu, openBoard, openPage, readouts } from './harness.mjs';

const cases = JSON.parse(execFileSync('node', ['--no-experimental-fetch',
  path.join(builtSite, '../tests/face/web/readout_cases_json.js')], { encoding: 'utf8' }));

const opening = ['00000000000000000000000000000000', ' 0000000000', '0000000000', '000000000000000'];

describe('board', () => {
  let session;
  before(async () => { session = await openPage(); });
  after(async () => {
    assert.deepEqual(session.errors, []);
    assert.deepEqual(session.outside, []);
    await session.close();
  });

  async function reopenBoard() {
    const { page } = session;
    await menu(page, 'About').click();
    await page.getByRole('button', { name: 'OK', exact: true }).click();
    await openBoard(page);
  }

  test('opens with the designed readouts, every switch off and switch 1 focused', async () => {
    const { page } = session;
    await openBoard(page);
    assert.deepEqual(await readouts(page), opening);
    const board = child(page, 'Binary Number System');
    assert.equal(await board.getByRole('button', { name: 'Off', exact: true }).count(), 0,
      'a switch is named with its number, weight and state');
    assert.equal(await board.getByRole('button', { name: /^Switch \d+, weight \d+, off$/ }).count(), 32);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Command1');
  });

  for (const c of cases) {
    test(`readouts after ${c.name}`, async () => {
      const { page } = session;
      await reopenBoard();
      const board = child(page, 'Binary Number System');
      for (const n of c.clicks) {
        if (n === 0) await board.getByRole('button', { name: 'Clear', exact: true }).click();
        else await board.getByRole('button', { name: new RegExp(`^Switch ${n}, `) }).click();
      }
      assert.deepEqual(await readouts(page), c.readouts);
    });
  }

  test('a flip changes its own button and is announced once, in a status region', async () => {
    const { page } = session;
    await reopenBoard();
    const board = child(page, 'Binary Number System');
    await page.evaluate(() => {
      window.heard = [];
      const status = document.getElementById('status');
      new MutationObserver(() => { if (status.textContent) window.heard.push(status.textContent); })
        .observe(status, { childList: true, characterData: true, subtree: true });
    });
    await board.getByRole('button', { name: /^Switch 5, / }).click();
    const status = page.getByRole('status');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    await page.evaluate(() => new Promise((done) => setTimeout(done, 100)));
    assert.deepEqual(await page.evaluate(() => window.heard), ['Switch 5 on. Decimal value 16']);
    const button = board.getByRole('button', { name: 'Switch 5, weight 16, on', exact: true });
    assert.equal(await button.textContent(), 'On');
    assert.equal(await board.getByRole('button', { name: /, on$/ }).count(), 1);
    await board.getByRole('button', { name: 'Clear', exact: true }).click();
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('All'));
    assert.equal(await status.textContent(), 'All switches off. Decimal value 0');
  });

  // The page keeps the texts it has had and is sent a text it has had again as its number only,
  // letting go of them all every few thousand: 1023 flips in the order of a Gray code go through
  // every number of switches 1 to 10, each new, past several of those new starts.
  test('a long run of flips shows every number\'s own texts', async () => {
    const { page } = session;
    await reopenBoard();
    const seen = await page.locator('#frmlights').evaluate((board) => {
      const find = (name) => board.querySelector(`[data-name="${name}"]`);
      const out = [];
      let value = 0;
      for (let i = 1; i < 1024; ++i) {
        const bit = 31 - Math.clz32(i & -i);
        find(`Command${bit + 1}`).click();
        value ^= 1 << bit;
        if (i % 97 === 0 || i === 1023) {
          out.push({ value, texts: ['Label1', 'Label8', 'Label14', 'Label15'].map((name) => find(name).textContent),
            name: find('Label8').dataset.spoken, button: find(`Command${bit + 1}`).getAttribute('aria-label') });
        }
      }
      return out;
    });
    for (const { value, texts, name, button } of seen) {
      assert.deepEqual(texts, [value.toString(2).padStart(32, '0'), ` ${value}`, value.toString(16).toUpperCase(),
        value.toString(8)], `after the flip to ${value}`);
      assert.equal(name, `Decimal value ${value}`);
      assert.match(button, /^Switch \d+, weight \d+, (on|off)$/);
    }
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.equal(await page.getByRole('status').textContent(), 'Switch 1 off. Decimal value 512');
  });

  test('a screen reader reading on hears each readout by its name; the eye sees its digits', async () => {
    const { page } = session;
    await reopenBoard();
    const board = child(page, 'Binary Number System');
    for (const n of [2, 5]) await board.getByRole('button', { name: new RegExp(`^Switch ${n}, `) }).click();
    const heard = await page.locator('#frmlights').evaluate((element) =>
      ['Label1', 'Label8', 'Label14', 'Label15'].map((name) => {
        const readout = element.querySelector(`[data-name="${name}"]`);
        return [getComputedStyle(readout, '::after').content,
          readout.firstElementChild.getAttribute('aria-hidden'), readout.childElementCount];
      }));
    assert.deepEqual(heard, [
      ['"Binary value 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 1, 0 0 1 0"', 'true', 1],
      ['"Decimal value 18"', 'true', 1], ['"Hexadecimal value 1 2"', 'true', 1], ['"Octal value 2 2"', 'true', 1]]);
    assert.deepEqual((await readouts(page)).map((text) => text.trim().replace(/^0+(?=.)/, '')), ['10010', '18', '12', '22']);
  });

  test('a caret left in the board goes when the board is covered or closed', async () => {
    const { page } = session;
    await reopenBoard();
    const caretIn = () => page.evaluate(() => {
      const selection = document.getSelection();
      return selection.rangeCount > 0 && document.getElementById('frmlights').contains(selection.anchorNode);
    });
    await page.locator('#frmlights [data-name="Label15"]').evaluate((readout) =>
      document.getSelection().collapse(readout, 0));
    assert.equal(await caretIn(), true);
    await menu(page, 'Help').click();
    assert.equal(await caretIn(), false);
    await menu(page, 'Exit').click();
  });

  test('the marks stand centred over the digits of switches 32, 24, 16 and 8', async () => {
    const { page } = session;
    const offsets = await page.locator('#frmlights').evaluate((board) => {
      // The digits' text, inside what the eye alone sees once the readout has a spoken name.
      const readout = board.querySelector('[data-name="Label1"]');
      const digits = (readout.firstElementChild || readout).firstChild;
      return ['Label5', 'Label4', 'Label3', 'Label2'].map((name, i) => {
        const range = document.createRange();
        range.setStart(digits, i * 8);
        range.setEnd(digits, i * 8 + 1);
        const digit = range.getBoundingClientRect();
        const markText = document.createRange();
        markText.selectNodeContents(board.querySelector(`[data-name="${name}"]`));
        const mark = markText.getBoundingClientRect();
        return Math.abs((mark.left + mark.right) / 2 - (digit.left + digit.right) / 2);
      });
    });
    for (const offset of offsets) assert.ok(offset <= 1.5, `a mark ${offset} pixels off its digit`);
  });

  test('the leftmost button of the top row is switch 32, the rightmost of the bottom row switch 1',
    async () => {
      const { page } = session;
      await reopenBoard();
      const boxes = await page.locator('#frmlights button[data-name^="Command"]').evaluateAll((buttons) =>
        buttons.map((b) => ({ name: b.dataset.name, ...b.getBoundingClientRect().toJSON() })));
      const switches = boxes.filter((b) => b.name !== 'Command33');
      const top = Math.min(...switches.map((b) => b.top));
      const bottom = Math.max(...switches.map((b) => b.top));
      const leftOfTop = switches.filter((b) => b.top === top).sort((a, b) => a.left - b.left)[0];
      const rightOfBottom = switches.filter((b) => b.top === bottom).sort((a, b) => b.left - a.left)[0];
      assert.equal(leftOfTop.name, 'Command32');
      assert.equal(rightOfBottom.name, 'Command1');
    });

  test('what was said of the board goes with it, and with the program', async () => {
    const { page } = session;
    await reopenBoard();
    await child(page, 'Binary Number System').getByRole('button', { name: /^Switch 3, / }).click();
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    await menu(page, 'About').click();
    assert.equal(await page.getByRole('status').textContent(), '', 'the board has closed');
    await page.getByRole('button', { name: 'OK', exact: true }).click();
    await openBoard(page);
    await child(page, 'Binary Number System').getByRole('button', { name: /^Switch 4, / }).click();
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    await menu(page, 'Exit').click();
    assert.equal(await page.getByRole('status').textContent(), '', 'the program has ended');
    await page.getByRole('link', { name: 'Start Tavolin again' }).click();
    await page.locator('#frmWelcome').waitFor();
  });
});
