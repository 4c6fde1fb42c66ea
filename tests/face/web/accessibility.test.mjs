// SPDX-License-Identifier: MIT
// Every window in English and German has no WCAG 2 A or AA fault that axe-core finds; the focus shows
// from the first moment; every target is at least 24 by 24 pixels; on a narrow screen or at 400 % zoom
// every control can still be reached; touch works.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { axeViolations, child, menu, openBoard, openPage } from './harness.mjs';

// axe-core's findings on the page as it stands.
function violations(page, session) {
  return axeViolations(page, session.folder);
}

const languages = [
  { locale: 'en-US', lang: 'en', start: 'Start', help: 'Help', about: 'About', exit: 'Exit', ok: 'OK' },
  { locale: 'de-DE', lang: 'de' }
];

describe('accessibility', () => {
  for (const language of languages) {
    test(`axe finds nothing in any window, ${language.locale}`, async () => {
      const session = await openPage({ locale: language.locale });
      const { page } = session;
      try {
        assert.equal(await page.evaluate(() => document.documentElement.lang), language.lang);
        const items = page.getByRole('menubar').getByRole('menuitem');
        const found = {};
        found.welcome = await violations(page, session);
        await items.nth(0).click();
        found.board = await violations(page, session);
        if (language.lang === 'de') {
          assert.equal(await page.locator('#frmlights [data-name="Command1"]').textContent(), 'Aus');
        }
        await child(page, await page.locator('#frmlights').getAttribute('aria-label'))
          .getByRole('button').first().click();
        found.flipped = await violations(page, session);
        await page.waitForFunction(() => document.getElementById('status').textContent !== '');
        const heard = await page.getByRole('status').textContent();
        assert.equal(heard.startsWith('Switch'), language.lang === 'en', `heard in ${language.lang}: ${heard}`);
        await items.nth(1).click();
        assert.equal(await page.locator('#close-box').getAttribute('aria-label'),
          language.lang === 'de' ? 'Schließen' : 'Close');
        found.help = await violations(page, session);
        await page.getByRole('menubar').getByRole('menuitem').nth(0).click();
        await items.nth(2).click();
        found.about = await violations(page, session);
        await page.locator('#frmAbout button').nth(1).click();
        found.message = await violations(page, session);
        await page.keyboard.press('Enter');
        await page.getByRole('menubar').getByRole('menuitem').nth(3).click();
        found.ended = await violations(page, session);
        for (const [where, list] of Object.entries(found)) assert.deepEqual(list, [], where);
        assert.deepEqual(session.errors, []);
      } finally {
        await session.close();
      }
    });
  }

  test('the focus shows from the first moment, and every target is at least 24 by 24 pixels', async () => {
    const session = await openPage();
    const { page } = session;
    try {
      await openBoard(page);
      const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
      assert.notEqual(outline, 'none');
      const small = async () => page.locator('button:visible, a:visible, [role="menuitem"]:visible')
        .evaluateAll((targets) => targets.map((t) => {
          const box = t.getBoundingClientRect();
          const before = getComputedStyle(t, '::before');
          const height = Math.max(box.height, parseFloat(before.minHeight) || 0);
          return { name: t.dataset.name || t.textContent, width: box.width, height };
        }).filter((t) => t.width < 24 || t.height < 24));
      assert.deepEqual(await small(), [], 'board');
      await menu(page, 'About').click();
      assert.deepEqual(await small(), [], 'about');
      await page.getByRole('button', { name: 'OK', exact: true }).click();
      await menu(page, 'Help').click();
      assert.deepEqual(await small(), [], 'help');
    } finally {
      await session.close();
    }
  });

  // 1280 by 1024 at 400 % is 320 by 256 CSS pixels.
  for (const viewport of [{ width: 320, height: 256 }, { width: 360, height: 640 }]) {
    test(`everything is reached at ${viewport.width} by ${viewport.height} pixels`, async () => {
      const session = await openPage({ viewport });
      const { page } = session;
      try {
        for (const name of ['Start', 'Help', 'About', 'Exit']) assert.equal(await menu(page, name).isVisible(), true);
        await openBoard(page);
        const board = child(page, 'Binary Number System');
        for (const n of [32, 17, 16, 1]) {
          await board.getByRole('button', { name: new RegExp(`^Switch ${n}, `) }).click();
        }
        await board.getByRole('button', { name: 'Clear', exact: true }).click();
        const readout = page.locator('#frmlights [data-name="Label15"]');
        await readout.scrollIntoViewIfNeeded();
        assert.equal(await readout.isVisible(), true);
        assert.equal(await readout.textContent(), '000000000000000');
      } finally {
        await session.close();
      }
    });
  }

  test('touch: a tap flips a switch and opens a window', async () => {
    const session = await openPage({ viewport: { width: 360, height: 640 } });
    const { page, context } = session;
    try {
      const touchPage = await context.browser().newContext({ hasTouch: true, viewport: { width: 360, height: 640 } })
        .then((c) => c.newPage());
      await touchPage.goto(session.server.url);
      await touchPage.locator('#frmWelcome').waitFor();
      await menu(touchPage, 'Start').tap();
      await child(touchPage, 'Binary Number System').getByRole('button', { name: /^Switch 1, / }).tap();
      assert.equal(await touchPage.locator('#frmlights [data-name="Label8"]').textContent(), ' 1');
      assert.equal(page.isClosed(), false);
    } finally {
      await session.close();
    }
  });
});
