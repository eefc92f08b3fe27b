// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts. Those the desktop window shows too are its own, in
// their contexts, and read in the language in use through the core's table
// (translations/xantira_en.ts); the few only the page has carry their English here.

let core = null;
let english = false;

export function useTexts(loadedCore, isEnglish) {
  core = loadedCore;
  english = isEnglish;
}

// A text of the desktop's, %1… filled in.
export function tr(context, text, ...args) {
  return fill(core.translate(context, text), args);
}

const pageOnly = {
  "Язык": "Language",
  "Проверить": "Check",
  "Дальше": "Next",
  "Браузер не даёт сохранить успехи: они останутся только до закрытия страницы":
    "The browser does not let the progress be kept: it lasts only until the page is closed",
};

export function pageText(text, ...args) {
  return fill(english ? pageOnly[text] ?? text : text, args);
}

function fill(pattern, args) {
  return pattern.replace(/%([1-9])/g, (mark, i) => (i <= args.length ? String(args[i - 1]) : mark));
}
