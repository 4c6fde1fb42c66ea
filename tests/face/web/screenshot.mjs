// SPDX-License-Identifier: MIT
// The board in Chromium for the README (scripts/screenshot-web.sh). Usage: node screenshot.mjs FILE
import { child, openBoard, openPage } from './harness.mjs';

const session = await openPage({ viewport: { width: 900, height: 600 } });
try {
  const { page } = session;
  await openBoard(page);
  const board = child(page, 'Binary Number System');
  for (const n of [1, 3, 5, 12, 17, 24, 31]) {
    await board.getByRole('button', { name: new RegExp(`^Switch ${n}, `) }).click();
  }
  await page.evaluate(() => document.activeElement.blur());
  await page.screenshot({ path: process.argv[2] });
} finally {
  await session.close();
}
