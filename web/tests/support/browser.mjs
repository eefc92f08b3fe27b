// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven by puppeteer-core, against the built
// page served on 127.0.0.1.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "../../tools/serve.mjs";
import { paths } from "./paths.mjs";

// Chromium as XANTIRA_CHROMIUM or CHROME_PATH name it, or the first on PATH.
export function chromiumPath() {
  for (const named of [process.env.XANTIRA_CHROMIUM, process.env.CHROME_PATH]) if (named) return named;
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

// The page served and a browser started; close() ends both.
export async function startBrowser() {
  const server = await serve(paths.site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "xantira-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to run as root with its sandbox.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    browser,
    origin,
    async open(query = "", viewport = { width: 1200, height: 760 }) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      await page.goto(`${origin}/${query}`);
      await page.waitForFunction(() => window.xantira !== undefined, { timeout: 20000 });
      return page;
    },
    async close() {
      await browser.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
