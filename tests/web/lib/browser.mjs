// Headless Chromium (the system's own) on the built page, served from build/web by a server of
// this process on a free port.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { repository } from './native.mjs';

const pageFolder = join(repository, 'build', 'web');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// A phone held sideways: 844×390 CSS pixels at three device pixels each, with touch.
export const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export function chromiumPath() {
  if (process.env.BRONTOVEX_CHROMIUM) return process.env.BRONTOVEX_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on PATH; install it (scripts/setup-web) or set BRONTOVEX_CHROMIUM');
}

export async function servePage() {
  if (!existsSync(join(pageFolder, 'index.html'))) throw new Error(`no page in ${pageFolder}; run make web`);
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://page').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(pageFolder, path === '/' ? 'index.html' : path);
    if (!file.startsWith(pageFolder) || !existsSync(file) || !types[extname(file)]) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)], 'Cache-Control': 'no-store' }).end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
}

// A browser with a fresh profile, so that no test sees another's storage.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'brontovex-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, timeout: 30000, protocolTimeout: 120000 });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page's server and one browser for all the tests of a file: `.url` and `.browser` once they run.
export function browserForTests() {
  const shared = {};
  let server;
  let chrome;
  before(async () => {
    server = await servePage();
    chrome = await launchBrowser();
    shared.url = server.url;
    shared.browser = chrome.browser;
  });
  after(async () => {
    await chrome?.close();
    await server?.close();
  });
  return shared;
}

// A page on the game with every console error, page error and failed request gathered in `problems`.
export async function openGame(browser, url, { check = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  await page.goto(url + (check ? '?check' : ''), { waitUntil: 'load', timeout: 30000 });
  await page.waitForFunction(() => window.BrontovexPage, { timeout: 30000 });
  await page.evaluate(() => BrontovexPage.ready);
  return { page, problems };
}

export async function reload(page, { check = false } = {}) {
  const url = new URL(page.url());
  url.search = check ? '?check' : '';
  await page.goto(url.toString(), { waitUntil: 'load', timeout: 30000 });
  await page.waitForFunction(() => window.BrontovexPage, { timeout: 30000 });
  await page.evaluate(() => BrontovexPage.ready);
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => BrontovexPage.firstFrameMs() !== null, { timeout: 30000 });
}

// `play --headless ARGS` run by the page; its output, ending in "exit status N".
export function runInPage(page, args) {
  return page.evaluate((line) => Module.ccall('brontovex_check_command', 'string', ['string'], [line]), `play --headless ${args}`);
}

// The files under a folder of the page's file system, path → bytes (base64).
export function pageFiles(page, folder) {
  return page.evaluate((root) => {
    const files = {};
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = `${dir}/${name}`;
        if (FS.isDir(FS.stat(path).mode)) walk(path);
        else {
          const bytes = FS.readFile(path);
          let text = '';
          for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          files[path.slice(root.length + 1)] = btoa(text);
        }
      }
    };
    if (FS.analyzePath(root).exists) walk(root);
    return files;
  }, folder);
}

// Writes files (relative path → Buffer) under a folder of the page's file system.
export function writePageFiles(page, folder, files) {
  const encoded = Object.fromEntries(Object.entries(files).map(([path, bytes]) => [path, bytes.toString('base64')]));
  return page.evaluate(
    (root, entries) => {
      for (const [path, base64] of Object.entries(entries)) {
        const parts = `${root}/${path}`.split('/').filter(Boolean);
        let dir = '';
        for (const part of parts.slice(0, -1)) {
          dir += `/${part}`;
          if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
        }
        const text = atob(base64);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        FS.writeFile(`${root}/${path}`, bytes);
      }
    },
    folder,
    encoded,
  );
}
