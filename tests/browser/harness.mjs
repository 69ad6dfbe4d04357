// What the browser tests share: their command line, their checks, and the
// panel host that serves them the page.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { chromium } from 'playwright-core';

// --panelhost PATH --config PATH --modules DIR --out DIR [--chromium PATH],
// and the script's own (`extra`: more required names); paths made absolute
// and the output folder made.
export function parseArgs(script, extra = []) {
  const required = ['panelhost', 'config', 'modules', 'out', ...extra];
  const usage = `usage: node ${script} ${required.map((k) => `--${k} PATH`).join(' ')} [--chromium PATH]`;
  const args = { chromium: '/usr/bin/chromium' };
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i++) {
    const name = argv[i].replace(/^--/, '');
    if (![...required, 'chromium'].includes(name) || i + 1 >= argv.length) {
      console.error(usage);
      process.exit(2);
    }
    args[name] = path.resolve(argv[++i]);
  }
  for (const k of required) {
    if (!args[k]) {
      console.error(`${script}: --${k} is needed`);
      process.exit(2);
    }
  }
  fs.mkdirSync(args.out, { recursive: true });
  return args;
}

// One line per check; the count of those that failed.
export const results = { failures: 0 };

export function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? `: ${detail}` : ''}`);
  if (!ok) results.failures += 1;
  return ok;
}

// Runs a group of checks; an exception fails the group, not the run.
export async function group(name, body) {
  console.log(`# ${name}`);
  try {
    await body();
  } catch (e) {
    check(false, `${name} ran to its end`, (e && e.stack) || String(e));
  }
}

// `panelhost serve` with the test's panel: `url` resolves to the address it
// prints ("serving http://..."); lines before it and its errors are kept in
// `log`. Paused unless `paused` is false.
export function startServer(args, { port = 0, paused = true, options = [] } = {}) {
  const child = spawn(
    args.panelhost,
    ['serve', args.config, '--port', String(port), '--modules', args.modules, ...(paused ? ['--paused'] : []), ...options],
    { stdio: ['ignore', 'pipe', 'pipe'] },
  );
  const log = [];
  child.stderr.on('data', (d) => log.push(d.toString()));
  const url = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the server printed no address within 30 s')), 30000);
    const lines = readline.createInterface({ input: child.stdout });
    let served = false;
    lines.on('line', (line) => {
      const m = served ? null : /^serving (http:\/\/\S+\/)\s*$/.exec(line);
      if (!m) {
        log.push(`${line}\n`);
        return;
      }
      served = true;
      clearTimeout(timer);
      resolve(m[1]);
    });
    child.once('exit', (code, signal) => {
      clearTimeout(timer);
      reject(new Error(`the server ended (${code ?? signal}) before serving: ${log.join('')}`));
    });
  });
  return { child, url, log };
}

// The signal (SIGTERM by default), and the exit awaited (SIGKILL after 10 s).
export function stopServer(server, signal = 'SIGTERM') {
  return new Promise((resolve) => {
    const { child } = server;
    if (child.exitCode !== null || child.signalCode !== null) {
      resolve({ code: child.exitCode, signal: child.signalCode });
      return;
    }
    const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
    child.once('exit', (code, sig) => {
      clearTimeout(timer);
      resolve({ code, signal: sig });
    });
    child.kill(signal);
  });
}

// Debian's Chromium, headless (without its sandbox when run as root, which
// the sandbox refuses).
export function launchChromium(args) {
  return chromium.launch({
    executablePath: args.chromium,
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
}
