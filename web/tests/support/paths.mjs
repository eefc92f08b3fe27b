// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tests find what they test: the built site and the native
// program and probe, given by the Makefile or found in the default builds.
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
const site = process.env.XANTIRA_SITE ?? path.join(root, "build-web/site");
const bin = process.env.XANTIRA_BIN_DIR ?? path.join(root, "build/bin");

export const paths = {
  root,
  site,
  wasm: process.env.XANTIRA_WASM ?? path.join(site, "xantira.wasm"),
  xantira: path.join(bin, "xantira"),
  probe: path.join(bin, "xantira-probe"),
};
