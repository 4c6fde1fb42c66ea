// SPDX-License-Identifier: MIT
// The page's figures (bench/web/bench.sh): the size of its code and of a first visit, its start-up
// beside a static page of the same welcome window, and a flip beside plain JavaScript that sets the
// same six texts and one picture. Usage: node bench.mjs [RUNS]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { copySite, launchBrowser, openBoard, openPage, serve } from '../../tests/face/web/harness.mjs';

const runs = Number(process.argv[2] || 21);
const site = copySite();
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';
const quantile = (list, q) => list.slice().sort((a, b) => a - b)[Math.floor((list.length - 1) * q + 0.5)];
const median = (list) => quantile(list, 0.5);
const spread = (list, digits = 1) =>
  `${quantile(list, 0.25).toFixed(digits)} to ${quantile(list, 0.75).toFixed(digits)}`;

// ---- size: what a server sends, compressed as servers do (not the fonts and icons, already so) ----
const sent = (file) => {
  const bytes = fs.readFileSync(path.join(site, file));
  return /\.(woff2|png)$/.test(file) ? bytes.length : zlib.gzipSync(bytes, { level: 9 }).length;
};
const renderer = ['face.js', ...fs.readdirSync(path.join(site, 'face')).map((file) => path.join('face', file))];
const code = ['tavolin.js', 'tavolin.wasm', ...renderer].reduce((sum, file) => sum + sent(file), 0);
const everything = fs.readdirSync(site, { recursive: true })
  .filter((file) => fs.statSync(path.join(site, file)).isFile());
const firstVisit = everything.reduce((sum, file) => sum + sent(file), 0);
console.log(`page code, JS and wasm, gzip: ${kb(code)} (goal <= 100 KB)`);
console.log(`first visit, every file the page and its service worker fetch: ${kb(firstVisit)} (goal <= 250 KB)`);

// ---- start-up: to the frame after the welcome window is in the page, beside a static copy of it ----
const session = await openPage({ site });
const staticPage = await session.page.evaluate(() => {
  const copy = document.documentElement.cloneNode(true);
  // No script, and no policy: the renderer set each element's style from script, which the page's
  // policy lets through but would refuse as written in the markup.
  copy.querySelectorAll('script, link[rel="manifest"], link[rel="preload"], #measure, meta[http-equiv]')
    .forEach((element) => element.remove());
  return '<!DOCTYPE html>\n' + copy.outerHTML;
});
await session.close();
fs.writeFileSync(path.join(site, 'welcome-static.html'), staticPage);

const server = await serve(site);
const browser = await launchBrowser();
async function startUp(file) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  // At each frame: once a welcome window is shown whose texts' fonts have all arrived, this frame
  // paints it; the time is taken when the frame is done.
  await context.addInitScript(() => {
    // The page's own face of the label's font has arrived (document.fonts.check would also say so of
    // a system font that can draw the text).
    const fontArrived = (label) => {
      const style = getComputedStyle(label);
      const family = style.fontFamily.split(',')[0].trim().replace(/"/g, '');
      const bold = Number(style.fontWeight) >= 600;
      return [...document.fonts].some((face) => face.family.replace(/"/g, '') === family &&
        face.style === style.fontStyle && ['bold', '700'].includes(face.weight) === bold &&
        face.status === 'loaded');
    };
    const painted = () => {
      const labels = [...document.querySelectorAll('.child [data-name="Label3"]')]
        .filter((label) => label.checkVisibility())
        .flatMap((label) => [...label.closest('.child').querySelectorAll('.control')]);
      return labels.length > 0 && labels.every(fontArrived);
    };
    const frame = () => {
      if (painted()) setTimeout(() => { window.welcomeShown = performance.now(); });
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
  const page = await context.newPage();
  await page.goto(server.url + file);
  await page.waitForFunction(() => window.welcomeShown !== undefined);
  const shown = await page.evaluate(() => window.welcomeShown);
  await context.close();
  return shown;
}
const program = [];
const plain = [];
for (let i = 0; i < runs; ++i) {
  program.push(await startUp(''));
  plain.push(await startUp('welcome-static.html'));
}
// Each start beside the static page's that followed it, the machine's load alike for both.
const ratios = program.map((time, i) => time / plain[i]);
console.log(`start-up to the welcome window's first frame: ${median(program).toFixed(1)} ms, the static page ` +
  `${median(plain).toFixed(1)} ms: ${(median(program) / median(plain)).toFixed(2)} (goal <= 1.2; medians of ${runs})`);
console.log(`  middle half: ${spread(program)} ms, the static page ${spread(plain)} ms; ` +
  `each start ÷ the static one after it: median ${median(ratios).toFixed(2)}, middle half ${spread(ratios, 2)}`);
await browser.close();
await server.close();

// ---- a flip: the program's click on switch 5 beside plain JavaScript doing what it shows ----
const board = await openPage({ site });
await openBoard(board.page);
const flip = await board.page.evaluate((rounds) => {
  const find = (name) => document.querySelector(`#frmlights [data-name="${name}"]`);
  const button = find('Command5');
  const time = (click) => {
    for (let i = 0; i < 50; ++i) click();
    const start = performance.now();
    for (let i = 0; i < rounds; ++i) click();
    return (performance.now() - start) / rounds;
  };
  const program = time(() => button.click());
  // The same texts, names and picture, set by a handler of a button of its own.
  const readouts = ['Label1', 'Label8', 'Label14', 'Label15'].map(find);
  const canvas = find('Picture5').querySelector('canvas');
  const pictures = [0xff0000, 0x000000].map((rgb) => {
    const image = new ImageData(canvas.width, canvas.height);
    for (let j = 0; j < image.data.length; j += 4) {
      image.data[j] = rgb >> 16; image.data[j + 1] = (rgb >> 8) & 255; image.data[j + 2] = rgb & 255;
      image.data[j + 3] = 255;
    }
    return image;
  });
  let on = false;
  const own = document.createElement('button');
  own.addEventListener('click', () => {
    on = !on;
    button.textContent = on ? 'On' : 'Off';
    button.setAttribute('aria-label', `Switch 5, weight 16, ${on ? 'on' : 'off'}`);
    readouts[0].textContent = on ? '00000000000000000000000000010000' : '00000000000000000000000000000000';
    readouts[1].textContent = on ? ' 16' : ' 0';
    readouts[2].textContent = on ? '10' : '0';
    readouts[3].textContent = on ? '20' : '0';
    canvas.getContext('2d').putImageData(pictures[on ? 0 : 1], 0, 0);
  });
  document.body.append(own);
  const plainJs = time(() => own.click());
  return { program, plainJs };
}, 2000);
await board.close();
console.log(`one flip: ${(flip.program * 1000).toFixed(0)} µs, plain JavaScript ${(flip.plainJs * 1000).toFixed(0)} µs: ` +
  `${(flip.program / flip.plainJs).toFixed(2)} (goal <= 1.5, and under 2 ms)`);
fs.rmSync(site, { recursive: true, force: true });
