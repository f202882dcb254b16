// Plays the browser build in Debian's Chromium, headless, through puppeteer-core:
//   node web/test/web-test.mjs BUILD_DIR [--bench]
// Serves BUILD_DIR (gigastomp.html, .js, .wasm, .data) on 127.0.0.1, then checks, in order:
// the menu comes up; PLAY -> CAREER -> VANTOR -> level 1 -> PLAY starts level 1; 20 s of
// autoplay; the report (scene play, a known result); a screenshot that is not blank; the
// coins won are still there after a reload; keys walk the creature; a second tab is
// refused; a phone held upright is asked to turn; in landscape the canvas fills the screen,
// drawn within 1280x720 pixels, and a touch drag on the stick walks the creature; a start
// the desktop would refuse is refused with its message.
// Exits 0 only if every check passed. --bench also measures load times and the wasm
// simulation speed (written as JSON lines to stdout).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer, { KnownDevices } from 'puppeteer-core';

const buildDir = path.resolve(process.argv[2] || 'build/web');
const bench = process.argv.includes('--bench');
const shotDir = process.env.GS_WEB_SHOTS || path.join(buildDir, 'test-shots');
const started = Date.now();
const results = [];
const failures = [];

function log(text) {
  console.log(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
}
function check(name, ok, detail = '') {
  results.push({ name, ok });
  log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(name);
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// --- the local server -----------------------------------------------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };
function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = path.join(dir, name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- the browser ----------------------------------------------------------------------
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('chromium is not on PATH (Debian: apt-get install chromium), or set CHROMIUM');
}
async function launch(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                // WebGL2 on the software rasteriser, without the deprecation fallback warning.
                '--enable-unsafe-swiftshader',
                // As on a phone: sound only after the player's first touch, click or key.
                '--autoplay-policy=document-user-activation-required', `--user-data-dir=${profile}`];
  // Chromium refuses to start as root with its sandbox; a player's browser keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
}

// One page of the game with its console collected.
async function openGame(browser, url, device) {
  const page = await browser.newPage();
  const lines = [];
  // The log's lines without the time they start with.
  page.on('console', (m) => lines.push(m.text().replace(/^\d{4}-\d\d-\d\dT[\d:.]+Z /, '')));
  page.on('pageerror', (e) => lines.push('PAGEERROR ' + e.message));
  if (device) await page.emulate(device);
  // 16:9 and small enough that the software rasteriser keeps about 20 frames a second.
  else await page.setViewport({ width: 960, height: 540 });
  await page.goto(url);
  return { page, lines };
}
async function waitFor(what, fn, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await sleep(100);
  }
}
const waitLine = (g, prefix, seconds) =>
  waitFor(`"${prefix}" in the log`, () => g.lines.find((l) => l.startsWith(prefix)), seconds);
const audioState = (page) => page.evaluate(() => window.Module.SDL2?.audioContext?.state || 'none');
const report = (page) => page.evaluate(() => window.gigastomp.report());
const locate = (page, name) => page.evaluate((n) => window.gigastomp.locate(n), name);
async function clickWidget(page, name, seconds = 10) {
  const w = await waitFor(`${name} on screen`, async () => {
    const l = await locate(page, name);
    return l.active && l.x !== undefined ? l : null;
  }, seconds);
  await page.mouse.click(w.x, w.y);
  await sleep(300);
}

// --- screenshots ----------------------------------------------------------------------
// Distinct colours in a PNG (8-bit RGB or RGBA, as Chromium writes them): a blank or
// one-colour frame has a handful.
function pngColours(buf) {
  let pos = 8, width = 0, height = 0, channels = 4;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      channels = data[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      out[y * stride + x] = (src[x] + pred) & 255;
    }
  }
  const colours = new Set();
  for (let i = 0; i < out.length; i += channels * 7) colours.add((out[i] << 16) | (out[i + 1] << 8) | out[i + 2]);
  return colours.size;
}

// --- the checks -----------------------------------------------------------------------
async function desktopRun(browser, base) {
  const url = `${base}/gigastomp.html?autoplay=1&report=json&ads=offline`;
  let g = await openGame(browser, url);
  await waitLine(g, 'Menu: first frame', 60);
  await waitFor('the main menu', async () => (await report(g.page)).panel === 'main', 20);
  check('the menu comes up', true);

  const silent = await audioState(g.page);
  // A first start asks about advertising before anything else: answered as a player would.
  const asked = (await locate(g.page, 'ConsentNoThanks')).active === true;
  if (asked) await clickWidget(g.page, 'ConsentNoThanks');
  await clickWidget(g.page, 'PlayButton');
  const sounding = await audioState(g.page);
  check('the sound starts with the first click', silent === 'suspended' && sounding === 'running',
        `${silent} -> ${sounding}`);
  await clickWidget(g.page, 'CareerButton');
  await clickWidget(g.page, 'VantorCareer');
  await waitFor('the level select', async () => (await report(g.page)).panel === 'levelSelect', 10);
  await clickWidget(g.page, 'Level 1');
  await clickWidget(g.page, 'PlayLevel');
  const loaded = await waitLine(g, 'Scene loaded: play', 60).catch(() => null);
  if (!check('PLAY -> CAREER -> VANTOR -> level 1 -> PLAY starts the level', !!loaded)) return;

  await sleep(20000);
  const r = await report(g.page);
  check('20 s of autoplay play level 1', r.scene === 'play' && r.level === 1 && r.mode === 'level',
        `scene ${r.scene}, level ${r.level}, result ${r.result}, ${r.points} points`);
  const shot = await g.page.screenshot({ path: path.join(shotDir, 'desktop-play.png') });
  const colours = pngColours(shot);
  check('the screenshot is not blank', colours > 50, `${colours} colours`);

  // Hiding the page (another tab, a locked phone) saves at once. The page stays visible to
  // Chromium here, so the test tells it the page is hidden as the browser would.
  const savesBefore = await g.page.evaluate(() => window.gigastomp.storage().saves);
  await g.page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const hiddenSaved = await waitFor('the save on hiding', () => g.page.evaluate((n) => {
    const s = window.gigastomp.storage();
    return s.saves > n && !s.busy;
  }, savesBefore), 10).catch(() => false);
  check('hiding the page saves at once', !!hiddenSaved && g.lines.some((l) => l.startsWith('Page hidden')));
  await g.page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  // And play pauses, as when the desktop window loses focus: RESUME goes on.
  const paused = await waitFor('the pause panel', async () => (await locate(g.page, 'Resume')).active === true, 10)
    .catch(() => false);
  check('hiding the page pauses play', !!paused);
  if (paused) await clickWidget(g.page, 'Resume');

  // Coins come with the win; give the bot the time it needs, then stop as a quit does.
  const before = r.coins;
  await waitFor('coins from the win', async () => (await report(g.page)).coins > before, 90).catch(() => {});
  await g.page.evaluate(() => window.gigastomp.stop());
  const line = await waitFor('the report line', () => g.lines.find((l) => l.startsWith('{"')), 20);
  const final = JSON.parse(line);
  const known = ['playing', 'won', 'failed', 'second-chance'];
  check('the report at the end names scene play and a result', final.scene === 'play' && known.includes(final.result),
        `scene ${final.scene}, result ${final.result}, coins ${final.coins}`);
  // The bot wins level 1 in about 30 s at a steady frame rate; on a machine loaded enough to
  // halve it, it can lose. Then the advertising answer alone shows the saving works.
  log(`coins ${before} -> ${final.coins}${final.coins > before ? '' : ' (the level paid nothing: not won)'}`);
  await waitFor('the save in the browser storage', () =>
    g.page.evaluate(() => { const s = window.gigastomp.storage(); return s && s.saves > 0 && !s.busy; }), 20);
  const errors = g.lines.filter((l) => l.startsWith('ERROR') || l.startsWith('PAGEERROR'));
  check('no errors in the log', errors.length === 0, errors.slice(0, 3).join(' | '));

  g.lines.length = 0;
  await g.page.reload();
  await waitLine(g, 'Menu: first frame', 60);
  const after = await report(g.page);
  check('the coins are still there after a reload', after.coins === final.coins, `${after.coins} (saved ${final.coins})`);
  await sleep(1500);
  const answerKept = asked && !g.lines.some((l) => l.startsWith('Ads consent asked'));
  check('the reload found what the first page saved', (final.coins > before && after.coins === final.coins) || answerKept,
        `${final.coins > before ? 'coins won and kept' : 'no coins won'}, ${asked ? (answerKept ? 'advertising answer kept' : 'advertising asked again') : 'advertising not asked'}`);
  await g.page.close();
}

async function phoneRun(browser, base) {
  const phone = KnownDevices['Pixel 5'];
  const url = `${base}/gigastomp.html?scene=play&level=1&ads=offline`;
  // Sideways from the start, and before the upright page, whose evaluations would count as
  // the player's first interaction with the site.
  const landscape = { ...phone, viewport: { ...phone.viewport, width: phone.viewport.height,
                                            height: phone.viewport.width, isLandscape: true } };
  const g = await openGame(browser, url, landscape);
  // Nothing is evaluated in the page before its sound is open: puppeteer's evaluate counts as
  // a user gesture, and a sound opened after one starts at once.
  await waitLine(g, 'Scene loaded: play', 60);
  const fill = await g.page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { w: r.width, h: r.height, vw: innerWidth, vh: innerHeight,
             turn: getComputedStyle(document.getElementById('turn')).display };
  });
  check('in landscape the canvas fills the screen', fill.w === fill.vw && fill.h === fill.vh && fill.turn === 'none',
        `${fill.w}x${fill.h} of ${fill.vw}x${fill.vh}`);
  // Sharper than one pixel per CSS pixel, but no more pixels than the desktop's 1280x720
  // window (at the device's full density it would be 2340x1080 here).
  const drawn = await g.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: innerWidth, dpr: devicePixelRatio };
  });
  check('the phone draws denser than the page but within 1280x720 pixels',
        drawn.w > drawn.cssW && drawn.w * drawn.h <= 1280 * 720 && drawn.dpr > 2,
        `${drawn.w}x${drawn.h} drawn at device ratio ${drawn.dpr}`);

  await waitFor('the end of the intro', async () => {
    const r = await report(g.page);
    return r.GameStart && !r.isPlayCutScene;
  }, 40);
  const who = (await report(g.page)).creature;
  const at = async () => (await locate(g.page, who)).world;
  const p0 = await at();
  await sleep(1000);
  const p1 = await at();
  const stick = await locate(g.page, 'Joystick');
  const silent = await audioState(g.page);
  const jump = await locate(g.page, 'Jump');
  const jumpsBefore = (await report(g.page)).abilityUses.jump;
  // One finger walks with the stick; halfway, a second one taps JUMP.
  const walk = await g.page.touchscreen.touchStart(stick.x, stick.y);
  for (let i = 1; i <= 30; i++) {
    await walk.move(stick.x, stick.y - Math.min(i, 10) * 6);
    if (i === 15) {
      const tap = await g.page.touchscreen.touchStart(jump.x, jump.y);
      await sleep(100);
      await tap.end();
    }
    await sleep(80);
  }
  await walk.end();
  const p2 = await at();
  const jumpsAfter = (await report(g.page)).abilityUses.jump;
  const sounding = await audioState(g.page);
  check('the sound starts with the first touch', silent === 'suspended' && sounding === 'running',
        `${silent} -> ${sounding}`);
  const dist = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);
  check('the creature stands still without input', dist(p0, p1) < 0.5, `${dist(p0, p1).toFixed(2)} units`);
  check('a touch drag on the stick walks the creature', dist(p1, p2) > 2, `${dist(p1, p2).toFixed(2)} units`);
  check('a second finger on JUMP jumps while the first walks', jumpsAfter === jumpsBefore + 1,
        `${jumpsBefore} -> ${jumpsAfter} jumps`);
  await g.page.screenshot({ path: path.join(shotDir, 'phone-play.png') });
  await g.page.close();

  const upright = await openGame(browser, url, phone);
  const turn = await waitFor('the page', () =>
    upright.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 10);
  check('a phone held upright is asked to turn', turn === 'flex');
  await upright.page.close();
}

// Keys: W walks the creature, as on the desktop.
async function keysRun(browser, base) {
  const g = await openGame(browser, `${base}/gigastomp.html?scene=play&level=1&ads=offline`);
  await waitLine(g, 'Scene loaded: play', 60);
  await waitFor('the end of the intro', async () => {
    const r = await report(g.page);
    return r.GameStart && !r.isPlayCutScene;
  }, 40);
  const who = (await report(g.page)).creature;
  const p1 = (await locate(g.page, who)).world;
  await g.page.keyboard.down('KeyW');
  await sleep(2000);
  await g.page.keyboard.up('KeyW');
  const p2 = (await locate(g.page, who)).world;
  const d = Math.hypot(p1[0] - p2[0], p1[2] - p2[2]);
  check('holding W walks the creature', d > 2, `${d.toFixed(2)} units`);

  // One tab, one game: a second tab of the same browser says so and does not start (it
  // would save over the first); once the first is closed, it starts.
  const second = await openGame(browser, `${base}/gigastomp.html?scene=play&level=1&ads=offline`);
  const refused = await waitFor('the second tab to end', () =>
    second.page.evaluate(() => window.gigastomp.marks.status), 20).catch(() => undefined);
  const said = await second.page.evaluate(() => document.getElementById('ended-text').textContent);
  check('a second tab is refused while the first plays', refused === 1 && /another tab/.test(said) &&
        !second.lines.some((l) => l.startsWith('Scene loaded')), `status ${refused}: ${said}`);
  await g.page.close();
  second.lines.length = 0;
  await second.page.reload();
  const started = await waitLine(second, 'Scene loaded: play', 60).catch(() => null);
  check('it starts once the first tab is closed', !!started);
  await second.page.close();
}

// The native game, for the messages and the speed to compare with.
const nativeGame = () => process.env.GS_NATIVE || path.join(path.dirname(buildDir), 'default', 'gigastomp');
function nativeRefusal(args) {
  try {
    execFileSync(nativeGame(), ['--headless', ...args], { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (e) {
    return { status: e.status, line: e.stderr.toString().split('\n')[0] };
  }
  return { status: 0, line: '' };
}

// A start refused as on the desktop: the flags that depend on the content are checked
// before anything else, with the desktop's message; a recording is read from the page's own
// files only. The page says why it stopped.
async function refusalRun(browser, base) {
  const cases = [
    { query: 'scene=play&level=999', args: ['--scene', 'play', '--level', '999'] },
    { query: 'replay=missing.replay', args: ['--replay', '/content/missing.replay'] },
    { query: 'replay=/tmp/level1.replay', status: 2,
      line: "gigastomp: --replay: '/tmp/level1.replay' is not one of the page's files: in the browser a recording is read from /content only" },
  ];
  const haveNative = fs.existsSync(nativeGame());
  for (const c of cases) {
    const want = c.args ? (haveNative ? nativeRefusal(c.args) : null) : c;
    const g = await openGame(browser, `${base}/gigastomp.html?${c.query}`);
    const status = await waitFor('the refusal', () => g.page.evaluate(() => window.gigastomp.marks.status), 30)
      .catch(() => undefined);
    const line = g.lines.find((l) => l.startsWith('gigastomp: ')) || '';
    const shown = await g.page.evaluate(() => document.getElementById('ended-text').textContent);
    const ok = want ? status === want.status && line === want.line : status === 2 && line.startsWith('gigastomp: --');
    check(`?${c.query} is refused${want && c.args ? ' as on the desktop' : ''}`, ok && shown.length > 0 &&
          !g.lines.some((l) => l.startsWith('Gigastomp starting')), `status ${status}: ${line}`);
    await g.page.close();
  }
}

// --- benchmarks (--bench) ---------------------------------------------------------------
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function benchRun(browser, base) {
  // Navigation to the splash's and the menu's first frame; performance.now() counts from
  // the navigation's start. The first load is cold; the rest find the wasm compiled.
  const loads = [];
  for (let i = 0; i < 5; i++) {
    const g = await openGame(browser, `${base}/gigastomp.html?ads=offline`);
    await waitLine(g, 'Menu: first frame', 60);
    loads.push(await g.page.evaluate(() => ({ ...window.gigastomp.marks })));
    await g.page.close();
  }
  const load = { bench: 'web-load', coldSplashMs: Math.round(loads[0].splash), coldMenuMs: Math.round(loads[0].menu),
                 splashMs: Math.round(median(loads.map((m) => m.splash))),
                 menuMs: Math.round(median(loads.map((m) => m.menu))), runs: loads.length };
  console.log(JSON.stringify(load));

  // Simulation speed: level 1 with the bot, headless, in the page and natively. A run of 1
  // game second measures the start (content, city, scene); 60 s minus 1 s is play alone.
  const run = async (seconds) => {
    const walls = [];
    for (let i = 0; i < 3; i++) {
      const g = await openGame(browser, `${base}/gigastomp.html?headless=1&scene=play&level=1&autoplay=1&seconds=${seconds}&ads=offline`);
      const m = await waitFor('the headless run', () => g.page.evaluate(() =>
        window.gigastomp.marks.end ? { ...window.gigastomp.marks } : null), 120);
      walls.push((m.end - m.runtime) / 1000);
      await g.page.close();
    }
    return median(walls);
  };
  const speeds = (short, long) => ({ startSeconds: +short.toFixed(3), runSeconds: +long.toFixed(3),
                                     gameSecondsPerWallSecond: +(60 / long).toFixed(1),
                                     playGameSecondsPerWallSecond: +(59 / (long - short)).toFixed(1) });
  const sim = { bench: 'web-simulation', web: speeds(await run(1), await run(60)) };
  const native = nativeGame();
  if (fs.existsSync(native)) {
    const nativeRun = (seconds) => {
      const walls = [];
      for (let i = 0; i < 3; i++) {
        const data = fs.mkdtempSync(path.join(os.tmpdir(), 'gigastomp-bench-'));
        const t0 = process.hrtime.bigint();
        execFileSync(native, ['--headless', '--scene', 'play', '--level', '1', '--autoplay', '--seconds', String(seconds),
                              '--ads', 'offline', '--data-dir', data], { stdio: 'ignore' });
        walls.push(Number(process.hrtime.bigint() - t0) / 1e9);
        fs.rmSync(data, { recursive: true, force: true });
      }
      return median(walls);
    };
    sim.native = speeds(nativeRun(1), nativeRun(60));
    sim.webOverNative = +(sim.web.gameSecondsPerWallSecond / sim.native.gameSecondsPerWallSecond).toFixed(2);
    sim.playWebOverNative = +(sim.web.playGameSecondsPerWallSecond / sim.native.playGameSecondsPerWallSecond).toFixed(2);
  }
  console.log(JSON.stringify(sim));

  const size = { bench: 'web-download' };
  let gz = 0;
  for (const f of ['gigastomp.wasm', 'gigastomp.js', 'gigastomp.data']) {
    const bytes = fs.readFileSync(path.join(buildDir, f));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    size[f] = { bytes: bytes.length, gzip: packed };
    gz += packed;
  }
  size.gzipTotal = gz;
  console.log(JSON.stringify(size));
}

async function main() {
  for (const f of ['gigastomp.html', 'gigastomp.js', 'gigastomp.wasm', 'gigastomp.data'])
    if (!fs.existsSync(path.join(buildDir, f))) throw new Error(`${buildDir}/${f} is missing: run scripts/web first`);
  fs.mkdirSync(shotDir, { recursive: true });
  const server = await serve(buildDir);
  const base = `http://127.0.0.1:${server.address().port}`;
  // Each run in a browser of its own, as a player's own device: fresh storage, and no
  // touch or click from another run counting as this page's first.
  const runs = [['desktop', desktopRun], ['keys', keysRun], ['phone', phoneRun], ['refusal', refusalRun]];
  if (bench) runs.push(['bench', benchRun]);
  try {
    for (const [name, run] of runs) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gigastomp-chromium-'));
      let browser;
      try {
        browser = await launch(profile);
        await run(browser, base);
      } catch (e) {
        check(`${name} run`, false, e.message);
      } finally {
        if (browser) await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
      }
    }
  } finally {
    server.close();
  }
  const passed = results.filter((r) => r.ok).length;
  console.log(`web-test took ${((Date.now() - started) / 1000).toFixed(0)} s`);
  console.log(`web-test: ${passed} passed, ${failures.length} failed`);
  process.exit(failures.length === 0 && passed > 0 ? 0 : 1);
}

main().catch((e) => {
  console.error('web-test: ' + e.message);
  process.exit(1);
});
