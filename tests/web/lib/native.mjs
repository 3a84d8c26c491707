// The desktop program of the release build, run on the same command lines as the page.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repository = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const program = join(repository, 'build', 'release', 'apps', 'brontovex', 'brontovex');

export function temporaryFolder(name) {
  return mkdtempSync(join(tmpdir(), `brontovex-${name}-`));
}

// `brontovex play --headless ARGS`; its output.
export function runNative(args) {
  if (!existsSync(program)) throw new Error(`no ${program}; build the release preset`);
  return execFileSync(program, ['play', '--headless', ...args.split(' ').filter(Boolean)], {
    cwd: repository, encoding: 'utf8', timeout: 120000, stdio: ['ignore', 'pipe', 'pipe'],
  });
}

export function stateHash(output) {
  const found = /final state hash ([0-9a-f]{16})/.exec(output);
  if (!found) throw new Error(`no final state hash in:\n${output}`);
  return found[1];
}

// The files under a folder, relative path → bytes.
export function folderFiles(folder) {
  const files = {};
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else files[relative(folder, path)] = readFileSync(path);
    }
  };
  if (existsSync(folder)) walk(folder);
  return files;
}

// The same files with their bytes in base64, as the page hands them over.
export function base64Files(files) {
  return Object.fromEntries(Object.entries(files).map(([path, bytes]) => [path, bytes.toString('base64')]));
}
