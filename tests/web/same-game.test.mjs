// The page plays the same game as the desktop program: the same command lines give the same final
// state, the same frames byte for byte, and the same save files, which each build reads as the
// other does.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browserForTests, openGame, pageFiles, runInPage, writePageFiles } from './lib/browser.mjs';
import { base64Files, folderFiles, runNative, stateHash, temporaryFolder } from './lib/native.mjs';

const demo = 'assets/replays/demo.replay.json';
const pngEvery = 220;

const chrome = browserForTests();

test('the demo replay ends on the desktop hash, draws the same frames and writes the same save', { timeout: 120000 }, async () => {
  const nativeData = temporaryFolder('data');
  const nativeFrames = temporaryFolder('frames');
  const game = await openGame(chrome.browser, chrome.url, { check: true });
  const nativeHash = stateHash(runNative(`--replay ${demo} --data-dir ${nativeData} --png ${nativeFrames} --png-every ${pngEvery}`));

  const output = await runInPage(game.page, `--replay /${demo} --data-dir /tmp/replay-data --png /tmp/replay-frames --png-every ${pngEvery}`);
  assert.match(output, /exit status 0/);
  assert.equal(stateHash(output), nativeHash);

  const frames = folderFiles(nativeFrames);
  assert.ok(Object.keys(frames).length >= 8, 'the replay is long enough to compare several frames');
  assert.deepEqual(await pageFiles(game.page, '/tmp/replay-frames'), base64Files(frames));

  const saves = folderFiles(nativeData);
  assert.ok(Object.keys(saves).length > 0, 'the demo reaches a save point');
  assert.deepEqual(await pageFiles(game.page, '/tmp/replay-data'), base64Files(saves));
  assert.deepEqual(game.problems, []);
});

test('a save written by the desktop program is read by the page as the desktop reads it', { timeout: 120000 }, async () => {
  const played = temporaryFolder('played');
  runNative(`--replay ${demo} --data-dir ${played}`);
  const desktopSave = folderFiles(played);
  const game = await openGame(chrome.browser, chrome.url, { check: true });

  // The start screen a second in, with the desktop's save and with none: they must differ (the
  // save offers to continue), and the page must draw each as the desktop does.
  const menu = (data, frames) => `--frames 60 --data-dir ${data} --png ${frames} --png-every 59`;
  const nativeFresh = temporaryFolder('frames');
  runNative(menu(temporaryFolder('empty'), nativeFresh));
  const nativeSaved = temporaryFolder('frames');
  runNative(menu(played, nativeSaved));
  assert.notDeepEqual(folderFiles(nativeSaved), folderFiles(nativeFresh));

  await writePageFiles(game.page, '/tmp/desktop-save', desktopSave);
  assert.match(await runInPage(game.page, menu('/tmp/desktop-save', '/tmp/desktop-frames')), /exit status 0/);
  assert.deepEqual(await pageFiles(game.page, '/tmp/desktop-frames'), base64Files(folderFiles(nativeSaved)));
  assert.match(await runInPage(game.page, menu('/tmp/no-save', '/tmp/fresh-frames')), /exit status 0/);
  assert.deepEqual(await pageFiles(game.page, '/tmp/fresh-frames'), base64Files(folderFiles(nativeFresh)));
});
