// SPDX-License-Identifier: MIT
// The page's figures (bench/web/bench.sh): the size of its code and of a first visit, its start-up
// beside a static page of the same welcome window, and a flip beside plain JavaScript that leaves the
// board as the program's flip does. Usage: node bench.mjs [RUNS]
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
const code = ['tavolin.js', 'tavolin.wasm', 'language.js', ...renderer]
  .filter((file) => fs.existsSync(path.join(site, file))).reduce((sum, file) => sum + sent(file), 0);
const everything = fs.readdirSync(site, { recursive: true })
  .filter((file) => fs.statSync(path.join(site, file)).isFile());
const firstVisit = everything.reduce((sum, file) => sum + sent(file), 0);
console.log(`page code, JS and wasm, gzip: ${kb(code)} (goal <= 100 KB)`);
console.log(`first visit, every file the page and its service worker fetch: ${kb(firstVisit)} (goal <= 250 KB)`);

// ---- start-up: to the frame after the welcome window is in the page, beside a static copy of it ----
const session = await openPage({ site });
const staticPage = await session.page.evaluate(() => {
  const copy = document.documentElement.cloneNode(true);
  // No script and nothing fetched for one, no first screen of the build's, and no policy: the
  // renderer set each element's style from script, which the page's policy lets through but would
  // refuse as written in the markup.
  copy.querySelectorAll('script, link:not([rel="icon"], [href="face.css"]), #measure, meta[http-equiv]')
    .forEach((element) => element.remove());
  return '<!DOCTYPE html>\n' + copy.outerHTML;
});
await session.close();
fs.writeFileSync(path.join(site, 'welcome-static.html'), staticPage);

const server = await serve(site);
const browser = await launchBrowser();
async function startUp(file) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  // When each text of the welcome window was first shown on the screen in its own font, as the
  // browser reports it (element timing, which leaves out text whose font has not arrived yet); the
  // window is painted when the last of them is.
  await context.addInitScript(() => {
    window.painted = new Map();
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        const name = entry.element && entry.element.dataset.name;
        if (name && !window.painted.has(name)) window.painted.set(name, entry.renderTime || entry.loadTime);
      }
    }).observe({ type: 'element', buffered: true });
    new MutationObserver(() => {
      document.querySelectorAll('.child .control:not([elementtiming])')
        .forEach((control) => control.setAttribute('elementtiming', 'welcome'));
    }).observe(document, { childList: true, subtree: true });
    window.welcomePainted = () => {
      const shown = [...document.querySelectorAll('.child [data-name="Label3"]')].find((label) => label.checkVisibility());
      const names = shown ? [...shown.closest('.child').querySelectorAll('.control')].map((c) => c.dataset.name) : [];
      return names.length > 0 && names.every((name) => window.painted.has(name))
        ? Math.max(...names.map((name) => window.painted.get(name))) : undefined;
    };
  });
  const page = await context.newPage();
  await page.goto(server.url + file);
  await page.waitForFunction(() => window.welcomePainted() !== undefined);
  const shown = await page.evaluate(() => window.welcomePainted());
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
// The plain page's handler sets, on the same elements, exactly what the program's flip leaves there
// (taken from the page after the program's own flips, and checked against it afterwards): the
// switch's caption and name, the four readouts' texts and spoken names, the lamp's picture and name, and
// the status region's sentence, emptied at once and said in the next frame. The figure of the
// builds before set six of those texts and the picture, without the five other names and the
// sentence; it is still timed, as "six texts", to compare with them.
const board = await openPage({ site });
await openBoard(board.page);
const flip = await board.page.evaluate(async ({ rounds, repeats }) => {
  const find = (name) => document.querySelector(`#frmlights [data-name="${name}"]`);
  const button = find('Command5');
  const readouts = ['Label1', 'Label8', 'Label14', 'Label15'].map(find);
  const lamp = find('Picture5');
  const canvas = lamp.querySelector('canvas');
  const status = document.getElementById('status');
  const named = [button, lamp];
  const nextFrame = () => new Promise((done) => requestAnimationFrame(() => done()));
  const pixels = () => Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  // After one click (switch 5 on) and after two (off again).
  const states = [];
  // The renderer's calls of each of those two flips, kept to be replayed without the program.
  const renderer = Module.face.changes;
  const calls = [];
  Module.face.changes = (window, changes, texts) => {
    calls.push([window, changes.slice(), texts]);
    renderer(window, changes, texts);
  };
  for (let i = 0; i < 2; ++i) {
    button.click();
    await nextFrame();
    states.push({
      texts: [button, ...readouts].map((element) => element.textContent),
      names: named.map((element) => element.getAttribute('aria-label')),
      spoken: readouts.map((element) => element.dataset.spoken),
      picture: canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height),
      pixels: pixels(),
      sentence: status.textContent,
      html: document.getElementById('frmlights').outerHTML
    });
  }
  Module.face.changes = renderer;
  let next = 0;
  let announcing = 0;
  // The plain page's switches are copies of the program's, beside it, so that a click reaches as
  // deep and styled an element.
  const copy = () => {
    const element = button.cloneNode(false);
    element.removeAttribute('id');
    element.removeAttribute('data-name');
    return element;
  };
  const fair = copy();
  fair.addEventListener('click', () => {
    const state = states[next];
    next ^= 1;
    button.textContent = state.texts[0];
    readouts.forEach((element, i) => {
      element.firstElementChild.textContent = state.texts[i + 1];
      element.dataset.spoken = state.spoken[i];
    });
    named.forEach((element, i) => element.setAttribute('aria-label', state.names[i]));
    canvas.getContext('2d').putImageData(state.picture, 0, 0);
    status.textContent = '';
    cancelAnimationFrame(announcing);
    announcing = requestAnimationFrame(() => { status.textContent = state.sentence; });
  });
  const six = copy();
  six.addEventListener('click', () => {
    const state = states[next];
    next ^= 1;
    button.textContent = state.texts[0];
    button.setAttribute('aria-label', state.names[0]);
    readouts.forEach((element, i) => { element.firstElementChild.textContent = state.texts[i + 1]; });
    canvas.getContext('2d').putImageData(state.picture, 0, 0);
  });
  button.after(fair, six);
  // Each round an even number of clicks, so that every one starts with switch 5 off.
  const time = (target) => {
    const start = performance.now();
    for (let i = 0; i < rounds; ++i) target.click();
    return ((performance.now() - start) / rounds) * 1000;
  };
  for (const target of [button, fair, six]) for (let i = 0; i < 50; ++i) target.click();
  const program = [];
  const plain = [];
  const plainSix = [];
  for (let r = 0; r < repeats; ++r) {
    program.push(time(button));
    plain.push(time(fair));
    plainSix.push(time(six));
  }
  await nextFrame();
  fair.remove();
  six.remove();
  const left = document.getElementById('frmlights').outerHTML;
  const same = left === states[1].html && status.textContent === states[1].sentence &&
    pixels().every((value, i) => value === states[1].pixels[i]);
  // Where a flip's time goes: a click that does nothing, the renderer's work replayed from
  // JavaScript, and the program's call with a renderer that does nothing; each with its click.
  const idle = copy();
  const replay = copy();
  replay.addEventListener('click', () => {
    const [window, changes, texts] = calls[next];
    next ^= 1;
    renderer(window, changes, texts);
  });
  button.after(idle, replay);
  const parts = { click: [], renderer: [], programAlone: [] };
  for (let r = 0; r < Math.min(repeats, 9); ++r) {
    parts.click.push(time(idle));
    parts.renderer.push(time(replay));
    Module.face.changes = () => {};
    parts.programAlone.push(time(button));
    Module.face.changes = renderer;
  }
  idle.remove();
  replay.remove();
  return { program, plain, plainSix, same, parts };
}, { rounds: 2000, repeats: runs });
await board.close();
if (!flip.same) throw new Error('the plain page did not leave the board as the program does');
const flipRatios = flip.program.map((value, i) => value / flip.plain[i]);
console.log(`one flip: ${median(flip.program).toFixed(1)} µs, plain JavaScript ${median(flip.plain).toFixed(1)} µs: ` +
  `${(median(flip.program) / median(flip.plain)).toFixed(2)} (goal <= 1.5, and under 2 ms; medians of ${runs} ` +
  `rounds of 2000; the first round ${flip.program[0].toFixed(1)} µs, plain ${flip.plain[0].toFixed(1)} µs)`);
console.log(`  middle half: ${spread(flip.program)} µs, plain ${spread(flip.plain)} µs; each round ÷ the plain ` +
  `one after it: median ${median(flipRatios).toFixed(2)}, middle half ${spread(flipRatios, 2)}`);
console.log(`  of it: a click alone ${median(flip.parts.click).toFixed(1)} µs, the renderer's work replayed ` +
  `${median(flip.parts.renderer).toFixed(1)} µs, the program's call with a renderer doing nothing ` +
  `${median(flip.parts.programAlone).toFixed(1)} µs (each with its click; medians of ${flip.parts.click.length})`);
console.log(`  beside the plain page of the builds before (six texts and the picture): ` +
  `${median(flip.plainSix).toFixed(1)} µs: ${(median(flip.program) / median(flip.plainSix)).toFixed(2)}`);
fs.rmSync(site, { recursive: true, force: true });
