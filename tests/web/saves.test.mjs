// Saves last in the browser: the data folder lives in IndexedDB, written back at every save point,
// so a reload finds the progress; a broken save found there is set aside, and the game starts
// from the defaults as the desktop program does.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browserForTests, openGame, pageFiles, reload, runInPage, waitForFirstFrame, writePageFiles } from './lib/browser.mjs';
import { base64Files, folderFiles, runNative, temporaryFolder } from './lib/native.mjs';

const demo = 'assets/replays/demo.replay.json';
const menu = (data, frames) => `--frames 60 --data-dir ${data} --png ${frames} --png-every 59`;

const chrome = browserForTests();

async function dataFolder(page) {
  return pageFiles(page, await page.evaluate(() => BrontovexPage.dataFolder));
}

test('progress saved in the page is there after a reload', { timeout: 120000 }, async () => {
  // A context of its own: empty browser storage.
  const { page, problems } = await openGame(await chrome.browser.createBrowserContext(), chrome.url, { check: true });
  assert.deepEqual(await dataFolder(page), {}, 'a fresh browser profile has no saves');
  // The demo reaches a save point; nothing but the save itself writes the folder back.
  assert.match(await runInPage(page, `--replay /${demo} --data-dir /data`), /exit status 0/);
  await page.evaluate(() => BrontovexPage.flushed());
  const saved = await dataFolder(page);
  assert.ok(Object.keys(saved).length > 0, 'the demo saved progress');

  await reload(page);
  await waitForFirstFrame(page);
  assert.deepEqual(await dataFolder(page), saved);
  // The game in play read it as the desktop reads the same save: the start screen offers to go on.
  await reload(page, { check: true });
  const nativeSaved = temporaryFolder('saved');
  runNative(`--replay ${demo} --data-dir ${nativeSaved}`);
  const nativeFrames = temporaryFolder('frames');
  runNative(menu(nativeSaved, nativeFrames));
  assert.match(await runInPage(page, menu('/data', '/tmp/menu')), /exit status 0/);
  assert.deepEqual(await pageFiles(page, '/tmp/menu'), base64Files(folderFiles(nativeFrames)));
  assert.deepEqual(problems, []);
  await page.browserContext().close();
});

test('a broken save in the browser storage is set aside and the game starts from the defaults', { timeout: 120000 }, async () => {
  // A context of its own: empty browser storage.
  const { page, problems } = await openGame(await chrome.browser.createBrowserContext(), chrome.url, { check: true });
  const played = temporaryFolder('played');
  runNative(`--replay ${demo} --data-dir ${played}`);
  const written = Object.keys(folderFiles(played));
  const saveFile = written.find((path) => path.endsWith('.data.binary'));
  assert.ok(saveFile, `the demo writes its progress: ${written}`);
  const broken = Buffer.from('this is no save file, but it sits where one belongs');
  await writePageFiles(page, '/data', { [saveFile]: broken });
  await page.evaluate(() => BrontovexPage.flush());

  await reload(page);
  await waitForFirstFrame(page);
  await page.evaluate(() => BrontovexPage.flushed());
  const afterStart = await dataFolder(page);
  const setAside = Object.keys(afterStart).filter((path) => path.startsWith(`${saveFile}.corrupt-`));
  assert.equal(setAside.length, 1, `set aside beside itself: ${Object.keys(afterStart)}`);
  assert.equal(afterStart[setAside[0]], broken.toString('base64'), 'kept as it was');
  assert.ok(problems.some((line) => line.includes(saveFile.split('/').pop())), `the error names the file: ${problems}`);

  // Still set aside after another reload, and the start screen is the one of a fresh game.
  await reload(page, { check: true });
  assert.deepEqual(Object.keys(await dataFolder(page)).sort(), Object.keys(afterStart).sort());
  const nativeFrames = temporaryFolder('frames');
  runNative(menu(temporaryFolder('empty'), nativeFrames));
  assert.match(await runInPage(page, menu('/data', '/tmp/menu')), /exit status 0/);
  assert.deepEqual(await pageFiles(page, '/tmp/menu'), base64Files(folderFiles(nativeFrames)));
  await page.browserContext().close();
});
