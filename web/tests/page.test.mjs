// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless Chromium against the desktop: the same actions give
// the same state as the window's probe, every row reads as the command line
// says, and the page works offline, on a phone, in English, with its guide,
// its practice and its accessibility.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { startBrowser } from "./support/browser.mjs";
import { edgeNumbers, rawTexts, sampledNumbers } from "./support/numbers.mjs";
import { paths } from "./support/paths.mjs";
import { probeStates } from "./support/probe.mjs";

const date = "2024-01-01";
const compared = ["ze1", "l2", "l3", "tab", "rows", "pictures"];
let session;

before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session?.close();
});

function shared(state) {
  return Object.fromEntries(compared.map((key) => [key, state[key]]));
}

async function pageStates(actions, query = `?date=${date}&lang=ru`) {
  const page = await session.open(query);
  const states = await page.evaluate((script) => {
    const states = [window.xantira.state()];
    for (const action of script) states.push(window.xantira.act(action));
    return states;
  }, actions);
  await page.close();
  return states;
}

async function assertSameAsProbe(actions, options = [], query = undefined) {
  const [desktop, browser] = await Promise.all([probeStates(actions, ["--date", date, ...options]), pageStates(actions, query)]);
  assert.equal(browser.length, desktop.length);
  for (let i = 0; i < desktop.length; i++)
    assert.deepEqual(shared(browser[i]), shared(desktop[i]), `after ${JSON.stringify(actions[i - 1] ?? "start-up")}`);
}

test("2000 numbers give the page the desktop's state", async () => {
  const numbers = edgeNumbers();
  const all = [...numbers, ...sampledNumbers(2000 - numbers.length)];
  await assertSameAsProbe(all.map((n) => ({ type: String(n) })));
});

test("raw texts, spins, sheets and repaints give the page the desktop's state", async () => {
  const actions = [];
  for (const text of rawTexts) {
    actions.push({ type: text }, { spin: "up" }, { type: text }, { spin: "down" });
    actions.push({ type: text }, { tab: 2 }, { repaint: "PB1" }, { repaint: "PB7" }, { tab: 1 }, { repaint: "PB2" });
  }
  actions.push({ type: "1".repeat(32768) }, { type: "7".repeat(300) }, { type: "79999" }, { spin: "up" }, { type: "0" }, { spin: "down" });
  await assertSameAsProbe(actions);
});

test("the English page gives the desktop's English state", async () => {
  await assertSameAsProbe([{ type: "80000" }, { type: "1984" }, { type: "x".repeat(40000) }], ["--lang", "en"], `?date=${date}&lang=en`);
});

test("a text that is no number resets the box with the desktop's notice, and Ctrl+Z takes it back", async () => {
  const actions = [{ type: "1984" }, { type: "abc" }, { undo: true }, { type: "x".repeat(40) }, { spin: "up" }, { undo: true },
    { type: "12 34" }, { undo: true }, { undo: true }];
  const [desktop, browser] = await Promise.all([probeStates(actions, ["--date", date]), pageStates(actions)]);
  const seen = (state) => ({ ...shared(state), notice: state.notice });
  assert.deepEqual(browser.map(seen), desktop.map(seen));
  assert.deepEqual(browser.map((state) => state.ze1), ["45292", "1984", "0", "1984", "0", "1", "1", "0", "1", "1"]);
  assert.match(browser[4].notice, /^«xxxxxxxxxxx…» /);
});

test("every row's data-reading is the command line's reading", async () => {
  const page = await session.open(`?date=${date}&lang=ru`);
  const texts = ["+12", "-0", " 5", "$1F", "0x1F", "00012", ...sampledNumbers(60, 7).map(String), "0", "79999"];
  for (const text of texts) {
    const printed = JSON.parse(execFileSync(paths.xantira, ["--print", text, "--json"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }));
    const shown = await page.evaluate((t) => {
      window.xantira.act({ type: t });
      return Object.fromEntries([...document.querySelectorAll("[data-row]")].map((e) => [e.dataset.row, e.dataset.reading]));
    }, text);
    for (const row of printed.rows) assert.equal(shown[row.id], row.reading, `${row.id} for ${JSON.stringify(text)}`);
  }
  await page.close();
});

// Code 173 is the soft hyphen, which a browser never draws as such: the
// rows draw it from the Private Use Area.
test("the fonts draw every code, the soft hyphen's too", async () => {
  const page = await session.open(`?date=${date}&lang=ru`);
  // The Hebrew alef, a Sanskrit letter and a D'ni digit: one row of each font that has code 173.
  for (const control of ["P62", "P27", "P31"]) {
    const n = await page.evaluate((row) => {
      const { core } = window.xantira;
      for (let n = 0; n <= 79999; n++) {
        core.type(String(n));
        if (core.state(0).rows[row].includes(173)) return n;
      }
      return null;
    }, control);
    assert.notEqual(n, null, `${control} uses code 173`);
    await page.evaluate((t, row) => {
      window.xantira.act({ type: t });
      window.xantira.act({ tab: window.xantira.layout.find((r) => r.control === row).tab });
    }, String(n), control);
    const value = await page.$(`#${control}`);
    const box = await value.boundingBox();
    const shot = await page.screenshot({ clip: { x: box.x, y: box.y, width: 40, height: box.height }, encoding: "base64" });
    const ink = await page.evaluate(async (data) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      let dark = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] < 300) dark++;
      return dark;
    }, shot);
    assert.ok(ink > 20, `${control} draws its sign for ${n} (${ink} dark pixels)`);
  }
  const fonts = (await page.evaluate(() => window.xantira.state())).fonts;
  assert.ok(fonts.every((font) => font.registered), JSON.stringify(fonts));
  await page.close();
});

test("a second visit works offline from the service worker", async () => {
  const page = await session.open(`?date=${date}`);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null && window.xantira !== undefined);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => window.xantira !== undefined, { timeout: 20000 });
  const state = await page.evaluate(() => window.xantira.act({ type: "1984" }));
  assert.equal(state.l2, "MCMLXXXIV");
  assert.ok(state.fonts.every((font) => font.registered));
  await page.setOfflineMode(false);
  await page.close();
});

test("on a phone the rows stand in one column, nothing scrolls sideways and no value is cut off", async () => {
  const page = await session.open(`?date=${date}`, { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  // 45292 makes the Greek, Attic and Manchu rows far wider than a phone.
  await page.$eval("#ze1", (box) => { box.value = "45292"; box.dispatchEvent(new Event("input")); });
  const layout = await page.evaluate(() => {
    const lefts = new Set([...document.querySelectorAll("#T1 .row")].map((row) => row.getBoundingClientRect().left));
    const cut = [...document.querySelectorAll(".value:not(.picture), .caption")]
      .filter((part) => part.scrollWidth > part.clientWidth + 1)
      .map((part) => part.closest(".row").querySelector(".caption").textContent);
    return { scroll: document.documentElement.scrollWidth, width: innerWidth, lefts: lefts.size, cut };
  });
  assert.ok(layout.scroll <= layout.width, `page ${layout.scroll} px wide on a screen of ${layout.width}`);
  assert.equal(layout.lefts, 1);
  assert.deepEqual(layout.cut, []);
  await page.screenshot({ path: `${paths.site}/../phone.png`, fullPage: true });
  await page.close();
});

test("the practice judges as the desktop's and keeps its progress across a reload", async () => {
  const choice = { practice: { seed: 11, systems: ["roman", "hebrew", "maya"], range: 100, direction: "read" } };
  const desktop = await probeStates([choice], ["--date", date]);
  const right = String(desktop[1].practice.number);
  const actions = [choice, { answer: right }, { next: true }, { answer: "не число" }, { next: true }];
  const [probe, browser] = await Promise.all([probeStates(actions, ["--date", date]), pageStates(actions)]);
  const keys = ["system", "direction", "number", "question", "judged", "expected"];
  const pick = (state) => state.practice && Object.fromEntries(keys.map((key) => [key, state.practice[key]]));
  for (let i = 1; i < probe.length; i++) assert.deepEqual(pick(browser[i]), pick(probe[i]), `after ${JSON.stringify(actions[i - 1])}`);
  assert.equal(browser[2].practice.judged, "right");
  assert.equal(browser[4].practice.judged, "wrong");

  const page = await session.open(`?date=${date}`);
  await page.evaluate((a) => {
    localStorage.clear();
    a.forEach((action) => window.xantira.act(action));
  }, actions.slice(0, 4));
  await page.reload();
  await page.waitForFunction(() => window.xantira !== undefined);
  const kept = await page.evaluate((c) => window.xantira.act(c).practice.progress, choice);
  const answered = Object.values(kept).reduce((sum, [, r, w]) => sum + r + w, 0);
  assert.equal(answered, 2);
  await page.close();
});

test("the guide finds systems by their Russian and English names", async () => {
  const page = await session.open(`?date=${date}`);
  await page.click("#guideButton");
  for (const [query, expected] of [["майя", ["maya", "mayascript"]], ["roman", ["roman"]], ["зззз", []]]) {
    await page.$eval("#guideSearch", (search) => (search.value = ""));
    await page.type("#guideSearch", query);
    const found = await page.$$eval("#guideSystems [role=option]", (items) => items.map((item) => item.dataset.id));
    assert.deepEqual(found.sort(), expected);
  }
  await page.$eval("#guideSearch", (search) => (search.value = ""));
  await page.type("#guideSearch", "roman");
  const details = await page.$eval("#guideDetails", (article) => article.textContent);
  assert.match(details, /MCMLXXXIV|XLV/);
  await page.close();
});

test("axe finds no serious accessibility violations", async () => {
  const axe = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  const page = await session.open(`?date=${date}`);
  for (const open of [null, "#guideButton", "#practiceButton", "#tableButton"]) {
    if (open) await page.click(open);
    await page.addScriptTag({ content: axe });
    const violations = await page.evaluate(async () => {
      const result = await window.axe.run(document);
      return result.violations
        .filter((v) => v.impact === "serious" || v.impact === "critical")
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
    assert.deepEqual(violations, [], `${open ?? "the window"}: ${violations.join("; ")}`);
    if (open) await page.keyboard.press("Escape");
  }
  await page.close();
});

// The codes a text row's drawing holds, the Private Use Area undone (web/site/drawing.js).
function codesOfDrawing(text) {
  return [...text].map((c) => c.charCodeAt(0)).map((code) => (code >= 0xe000 && code < 0xe000 + 0x1900 ? code - 0xe000 : code));
}

test("a printed table draws each cell as its row does and reads it as the command line", async () => {
  const page = await session.open(`?date=${date}&lang=ru`);
  await page.evaluate(() => (window.print = () => {}));
  await page.click("#tableButton");
  await page.$eval("#tableFrom", (box) => (box.value = "1980"));
  await page.$eval("#tableTo", (box) => (box.value = "1999"));
  await page.click("#tableAll");
  await page.click("#tablePrint");
  const cells = await page.$$eval("#printedTable td[data-row]", (tds) =>
    tds.map((td) => {
      const face = td.firstElementChild;
      return { id: td.dataset.row, n: Number(td.dataset.number), reading: td.dataset.reading, text: face.textContent, images: face.dataset.drawn ?? null };
    }));
  const printed = execFileSync(paths.xantira, ["--print", "1980..1999", "--json"], { encoding: "utf8" }).trim().split("\n").map((line) => JSON.parse(line));
  assert.equal(cells.length, 20 * printed[0].rows.length);
  for (const line of printed) {
    const n = line.value;
    const state = await page.evaluate((t) => window.xantira.act({ type: t }), String(n));
    for (const row of line.rows) {
      const cell = cells.find((c) => c.id === row.id && c.n === n);
      assert.equal(cell?.reading, row.reading, `${row.id} for ${n}`);
      const { control } = row;
      if (control in state.pictures) assert.deepEqual(JSON.parse(cell.images), state.pictures[control], `${row.id} for ${n}`);
      else if (control in state.rows) assert.deepEqual(codesOfDrawing(cell.text), state.rows[control], `${row.id} for ${n}`);
      else assert.equal(cell.text, state.l2);
    }
  }
  await page.emulateMediaType("print");
  const shown = await page.evaluate(() => ({
    table: getComputedStyle(document.getElementById("printedTable")).display,
    window: getComputedStyle(document.getElementById("quelt")).display,
  }));
  assert.deepEqual(shown, { table: "block", window: "none" });
  await page.close();
});

test("a worksheet leaves the learner's side blank and ends with the answers; a wrong choice says why", async () => {
  const page = await session.open(`?date=${date}&lang=ru`);
  await page.evaluate(() => (window.print = () => {}));
  await page.click("#tableButton");
  await page.$eval("#tableFrom", (box) => (box.value = "7"));
  await page.$eval("#tableTo", (box) => (box.value = "9"));
  await page.click("#tableWorksheet");
  const sections = async () =>
    page.$$eval("#printedTable .printed-section", (parts) =>
      parts.map((part) => ({
        title: part.querySelector("h2").textContent,
        learner: part.querySelector("p") !== null,
        numbers: [...part.querySelectorAll("td.number")].map((td) => td.textContent).join(" "),
        numerals: part.querySelectorAll("td[data-reading]").length,
        blank: part.querySelectorAll("td.blank").length,
      })));
  for (const [side, expected] of [
    ["0", [
      { title: "Запишите каждое число цифрами этих систем", learner: true, numbers: "7 8 9", numerals: 0, blank: 15 },
      { title: "Ответы", learner: false, numbers: "7 8 9", numerals: 15, blank: 0 },
    ]],
    ["1", [
      { title: "Прочитайте числа и запишите каждое обычными цифрами", learner: true, numbers: "  ", numerals: 15, blank: 3 },
      { title: "Ответы", learner: false, numbers: "7 8 9", numerals: 15, blank: 0 },
    ]],
  ]) {
    await page.$eval("#tableBlankSide", (select, index) => (select.selectedIndex = Number(index)), side);
    await page.click("#tablePrint");
    assert.deepEqual(await sections(), expected, `blank side ${side}`);
  }
  await page.$eval("#tableFrom", (box) => (box.value = "10"));
  await page.click("#tablePrint");
  assert.equal(await page.$eval("#tableProblem", (p) => p.textContent), "в диапазоне «10..9» начало больше конца");
  await page.$eval("#tableFrom", (box) => (box.value = "1"));
  await page.click("#tableNone");
  await page.click("#tablePrint");
  assert.equal(await page.$eval("#tableProblem", (p) => p.textContent), "Отметьте хотя бы одну систему");
  await page.close();
});

// The numbers down each page of a PDF the desktop exported, as pdftotext reads them.
function exportedPages(args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "xantira-table-"));
  const file = path.join(dir, "table.pdf");
  try {
    execFileSync(paths.xantira, [...args, "--pdf", file], { env: { ...process.env, LC_ALL: "C.UTF-8", LANGUAGE: "" } });
    return execFileSync("pdftotext", [file, "-"], { encoding: "utf8" })
      .split("\f")
      .filter((text) => text.trim() !== "")
      .map((text) => ({ text, numbers: text.split("\n").filter((line) => /^\d+$/.test(line)).map(Number) }));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test("a list sampled, shuffled and on a sheet per system holds the numbers --export draws for the same choice", async () => {
  const page = await session.open(`?date=${date}&lang=ru`);
  await page.evaluate(() => (window.print = () => {}));
  await page.click("#tableButton");
  await page.click("#tableListChoice");
  assert.deepEqual(await page.$eval("#tableChoice", () => [document.getElementById("tableFrom").disabled, document.getElementById("tableList").disabled]), [true, false]);
  await page.type("#tableList", "300, 1..20, 7000");
  await page.click("#tableSample");
  await page.$eval("#tableSampleSize", (box) => (box.value = "8"));
  await page.click("#tableShuffle");
  await page.$eval("#tableSeed", (box) => (box.value = "4711"));
  await page.click("#tableNone");
  for (const id of ["roman", "maya"]) await page.click(`#tableSystems input[value="${id}"]`);
  await page.click("#tableWorksheet");
  await page.click("#tableSheetPerSystem");
  await page.click("#tablePrint");
  assert.equal(await page.$eval("#tableProblem", (p) => p.textContent), "");
  const sections = await page.$$eval("#printedTable .printed-section", (parts) =>
    parts.map((part) => ({
      title: part.querySelector("h2").textContent,
      captions: [...part.querySelectorAll("th")].slice(1).map((th) => th.textContent),
      numbers: [...part.querySelectorAll("td.number")].map((td) => Number(td.textContent)),
    })));
  // The systems in the dialog's order, which the window's is.
  const systems = await page.$$eval("#tableSystems input:checked", (boxes) => boxes.map((box) => box.value));
  const pages = exportedPages(["--export", "300, 1..20, 7000", "--rows", systems.join(","), "--worksheet", "--sample=8", "--shuffle=4711", "--sheet-per-system"]);
  assert.equal(sections.length, 4);
  assert.equal(pages.length, sections.length);
  sections.forEach((section, i) => {
    assert.equal(section.captions.length, 1, section.title);
    assert.ok(pages[i].text.includes(section.captions[0].split(" ")[0]), `${section.captions[0]} on page ${i + 1}`);
    assert.deepEqual(section.numbers, pages[i].numbers, section.title);
  });
  assert.equal(new Set(sections[0].numbers).size, 8);
  assert.match(sections[2].title, /номер 4711/);
  // The same list in its own order, without a draw.
  await page.click("#tableSample");
  await page.click("#tableShuffle");
  await page.click("#tableWorksheet");
  await page.click("#tablePrint");
  const listed = await page.$$eval("#printedTable td.number", (tds) => tds.map((td) => Number(td.textContent)));
  assert.deepEqual(listed, [300, ...Array.from({ length: 20 }, (_, i) => i + 1), 7000]);
  await page.$eval("#tableList", (box) => (box.value = "7, 1\u202e2"));
  await page.click("#tablePrint");
  assert.equal(await page.$eval("#tableProblem", (p) => p.textContent), "«1\\u202e2» не число");
  await page.close();
});

test("the practice takes several systems at once, by kind or one by one, and asks only of them", async () => {
  const page = await session.open(`?date=${date}&lang=ru`);
  await page.click("#practiceButton");
  const ticked = () => page.$$eval("#practiceSystems input:checked", (boxes) => boxes.map((box) => box.value));
  const layout = await page.evaluate(() => window.xantira.layout);
  const ofKind = (kind) => layout.filter((row) => row.system === kind).map((row) => row.id).sort();
  assert.deepEqual((await ticked()).sort(), ofKind("historical"), "a newcomer starts on the historical systems");
  await page.click("#practiceKinds input[value=historical]");
  await page.click("#practiceKinds input[value=code]");
  assert.deepEqual((await ticked()).sort(), ofKind("code"));
  await page.click("#practiceKinds input[value=code]");
  const none = await page.evaluate(() => ({
    prompt: document.getElementById("practicePrompt").textContent,
    answer: document.getElementById("practiceAnswer").disabled,
    system: window.xantira.state().practice.system,
  }));
  assert.deepEqual(none, { prompt: "Не выбрано ни одной системы", answer: true, system: null });
  for (const id of ["roman", "maya"]) await page.click(`#practiceSystems input[value=${id}]`);
  const asked = new Set();
  for (let i = 0; i < 12; i++) {
    const state = await page.evaluate(() => window.xantira.state().practice);
    asked.add(state.system);
    await page.evaluate((s) => {
      window.xantira.act({ answer: String(s.number) });
      window.xantira.act({ next: true });
    }, state);
  }
  assert.deepEqual([...asked].sort(), ["maya", "roman"]);
  // A kind's box stands ticked once every system of the kind is.
  for (const id of ofKind("invented")) await page.click(`#practiceSystems input[value=${id}]`);
  assert.equal(await page.$eval("#practiceKinds input[value=invented]", (box) => box.checked), true);
  await page.close();
});

test("a row's tooltip explains what it shows, on hover and on focus", async () => {
  const page = await session.open(`?date=${date}&lang=ru`);
  await page.evaluate(() => window.xantira.act({ type: "1984" }));
  const tip = () => page.$eval("#tooltip", (t) => (t.hidden ? null : t.textContent));
  for (const [control, id] of [["P62", "hebrew"], ["PB7", "maya"], ["l2", "roman"]]) {
    await page.hover(`#${control}`);
    const shown = await tip();
    const row = await page.evaluate((c) => window.xantira.core.row(c), control);
    assert.equal(shown, row.explanation, control);
    const name = await page.evaluate((i) => window.xantira.layout.find((r) => r.id === i).name, id);
    assert.ok(shown.includes(name) && shown.includes(row.reading), `${control}: ${shown}`);
  }
  await page.mouse.move(1, 700);
  assert.equal(await tip(), null, "leaving the row hides it");
  await page.focus("#P6");
  assert.match(await tip(), /١٩٨٤/);
  assert.equal(await page.$eval("#P6", (e) => e.getAttribute("aria-describedby")), "tooltip");
  await page.keyboard.press("Escape");
  assert.equal(await tip(), null, "Escape hides it");
  await page.close();
});

test("a row copies its reading and its usual form, and a pasted or dropped numeral is read back", async () => {
  const page = await session.open(`?date=${date}&lang=ru`);
  await page.evaluate(() => {
    window.copied = [];
    navigator.clipboard.writeText = async (text) => window.copied.push(text);
  });
  const printed = JSON.parse(execFileSync(paths.xantira, ["--print", "1984", "--json"], { encoding: "utf8" }));
  const cli = Object.fromEntries(printed.rows.map((row) => [row.control, row]));
  await page.evaluate(() => window.xantira.act({ type: "1984" }));
  const menuItems = async (control) => {
    await page.click(`#${control}`, { button: "right" });
    return page.$$eval("#rowMenu button", (items) => items.map((item) => !item.hidden));
  };
  for (const [control, item] of [["P62", 0], ["P62", 1], ["P37", 1], ["l2", 0]]) {
    const shown = await menuItems(control);
    assert.deepEqual(shown, [true, Boolean(cli[control].standard), true], control);
    await page.click(`#rowMenu button:nth-child(${item + 1})`);
    const copied = await page.evaluate(() => window.copied.at(-1));
    assert.equal(copied, item === 0 ? cli[control].reading : cli[control].standard, `${control} item ${item}`);
  }
  await page.focus("#P6");
  await page.keyboard.down("Control");
  await page.keyboard.press("c");
  await page.keyboard.up("Control");
  assert.equal(await page.evaluate(() => window.copied.at(-1)), cli.P6.reading, "Ctrl+C copies the focused row");

  const readBack = (text, how) =>
    page.evaluate((t, h) => {
      const data = new DataTransfer();
      data.setData("text/plain", t);
      if (h === "paste") document.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
      else document.getElementById("T1").dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true }));
      return { box: document.getElementById("ze1").value, read: document.getElementById("readResult").textContent };
    }, text, how);
  await page.evaluate(() => window.xantira.act({ type: "5" }));
  for (const [text, how, expected] of [
    ["MCMLXXXIV", "paste", { box: "1984", read: "Прочитано: Римские цифры" }],
    ["٣", "drop", { box: "3", read: "Прочитано: Арабский, Фарси" }],
    ["не число", "paste", { box: "3", read: "Не удалось прочитать число" }],
  ])
    assert.deepEqual(await readBack(text, how), expected, text);
  await page.close();
});

test("where the browser refuses its storage the practice says its progress is not kept", async () => {
  for (const [lang, message] of [
    ["ru", "Браузер не даёт сохранить успехи: они останутся только до закрытия страницы"],
    ["en", "The browser does not let the progress be kept: it lasts only until the page is closed"],
  ]) {
    const page = await session.browser.newPage();
    await page.evaluateOnNewDocument(() =>
      Object.defineProperty(window, "localStorage", {
        get() {
          throw new DOMException("refused", "SecurityError");
        },
      }));
    await page.goto(`${session.origin}/?date=${date}&lang=${lang}`);
    await page.waitForFunction(() => window.xantira !== undefined);
    const shown = await page.evaluate(() => {
      window.xantira.act({ practice: { seed: 3, systems: ["roman"], range: 10, direction: "read" } });
      window.xantira.act({ answer: "1" });
      const line = document.getElementById("practiceStorage");
      return line.hidden ? null : line.textContent;
    });
    assert.equal(shown, message, lang);
    await page.close();
  }
});
