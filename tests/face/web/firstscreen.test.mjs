// SPDX-License-Identifier: MIT
// The first screen the build writes into the page: shown in the language the program then takes,
// the same to the pixel before the program has started and after its own elements took its place,
// in every language, and what the learner does with it before then is done once the program is there.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { axeViolations, child, copySite, launchBrowser, menu, serve } from './harness.mjs';

// A page whose WebAssembly is held back until start() is called: until then only the build's
// first screen and the renderer are there, or the first screen alone when the renderer is held too.
async function heldPage(browser, server, { languages, locale = 'en-US', holdRenderer = false, holdLoad = false } = {}) {
  const context = await browser.newContext({ locale, viewport: { width: 1280, height: 1024 } });
  if (languages) {
    await context.addInitScript((list) => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
    }, languages);
  }
  let release;
  const holding = new Promise((resolve) => { release = resolve; });
  const held = holdRenderer ? /\/(tavolin\.wasm|face\.js)$/ : holdLoad ? /\/tavolin\.(wasm|js)$/ : /\/tavolin\.wasm$/;
  await context.route(held, async (route) => {
    await holding;
    await route.continue();
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(server.url, { waitUntil: holdRenderer || holdLoad ? 'commit' : 'load' });
  if (holdRenderer) {
    await page.locator('[data-first-screen][role="menuitem"]').first().waitFor();
  } else if (holdLoad) {
    // The renderer has run, but the page has not loaded: the runtime's script is held.
    await page.waitForFunction(() => window.Module && window.Module.face);
  } else {
    // The renderer has run: it adopted the first screen's menu. The first screen's window takes the
    // focus a frame after the page has loaded.
    await page.waitForFunction(() => window.Module && window.Module.face &&
      document.activeElement.matches('#client > section[data-first-screen]'));
  }
  await page.evaluate(() => document.fonts.ready);
  return {
    page, context, errors,
    async start() {
      release();
      // The program's own menu items, which have their designed names.
      await page.locator('#menubar [role="menuitem"][id]').first().waitFor({ state: 'attached' });
      // The program's start and one frame after it.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
    }
  };
}

// Everything of the shown windows and menu that the learner or a screen reader meets: texts, names,
// places, fonts and colours, the tab stop and the focus.
function screen(page) {
  return page.evaluate(() => {
    const rect = (element) => {
      const box = element.getBoundingClientRect();
      return [box.left, box.top, box.width, box.height];
    };
    const look = (element) => {
      const style = getComputedStyle(element);
      return [style.font, style.color, style.backgroundColor, style.textAlign, style.zIndex];
    };
    const focused = document.activeElement;
    return {
      lang: document.documentElement.lang,
      focus: [focused.tagName, focused.getAttribute('role'), focused.getAttribute('aria-label'), focused.textContent],
      windows: [...document.querySelectorAll('#client > section')].filter((w) => w.checkVisibility()).map((w) => ({
        name: w.getAttribute('aria-label'), className: w.className, rect: rect(w), look: look(w),
        controls: [...w.querySelectorAll('.control')].map((c) => ({
          name: c.dataset.name, kind: c.className, text: c.textContent, label: c.getAttribute('aria-label'),
          description: c.getAttribute('aria-description'), title: c.getAttribute('title'), rect: rect(c),
          look: look(c)
        }))
      })),
      menu: [...document.querySelectorAll('#menubar [role="menuitem"]')].filter((item) => item.checkVisibility())
        .map((item) => [item.innerHTML, item.tabIndex, item.accessKey, rect(item), look(item)])
    };
  });
}

describe('first screen', () => {
  let site;
  let server;
  let browser;
  before(async () => {
    site = copySite();
    server = await serve(site);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser.close();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  });

  // The browser's preferred languages, and the page's language the program chooses for them.
  const choices = [
    { languages: ['en-US'], lang: 'en' },
    { languages: ['de-DE', 'en'], lang: 'de' },
    { languages: ['de-AT'], lang: 'de' },
    { languages: ['pt-BR'], lang: 'pt-BR' },
    { languages: ['pt-PT', 'es'], lang: 'es' },
    { languages: ['zh-Hans-CN', 'uk-UA'], lang: 'uk' },
    { languages: ['ja', 'ko'], lang: 'en' },
    { languages: ['EN-gb', 'fr'], lang: 'en' },
    { languages: ['', 'FR-ca'], lang: 'fr' },
    { languages: ['qps-ploc'], lang: 'qps' },
    { languages: [], lang: 'en' }
  ];
  test('the page takes the language the program then takes, before either has drawn anything', async () => {
    for (const { languages, lang } of choices) {
      const held = await heldPage(browser, server, { languages });
      const shown = await screen(held.page);
      await held.start();
      const taken = await held.page.evaluate(() => document.documentElement.lang);
      assert.deepEqual([shown.lang, taken], [lang, lang], languages.join(', '));
      assert.equal(shown.windows.length, 1, languages.join(', '));
      assert.deepEqual(held.errors, []);
      await held.context.close();
    }
  });

  test('in every language the program\'s own first screen looks and reads exactly as the build\'s', async () => {
    const listing = await heldPage(browser, server);
    const languages = await listing.page.evaluate(() =>
      [...new Set([...document.querySelectorAll('[data-first-screen]')].map((e) => e.dataset.firstScreen))]);
    await listing.context.close();
    assert.ok(languages.includes('en') && languages.includes('de') && languages.length > 10, languages.join());
    for (const language of languages) {
      const held = await heldPage(browser, server, { languages: [language] });
      const built = await screen(held.page);
      const builtPicture = await held.page.screenshot();
      assert.equal(built.lang, language);
      assert.equal(built.windows.length, 1, language);
      assert.ok(built.menu.length > 0, language);
      await held.start();
      assert.equal(await held.page.locator('[data-first-screen]').count(), 0, language);
      assert.deepEqual(await screen(held.page), built, language);
      assert.ok(builtPicture.equals(await held.page.screenshot()), `${language}: the screen changed`);
      assert.deepEqual(held.errors, []);
      await held.context.close();
    }
  });

  test('until the page has loaded the first screen shows the focus it then has, to the pixel', async () => {
    const held = await heldPage(browser, server, { holdRenderer: true });
    const loading = await held.page.evaluate(() => [document.readyState, document.activeElement.tagName]);
    const loadingPicture = await held.page.screenshot();
    const release = held.start();
    await held.page.waitForFunction(() => document.activeElement.matches('#client > section[data-first-screen]'));
    assert.deepEqual(loading, ['interactive', 'BODY']);
    assert.ok(loadingPicture.equals(await held.page.screenshot()), 'the focus looked otherwise before the load');
    await release;
    assert.deepEqual(await held.page.evaluate(() => document.activeElement.id), 'frmWelcome');
    assert.deepEqual(held.errors, []);
    await held.context.close();
  });

  test('axe finds nothing in the first screen before the program has started, in English and German', async () => {
    for (const language of ['en-US', 'de-DE']) {
      const held = await heldPage(browser, server, { languages: [language] });
      assert.deepEqual(await axeViolations(held.page, site), [], language);
      await held.context.close();
    }
  });

  test('the menu reached with F10 before the program has started keeps its place and focus', async () => {
    const held = await heldPage(browser, server);
    await held.page.keyboard.press('F10');
    await held.page.keyboard.press('ArrowRight');
    const moved = await held.page.evaluate(() => [document.activeElement.textContent,
      document.activeElement.dataset.firstScreen]);
    assert.deepEqual(moved, ['Help', 'en']);
    await held.start();
    assert.deepEqual(await held.page.evaluate(() => [document.activeElement.id, document.activeElement.tabIndex]),
      ['mnuHelp', 0]);
    await held.page.keyboard.press('ArrowRight');
    assert.equal(await held.page.evaluate(() => document.activeElement.id), 'mnuAbout');
    await held.page.keyboard.press('Escape');
    assert.equal(await held.page.evaluate(() => document.activeElement.id), 'frmWelcome');
    await held.context.close();
  });

  test('Escape from the menu reached before the page has loaded goes back to the first screen\'s window', async () => {
    const held = await heldPage(browser, server, { holdLoad: true });
    assert.equal(await held.page.evaluate(() => [document.readyState, document.activeElement.tagName].join()),
      'interactive,BODY');
    await held.page.keyboard.press('F10');
    await held.page.keyboard.press('Escape');
    assert.deepEqual(await held.page.evaluate(() => [document.activeElement.getAttribute('aria-label'),
      document.activeElement.dataset.firstScreen]), ['Welcome', 'en']);
    await held.start();
    assert.equal(await held.page.evaluate(() => document.activeElement.id), 'frmWelcome');
    assert.deepEqual(held.errors, []);
    await held.context.close();
  });

  test('a menu command chosen before the program, or its renderer, has arrived is carried out once it has', async () => {
    const rows = [
      { keys: ['F10', 'ArrowRight', 'Enter'], opens: 'Help 1 -- General Information' },
      { click: 'Start', opens: 'Binary Number System' },
      { click: 'About', holdRenderer: true, opens: 'About Tavolin' }
    ];
    for (const row of rows) {
      const held = await heldPage(browser, server, { holdRenderer: row.holdRenderer });
      if (row.click) await menu(held.page, row.click).click();
      for (const key of row.keys || []) await held.page.keyboard.press(key);
      assert.deepEqual(await held.page.locator('#client > section').evaluateAll((sections) =>
        sections.filter((s) => s.checkVisibility()).map((s) => s.getAttribute('aria-label'))), ['Welcome'],
      'nothing opens before the program');
      await held.start();
      await child(held.page, row.opens).waitFor();
      assert.equal(await child(held.page, row.opens).isVisible(), true);
      assert.deepEqual(held.errors, []);
      await held.context.close();
    }
  });
});
