// The page as a phone shows it: it loads with no error, the picture is a whole multiple of the
// framebuffer centred on the screen, and held upright the phone is asked to turn.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { browserForTests, openGame, phone, waitForFirstFrame } from './lib/browser.mjs';

const chrome = browserForTests();

test('the page loads and plays with no console error', { timeout: 60000 }, async () => {
  const { page, problems } = await openGame(chrome.browser, chrome.url);
  await waitForFirstFrame(page);
  await sleep(1000);
  // The canvas holds the game's picture, not a blank.
  const colours = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  });
  assert.ok(colours > 16, `the picture has ${colours} colours`);
  assert.equal(await page.$eval('#loading', (e) => getComputedStyle(e).display), 'none');
  assert.deepEqual(problems, []);
});

test('Web Audio starts at the first touch and is fed the game\'s mixed sound', { timeout: 60000 }, async () => {
  const { page, problems } = await openGame(chrome.browser, chrome.url);
  await waitForFirstFrame(page);
  await sleep(300);
  assert.deepEqual(await page.evaluate(() => BrontovexPage.sound()), { state: 'not started', blocks: 0 });
  await page.touchscreen.tap(10, 10);
  await page.waitForFunction(() => BrontovexPage.sound().state === 'running', { timeout: 10000 });
  const blocks = (await page.evaluate(() => BrontovexPage.sound())).blocks;
  await page.waitForFunction((before) => BrontovexPage.sound().blocks > before + 10, { timeout: 10000 }, blocks);
  assert.deepEqual(problems, []);
  await page.close();
});

const screens = [
  { name: 'phone sideways', viewport: phone, scale: 4, turn: false },
  { name: 'small phone sideways', viewport: { ...phone, width: 640, height: 360, deviceScaleFactor: 2 }, scale: 2, turn: false },
  { name: 'desktop window', viewport: { width: 1280, height: 720, deviceScaleFactor: 1 }, scale: 2, turn: false },
  { name: 'phone upright', viewport: { ...phone, width: 390, height: 844 }, scale: 2, turn: true },
];
for (const screen of screens) {
  test(`${screen.name}: the picture at ${screen.scale}× the framebuffer, centred`, { timeout: 60000 }, async () => {
    const { page } = await openGame(chrome.browser, chrome.url);
    await waitForFirstFrame(page);
    await page.setViewport(screen.viewport);
    // A few frames for the page to lay itself out again.
    await page.evaluate(() => new Promise((done) => {
      let left = 4;
      const next = () => (--left === 0 ? done() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }));
    const shown = await page.evaluate(() => {
      const box = document.getElementById('screen').getBoundingClientRect();
      return {
        left: box.left, top: box.top, width: box.width * devicePixelRatio, height: box.height * devicePixelRatio,
        right: innerWidth - box.right, bottom: innerHeight - box.bottom,
        turn: getComputedStyle(document.getElementById('turn')).display !== 'none',
      };
    });
    assert.equal(shown.width, 480 * screen.scale);
    assert.equal(shown.height, 270 * screen.scale);
    assert.ok(Math.abs(shown.left - shown.right) <= 1 && Math.abs(shown.top - shown.bottom) <= 1, JSON.stringify(shown));
    assert.equal(shown.turn, screen.turn);
    await page.close();
  });
}
