// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts, all in the language in use through the core's table
// (translations/xantira_en.ts): those the desktop window shows too in their
// contexts, the few only the page has by their keys (web/core/page_texts.cpp).

let core = null;
let pageTexts = {};

export function useTexts(loadedCore) {
  core = loadedCore;
  pageTexts = core.pageTexts();
}

// A text of the desktop's, %1… filled in.
export function tr(context, text, ...args) {
  return fill(core.translate(context, text), args);
}

// A text only the page shows, by its key.
export function pageText(key, ...args) {
  return fill(pageTexts[key], args);
}

function fill(pattern, args) {
  return pattern.replace(/%([1-9])/g, (mark, i) => (i <= args.length ? String(args[i - 1]) : mark));
}
