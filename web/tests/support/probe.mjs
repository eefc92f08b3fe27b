// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's probe: the states it prints for a script of actions.
import { spawn } from "node:child_process";
import { paths } from "./paths.mjs";

// The state after start-up, then one after each action.
export function probeStates(actions, options = []) {
  return new Promise((resolve, reject) => {
    const probe = spawn(paths.probe, options, {
      stdio: ["pipe", "pipe", "ignore"],
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    });
    let out = "";
    probe.stdout.setEncoding("utf8");
    probe.stdout.on("data", (chunk) => (out += chunk));
    probe.on("error", reject);
    probe.on("close", (code) => {
      if (code !== 0) reject(new Error(`xantira-probe exited with ${code}`));
      else resolve(out.trim().split("\n").map((line) => JSON.parse(line)));
    });
    probe.stdin.end(actions.map((action) => JSON.stringify(action)).join("\n") + "\n");
  });
}
