// A phone's touches play the game: a finger on the on-screen right arrow walks the hero right, and
// a second finger on jump, while the first stays, jumps at once. The controls are touched where the
// game's bindings put them, so the test follows any change of their layout.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { browserForTests, openGame, waitForFirstFrame } from './lib/browser.mjs';

const chrome = browserForTests();

async function hero(page) {
  const text = await page.evaluate(() => Module.ccall('brontovex_check_hero', 'string', [], []));
  if (!text) return null;
  const [x, y, steps] = text.split(' ').map(Number);
  return { x, y, steps };
}

// The page position of the centre of each on-screen control.
async function controlCentres(page) {
  return page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    const text = Module.ccall('brontovex_check_touch_controls', 'string', [], []);
    const centres = {};
    for (const line of text.trim().split('\n')) {
      const [name, left, top, width, height] = line.split(' ');
      centres[name] = {
        x: box.left + ((Number(left) + Number(width) / 2) * box.width) / 480,
        y: box.top + ((Number(top) + Number(height) / 2) * box.height) / 270,
      };
    }
    return centres;
  });
}

async function until(what, probe, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

test('a finger on the right arrow walks right, and a second finger on jump jumps at once', { timeout: 90000 }, async (t) => {
  const { page, problems } = await openGame(chrome.browser, chrome.url);
  await waitForFirstFrame(page);
  // A fresh start screen opens with NEW GAME selected, as CONTINUE has nothing to continue.
  await page.keyboard.press('Enter');
  await until('the level with its hero', () => hero(page), 30000);
  // Standing still on the ground: the same place for a quarter of a second.
  let last = await hero(page);
  await until('the hero to land', async () => {
    await sleep(250);
    const now = await hero(page);
    const still = Math.abs(now.x - last.x) < 1e-3 && Math.abs(now.y - last.y) < 1e-3;
    last = now;
    return still;
  }, 20000);

  const controls = await controlCentres(page);
  assert.ok(controls.right && controls.jump, `right and jump among the controls: ${Object.keys(controls)}`);
  const touch = await page.createCDPSession();
  const right = { x: controls.right.x, y: controls.right.y, id: 1 };
  const jump = { x: controls.jump.x, y: controls.jump.y, id: 2 };

  // Counted in the game's steps, so that a slow machine changes nothing.
  const start = await hero(page);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [right] });
  const walked = await until('half a second of walking', async () => {
    const now = await hero(page);
    return now.steps >= start.steps + 30 ? now : null;
  }, 20000);
  assert.ok(walked.x > start.x + 0.5, `walked right from x ${start.x} to ${walked.x}`);
  assert.ok(Math.abs(walked.y - start.y) < 0.05, `still on the ground: y ${start.y} to ${walked.y}`);

  const before = await hero(page);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [right, jump] });
  const risen = await until('the jump', async () => {
    const now = await hero(page);
    return now.y > before.y + 0.2 ? now : null;
  }, 20000);
  // Within a quarter of a second of game time of the second finger, and still going right.
  t.diagnostic(`rose 0.2 within ${risen.steps - before.steps} steps of the second finger`);
  assert.ok(risen.steps - before.steps <= 15, `rose ${risen.steps - before.steps} steps after the second finger`);
  assert.ok(risen.x > before.x, `kept walking right while jumping: x ${before.x} to ${risen.x}`);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  assert.deepEqual(problems, []);
});
