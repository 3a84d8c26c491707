// `make web-bench`: the page's budgets, measured on this machine in one run.
//   download: index.html, .js, .wasm and .data gzip-compressed, at most 4 MB;
//   first frame: from opening the page to the first picture on the canvas, at most 1.5 s (median);
//   frame: one frame of the demo replay (simulation and drawing, mostly level 1) in WebAssembly,
//   at most 2.5 times the desktop program's, both timed here as (whole replay - first frame only)
//   / (frames - 1), so that start-up and the first scene's loading count on neither side.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openGame, runInPage, servePage, waitForFirstFrame } from '../lib/browser.mjs';
import { repository, temporaryFolder } from '../lib/native.mjs';

const kDownloadBudget = 4 * 1024 * 1024;
const kFirstFrameBudgetMs = 1500;
const kFrameRatioBudget = 2.5;
const kRuns = 5;
const demo = 'assets/replays/demo.replay.json';
const program = join(repository, 'build', 'release', 'apps', 'brontovex', 'brontovex');

// The demo cut to its first frame: the same start, for the fixed costs.
const demoJson = JSON.parse(readFileSync(join(repository, demo), 'utf8'));
const frameCount = demoJson.frames.length;
const firstFrameReplay = JSON.stringify({ ...demoJson, frames: demoJson.frames.slice(0, 1) });
const nativeFirstFrameReplay = join(temporaryFolder('replay'), 'first-frame.replay.json');
writeFileSync(nativeFirstFrameReplay, firstFrameReplay);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function download() {
  let total = 0;
  for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const bytes = gzipSync(readFileSync(join(repository, 'build', 'web', name)), { level: 9 }).length;
    console.log(`  ${name.padEnd(11)} ${(bytes / 1024).toFixed(0).padStart(6)} KiB compressed`);
    total += bytes;
  }
  return total;
}

function nativeMs(args) {
  const start = process.hrtime.bigint();
  execFileSync(program, ['play', '--headless', ...args], { cwd: repository, stdio: 'ignore', timeout: 120000 });
  return Number(process.hrtime.bigint() - start) / 1e6;
}

async function pageMs(page, args) {
  return page.evaluate((line) => {
    const start = performance.now();
    const output = Module.ccall('brontovex_check_command', 'string', ['string'], [line]);
    if (!output.includes('exit status 0')) throw new Error(output);
    return performance.now() - start;
  }, `play --headless ${args}`);
}

const server = await servePage();
const chrome = await launchBrowser();
let failed = false;
try {
  const bytes = download();
  const downloadOk = bytes <= kDownloadBudget;
  console.log(`download: ${(bytes / 1024 / 1024).toFixed(2)} MiB compressed (budget 4 MiB) ${downloadOk ? 'ok' : 'OVER'}`);

  const firstFrames = [];
  for (let run = 0; run < kRuns; ++run) {
    const context = await chrome.browser.createBrowserContext();
    const { page } = await openGame(context, server.url);
    await waitForFirstFrame(page);
    firstFrames.push(await page.evaluate(() => BrontovexPage.firstFrameMs()));
    await context.close();
  }
  const firstFrame = median(firstFrames);
  const firstOk = firstFrame <= kFirstFrameBudgetMs;
  console.log(`first frame: median ${firstFrame.toFixed(0)} ms of ${firstFrames.map((ms) => ms.toFixed(0)).join(', ')} (budget ${kFirstFrameBudgetMs} ms) ${firstOk ? 'ok' : 'OVER'}`);

  const { page } = await openGame(chrome.browser, server.url, { check: true });
  await page.evaluate((text) => FS.writeFile('/tmp/first-frame.replay.json', text), firstFrameReplay);
  const nativeFrames = [];
  const pageFrames = [];
  for (let run = 0; run < kRuns; ++run) {
    const whole = nativeMs(['--replay', demo, '--data-dir', temporaryFolder('bench')]);
    const first = nativeMs(['--replay', nativeFirstFrameReplay, '--data-dir', temporaryFolder('bench')]);
    nativeFrames.push((whole - first) / (frameCount - 1));
    const pageWhole = await pageMs(page, `--replay /${demo} --data-dir /tmp/bench-${run}-whole`);
    const pageFirst = await pageMs(page, `--replay /tmp/first-frame.replay.json --data-dir /tmp/bench-${run}-first`);
    pageFrames.push((pageWhole - pageFirst) / (frameCount - 1));
  }
  const nativeFrame = median(nativeFrames);
  const pageFrame = median(pageFrames);
  const ratio = pageFrame / nativeFrame;
  const frameOk = ratio <= kFrameRatioBudget;
  console.log(`frame: WebAssembly ${(pageFrame * 1000).toFixed(0)} µs, desktop ${(nativeFrame * 1000).toFixed(0)} µs (medians of ${kRuns}, ${frameCount} frames each): ${ratio.toFixed(2)}× (budget ${kFrameRatioBudget}×) ${frameOk ? 'ok' : 'OVER'}`);
  failed = !downloadOk || !firstOk || !frameOk;
} finally {
  await chrome.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
