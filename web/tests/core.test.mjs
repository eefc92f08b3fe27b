// SPDX-License-Identifier: GPL-3.0-or-later
// The core built for WebAssembly against the native program, without a
// browser: every number's rows, as `xantira --print 0..79999 --json` gives
// them, come out of the module byte for byte.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import { loadCore } from "../site/core.js";
import { paths } from "./support/paths.mjs";
import fs from "node:fs";

test("every number reads in the wasm core as in the native program", async () => {
  const core = await loadCore(fs.readFileSync(paths.wasm));
  const native = spawn(paths.xantira, ["--print", "0..79999", "--json"], { stdio: ["ignore", "pipe", "ignore"] });
  const lines = createInterface({ input: native.stdout, crlfDelay: Infinity });
  let n = 0;
  let differences = [];
  for await (const line of lines) {
    const ours = core.printJson(String(n)).replace(/\n$/, "");
    if (ours !== line && differences.length < 5) differences.push({ n, native: line, wasm: ours });
    n++;
  }
  assert.deepEqual(differences, []);
  assert.equal(n, 80000);
});
