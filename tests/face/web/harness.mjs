// SPDX-License-Identifier: MIT
// Serves a copy of the built page and drives it in Debian's Chromium, headless.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const builtSite = process.env.TAVOLIN_SITE ||
  path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../../build-web/site');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.bmp': 'image/bmp', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.woff2': 'font/woff2', '.png': 'image/png'
};

// A copy of the site in a folder of its own, which a test may change (a missing or broken lamp file).
export function copySite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavolin-site-'));
  fs.cpSync(builtSite, folder, { recursive: true });
  return folder;
}

export function serve(folder) {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      response.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => server.close(done))
    }));
  });
}

function chromiumOnPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Debian's Chromium, headless.
export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumOnPath(),
    // Chromium's sandbox does not start as root; elsewhere it stays on.
    chromiumSandbox: process.getuid() !== 0
  });
}

// A browser and a page on a served copy of the site; links the page opens are recorded, not followed.
export async function openPage({ locale = 'en-US', viewport = { width: 1280, height: 1024 }, site } = {}) {
  const folder = site || copySite();
  const server = await serve(folder);
  const browser = await launchBrowser();
  const context = await browser.newContext({ locale, viewport });
  await context.addInitScript(() => {
    window.openedLinks = [];
    window.open = (...args) => { window.openedLinks.push(args); return null; };
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // What the page's policy refuses, and anything else the browser reports as wrong with the page.
  page.on('console', (message) => {
    if (message.type() === 'error' && !/Failed to load resource: .* 404/.test(message.text())) {
      errors.push(message.text());
    }
  });
  // Nothing but the page's own server is reached.
  const outside = [];
  await context.route((url) => !url.href.startsWith(server.url), (route) => {
    outside.push(route.request().url());
    route.abort();
  });
  await page.goto(server.url);
  await page.locator('#frmWelcome').waitFor();
  return {
    page, context, folder, server, errors, outside,
    async close() {
      await browser.close();
      await server.close();
      if (!site) fs.rmSync(folder, { recursive: true, force: true });
    }
  };
}

export function menu(page, name) {
  return page.getByRole('menubar').getByRole('menuitem', { name, exact: true });
}

export function child(page, caption) {
  return page.getByRole('region', { name: caption, exact: true });
}

// Resolves once the page has taken its copies of the lamp files, which it fetches as the board opens.
export async function openBoard(page) {
  const fetched = Promise.all(['red.bmp', 'black.bmp'].map((file) =>
    page.waitForResponse((response) => response.url().endsWith('/' + file))));
  await menu(page, 'Start').click();
  await (await fetched);
  await page.evaluate(() => new Promise((done) => setTimeout(done, 50)));
}

// The four readouts' texts exactly, blanks included.
export async function readouts(page) {
  const board = page.locator('#frmlights');
  return Promise.all(['Label1', 'Label8', 'Label14', 'Label15'].map((name) =>
    board.locator(`[data-name="${name}"]`).textContent()));
}

// The pixels a picture box shows, as 0xRRGGBB numbers, top row first.
export async function pixelsOf(page, controlName) {
  return page.locator(`#frmlights [data-name="${controlName}"] canvas`).evaluate((canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return { width: canvas.width, height: canvas.height, pixels: out };
  });
}

// An uncompressed 24-bit BMP of one colour.
export function solidBmp(width, height, rgb) {
  const row = Math.ceil((width * 3) / 4) * 4;
  const size = 54 + row * height;
  const bytes = Buffer.alloc(size);
  bytes.write('BM', 0, 'latin1');
  bytes.writeUInt32LE(size, 2);
  bytes.writeUInt32LE(54, 10);
  bytes.writeUInt32LE(40, 14);
  bytes.writeInt32LE(width, 18);
  bytes.writeInt32LE(height, 22);
  bytes.writeUInt16LE(1, 26);
  bytes.writeUInt16LE(24, 28);
  bytes.writeUInt32LE(row * height, 34);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const at = 54 + y * row + x * 3;
      bytes[at] = rgb & 255;
      bytes[at + 1] = (rgb >> 8) & 255;
      bytes[at + 2] = (rgb >> 16) & 255;
    }
  }
  return bytes;
}

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// What axe-core finds against WCAG 2 A and AA on the page as it stands, served from the page's own
// folder, as its policy lets only its own scripts run.
export async function axeViolations(page, folder) {
  if (!(await page.evaluate(() => 'axe' in window))) {
    fs.copyFileSync(axeSource, path.join(folder, 'axe.min.js'));
    await page.addScriptTag({ url: 'axe.min.js' });
  }
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] }
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}
