// SPDX-License-Identifier: MIT
// Installable and offline: the manifest, the service worker that keeps the page's files, a reload with
// no network; and nothing kept but that cache: no cookie, no storage.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { child, menu, openBoard, openPage, pixelsOf } from './harness.mjs';

test('a second visit with no network shows the program and its lamp files', async () => {
  const session = await openPage();
  const { page, context } = session;
  try {
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
    assert.equal(manifest.name, 'Tavolin');
    assert.equal(manifest.display, 'standalone');
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const browser = await context.newCDPSession(page);
    const { installabilityErrors } = await browser.send('Page.getInstallabilityErrors');
    // A test's browser context is a private one, where Chromium installs nothing whatever the page.
    assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), [],
      'Chromium would offer to install the page');
    await openBoard(page);
    await child(page, 'Binary Number System').getByRole('button', { name: /^Switch 2, / }).click();
    const online = await pixelsOf(page, 'Picture2');

    await context.setOffline(true);
    await page.reload();
    await page.locator('#frmWelcome').waitFor();
    await menu(page, 'Start').click();
    await page.evaluate(() => new Promise((done) => setTimeout(done, 200)));
    await child(page, 'Binary Number System').getByRole('button', { name: /^Switch 2, / }).click();
    assert.deepEqual(await pixelsOf(page, 'Picture2'), online, 'red.bmp from the cache');
    assert.equal(await page.locator('#frmlights [data-name="Label8"]').textContent(), ' 2');
    // The worker keeps the page once, and gives it by its own name too.
    assert.equal(await page.evaluate(async () => (await caches.match('index.html')) === undefined), true,
      'index.html fetched and kept beside ./');
    await page.goto(new URL('index.html', page.url()).href);
    await page.locator('#frmWelcome').waitFor();

    assert.equal(await page.evaluate(() => document.cookie), '');
    assert.deepEqual(await context.cookies(), []);
    assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
    assert.deepEqual(await page.evaluate(async () => (await indexedDB.databases()).length), 0);
    assert.deepEqual(session.errors, []);
    assert.deepEqual(session.outside, []);
  } finally {
    await session.close();
  }
});
