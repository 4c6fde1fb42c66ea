// SPDX-License-Identifier: MIT
// The lamp pictures by their pixels: the page's own red.bmp and black.bmp, read when the board opens
// and again when they change; the built-in ones while none has been read, and for a file that is
// missing or broken.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { child, copySite, menu, openBoard, openPage, pixelsOf, solidBmp } from './harness.mjs';

const Green = 0x00c000;
const Blue = 0x0000c0;
const Yellow = 0xc0c000;

function solid(picture, rgb) {
  return picture.pixels.length > 0 && picture.pixels.every((p) => p === rgb);
}

async function flip(page, n) {
  await child(page, 'Binary Number System').getByRole('button', { name: new RegExp(`^Switch ${n}, `) }).click();
}

describe('lamps', () => {
  test('the page\'s lamp files by their pixels, the built-in ones before the first flip', async () => {
    const site = copySite();
    fs.writeFileSync(path.join(site, 'red.bmp'), solidBmp(40, 40, Green));
    fs.writeFileSync(path.join(site, 'black.bmp'), solidBmp(40, 40, Blue));
    const session = await openPage({ site });
    const { page } = session;
    try {
      await openBoard(page);
      const builtIn = await pixelsOf(page, 'Picture5');
      assert.equal(solid(builtIn, Blue), false, 'a fresh board shows the built-in dark lamp');
      assert.equal(builtIn.pixels.includes(0xc0c0c0), true, 'on its light grey ground');
      await flip(page, 5);
      const lit = await pixelsOf(page, 'Picture5');
      assert.equal(solid(lit, Green), true, 'red.bmp, as much of it as the box shows');
      const inside = await page.locator('#frmlights [data-name="Picture5"]')
        .evaluate((box) => [box.clientWidth, box.clientHeight]);
      assert.deepEqual([lit.width, lit.height], inside, 'the whole box inside its border');
      await flip(page, 5);
      assert.equal(solid(await pixelsOf(page, 'Picture5'), Blue), true, 'black.bmp');
      await flip(page, 9);
      await child(page, 'Binary Number System').getByRole('button', { name: 'Clear', exact: true }).click();
      for (const n of [1, 9, 32]) assert.equal(solid(await pixelsOf(page, `Picture${n}`), Blue), true, `lamp ${n}`);

      // A changed copy is read when the board opens again.
      fs.writeFileSync(path.join(site, 'red.bmp'), solidBmp(40, 40, Yellow));
      await menu(page, 'About').click();
      await page.getByRole('button', { name: 'OK', exact: true }).click();
      await openBoard(page);
      await flip(page, 1);
      assert.equal(solid(await pixelsOf(page, 'Picture1'), Yellow), true);
    } finally {
      await session.close();
      fs.rmSync(site, { recursive: true, force: true });
    }
  });

  for (const fault of ['missing', 'broken']) {
    test(`a ${fault} lamp file gives the built-in picture`, async () => {
      const site = copySite();
      fs.writeFileSync(path.join(site, 'black.bmp'), solidBmp(40, 40, Blue));
      if (fault === 'missing') fs.rmSync(path.join(site, 'red.bmp'));
      else fs.writeFileSync(path.join(site, 'red.bmp'), Buffer.from('BM not a picture at all'));
      const session = await openPage({ site });
      const { page } = session;
      try {
        await openBoard(page);
        await flip(page, 3);
        const lit = await pixelsOf(page, 'Picture3');
        assert.equal(lit.pixels.includes(0xc0c0c0), true, 'the built-in lit lamp on its grey ground');
        assert.equal(lit.pixels.some((p) => p !== 0xc0c0c0), true);
        await flip(page, 3);
        assert.equal(solid(await pixelsOf(page, 'Picture3'), Blue), true, 'the other file still shows');
        assert.deepEqual(session.errors, []);
      } finally {
        await session.close();
        fs.rmSync(site, { recursive: true, force: true });
      }
    });
  }
});
