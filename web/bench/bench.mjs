// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures, measured rather than asserted: how soon after
// navigation the first sheet is drawn, how long a keystroke takes to the
// sheet redrawn, and how many bytes the whole page is compressed.
// usage: node bench/bench.mjs  (after make web; XANTIRA_SITE as the tests)
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { startBrowser } from "../tests/support/browser.mjs";
import { paths } from "../tests/support/paths.mjs";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

function siteBytes() {
  let raw = 0;
  let brotli = 0;
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(file);
      else {
        const body = fs.readFileSync(file);
        raw += body.length;
        brotli += zlib.brotliCompressSync(body).length;
      }
    }
  };
  walk(paths.site);
  return { raw, brotli, wasm: fs.statSync(paths.wasm).size, wasmBrotli: zlib.brotliCompressSync(fs.readFileSync(paths.wasm)).length };
}

const session = await startBrowser();
const ready = [];
const core = [];
for (let run = 0; run < 7; run++) {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 1200, height: 760 });
  await page.goto(`${session.origin}/?date=2024-01-01&run=${run}`);
  await page.waitForFunction(() => performance.getEntriesByName("xantira-ready").length > 0);
  const [readyAt, coreAt] = await page.evaluate(() => [
    performance.getEntriesByName("xantira-ready")[0].startTime,
    performance.getEntriesByName("xantira-core")[0].startTime,
  ]);
  ready.push(readyAt);
  core.push(coreAt);
  await page.close();
}

const page = await session.open("?date=2024-01-01");
const keystroke = await page.evaluate(async () => {
  const box = document.getElementById("ze1");
  const times = [];
  for (let i = 0; i < 300; i++) {
    const start = performance.now();
    box.value = String((i * 7919) % 80000);
    box.dispatchEvent(new Event("input", { bubbles: true }));
    document.getElementById("T1").getBoundingClientRect(); // the sheet laid out again
    times.push(performance.now() - start);
    await new Promise((resolve) => requestAnimationFrame(resolve));
  }
  const core = [];
  for (let i = 0; i < 2000; i++) {
    const start = performance.now();
    window.xantira.core.type(String((i * 104729) % 80000));
    window.xantira.core.state(256);
    core.push(performance.now() - start);
  }
  return { times, core };
});
await session.close();

const bytes = siteBytes();
console.log(`Ready (first sheet drawn, fonts in): median ${median(ready).toFixed(0)} ms, worst ${Math.max(...ready).toFixed(0)} ms after navigation`);
console.log(`Core instantiated: median ${median(core).toFixed(0)} ms after navigation`);
console.log(`Keystroke to the sheet laid out again: median ${median(keystroke.times).toFixed(1)} ms, 95th percentile ${percentile(keystroke.times, 0.95).toFixed(1)} ms`);
console.log(`Core alone (a number's 58 rows and the state): median ${(median(keystroke.core) * 1000).toFixed(0)} µs`);
console.log(`Page: ${(bytes.raw / 1024).toFixed(0)} KB, ${(bytes.brotli / 1024).toFixed(0)} KB with brotli; core module ${(bytes.wasm / 1024).toFixed(0)} KB, ${(bytes.wasmBrotli / 1024).toFixed(0)} KB with brotli`);
