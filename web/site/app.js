// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the window's two sheets and its bar, drawn from the core's
// state after every event. The core decides everything (web/core/exports.cpp);
// this only lays out, draws and passes the user's events on.
import { loadCore } from "./core.js";
import { drawCodes, drawImages, fontOf } from "./drawing.js";
import { openGuide } from "./guide.js";
import { openPractice, practiceAct } from "./practice.js";
import { storage } from "./storage.js";
import { openTable } from "./table.js";
import { pageText, tr, useTexts } from "./texts.js";

const kReadResultShownMs = 6000;
const kPageStep = 100;
const kStateCodes = 256; // more codes than a row is wide
const $ = (id) => document.getElementById(id);

const core = await loadCore(fetch("xantira.wasm"));
performance.mark("xantira-core");
const language = chosenLanguage();
if (language === "en") core.useTable(new Uint8Array(await (await fetch("en.records")).arrayBuffer()));
useTexts(core);
document.documentElement.lang = language;

const layout = core.layout();
const rowElements = new Map(); // control → value element
let lastCopied = null; // {text, row}: a numeral copied here reads back in its row's system
let standingNotice = ""; // what the notice line says while no reset is to be taken back

labelPage();
buildSheets();
wireBox();
wireRows();
wireWindow();
core.start(startingDays());
render();
await fontsReady();
$("quelt").setAttribute("aria-busy", "false");
requestAnimationFrame(() => performance.mark("xantira-ready"));
registerServiceWorker();

window.xantira = { state, act, core, layout, render };
document.dispatchEvent(new Event("xantira-ready"));

function chosenLanguage() {
  const asked = new URLSearchParams(location.search).get("lang");
  const stored = storage()?.getItem("xantira.language");
  const chosen = asked ?? stored ?? (navigator.language.toLowerCase().startsWith("ru") ? "ru" : "en");
  return chosen === "en" ? "en" : "ru";
}

// Days from 30 December 1899 to today's local date, or to ?date=YYYY-MM-DD.
function startingDays() {
  const fixed = /^(\d{4})-(\d{2})-(\d{2})$/.exec(new URLSearchParams(location.search).get("date") ?? "");
  const today = new Date();
  const [y, m, d] = fixed ? [+fixed[1], +fixed[2] - 1, +fixed[3]] : [today.getFullYear(), today.getMonth(), today.getDate()];
  return Math.round((Date.UTC(y, m, d) - Date.UTC(1899, 11, 30)) / 86400000);
}

function labelPage() {
  document.title = tr("Tquelt", "Ксантира других культур");
  $("title").textContent = document.title;
  $("tab1").textContent = tr("NumeralSheets", "Ксантира %1", 1);
  $("tab2").textContent = tr("NumeralSheets", "Ксантира %1", 2);
  $("l1").textContent = tr("InputBar", "Число");
  $("guideButton").textContent = tr("InputBar", "Справочник");
  $("practiceButton").textContent = tr("InputBar", "Упражнения");
  $("print").textContent = tr("WindowActions", "Печать…");
  $("tableButton").textContent = tr("WindowActions", "Таблица чисел…");
  $("languageLabel").textContent = pageText("language");
  $("language").value = language;
  const [reading, standard, all] = $("rowMenu").children;
  reading.textContent = tr("RowMenu", "Копировать");
  standard.textContent = tr("RowMenu", "Копировать обычную запись");
  all.textContent = tr("WindowActions", "Копировать всё");
}

function buildSheets() {
  for (const row of layout) {
    const strip = document.createElement("div");
    strip.id = row.rowPanel;
    strip.className = `row ${row.column}`;
    // The first sheet's full-width row stands above its columns.
    const top = (row.pos - 1 + (row.tab === 1 && row.column !== "full" ? 1 : 0)) * 38;
    strip.style.top = `${top}px`;
    const caption = document.createElement("div");
    caption.id = row.captionPanel;
    caption.className = "caption";
    caption.textContent = row.caption;
    const value = document.createElement("div");
    value.id = row.control;
    value.className = `value ${row.kind}`;
    value.dataset.row = row.id;
    value.tabIndex = 0;
    value.setAttribute("role", "img");
    if (row.kind !== "picture") value.style.font = fontOf(row);
    strip.append(caption, value);
    $(`T${row.tab}`).append(strip);
    rowElements.set(row.control, value);
  }
}

function render(state = core.state(kStateCodes)) {
  for (const row of layout) {
    const element = rowElements.get(row.control);
    if (row.kind === "panel") drawCodes(element, row, state.rows[row.control]);
    else if (row.kind === "label") element.textContent = state.l2;
    else drawImages(element, state.pictures[row.control], row.strip);
    const reading = state.readings[row.control];
    element.dataset.reading = reading;
    const number = state.numbers[row.control] === null ? "" : ` ${state.numbers[row.control]}`;
    element.setAttribute("aria-label", `${row.outsideCaption}:${number}${reading ? ` — ${reading}` : ""}`);
  }
  const box = $("ze1");
  if (box.value !== state.ze1) box.value = state.ze1;
  const value = /^-?\d+$/.test(state.ze1) ? Number(state.ze1) : null;
  if (value !== null && value >= 0 && value <= 79999) box.setAttribute("aria-valuenow", value);
  else box.removeAttribute("aria-valuenow");
  box.setAttribute("aria-valuetext", state.ze1);
  if ($("l3").textContent !== state.l3) $("l3").textContent = state.l3;
  showNotice(state.refused);
  return state;
}

// A reset's notice stands until the box is edited again; then the one that stays, if any, shows.
function showNotice(refused) {
  const text = refused === null ? standingNotice : tr("InputBar", "«%1» — не число, поле стало 0; Ctrl+Z вернёт", refused);
  const notice = $("notice");
  if (notice.textContent !== text) notice.textContent = text;
  notice.hidden = text === "";
}

function wireBox() {
  const box = $("ze1");
  box.addEventListener("input", () => {
    core.type(box.value);
    render();
  });
  const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: kPageStep, PageDown: -kPageStep };
  box.addEventListener("keydown", (event) => {
    if (isUndo(event) && core.state(1).refused !== null) {
      event.preventDefault();
      undo();
      return;
    }
    const by = steps[event.key];
    if (by === undefined || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    step(by);
  });
  let turned = 0;
  for (const target of [box, $("SpinButton1")]) {
    target.addEventListener("wheel", (event) => {
      event.preventDefault();
      turned -= event.deltaY;
      for (; turned >= 100; turned -= 100) step(1);
      for (; turned <= -100; turned += 100) step(-1);
    }, { passive: false });
  }
  holdToRepeat($("spinUp"), 1);
  holdToRepeat($("spinDown"), -1);
}

function step(by) {
  core.step(by);
  render();
}

function isUndo(event) {
  return (event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey && event.key.toLowerCase() === "z";
}

function undo() {
  core.undo();
  render();
}

// A half steps once when released over it; held, it steps again after 400 ms and then every 100 ms.
function holdToRepeat(button, by) {
  let timer = null;
  const stop = () => {
    clearTimeout(timer);
    timer = null;
  };
  button.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    const repeat = (delay) => {
      timer = setTimeout(() => {
        step(by);
        repeat(100);
      }, delay);
    };
    repeat(400);
  });
  button.addEventListener("pointerleave", stop);
  button.addEventListener("pointercancel", stop);
  button.addEventListener("pointerup", stop);
  button.addEventListener("click", () => step(by));
}

function wireRows() {
  const tooltip = $("tooltip");
  const showTip = (element) => {
    tooltip.textContent = core.row(element.id).explanation;
    tooltip.hidden = false;
    const place = element.getBoundingClientRect();
    const below = place.bottom + 4 + tooltip.offsetHeight < innerHeight;
    tooltip.style.left = `${Math.max(0, Math.min(place.left, innerWidth - tooltip.offsetWidth))}px`;
    tooltip.style.top = `${below ? place.bottom + 4 : Math.max(0, place.top - 4 - tooltip.offsetHeight)}px`;
    element.setAttribute("aria-describedby", "tooltip");
  };
  const hideTip = (element) => {
    tooltip.hidden = true;
    element.removeAttribute("aria-describedby");
  };
  for (const element of rowElements.values()) {
    element.addEventListener("mouseenter", () => showTip(element));
    element.addEventListener("mouseleave", () => hideTip(element));
    element.addEventListener("focus", () => showTip(element));
    element.addEventListener("blur", () => hideTip(element));
    element.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      openRowMenu(element, event.clientX, event.clientY);
    });
    element.addEventListener("keydown", (event) => {
      if (event.key === "ContextMenu" || (event.shiftKey && event.key === "F10")) {
        event.preventDefault();
        const place = element.getBoundingClientRect();
        openRowMenu(element, place.left, place.bottom);
      } else if ((event.ctrlKey || event.metaKey) && !event.shiftKey && event.key.toLowerCase() === "c") {
        event.preventDefault();
        copyRow(element.id, "reading");
      } else if (event.key === "Escape") {
        hideTip(element);
      }
    });
  }
  const menu = $("rowMenu");
  menu.addEventListener("click", (event) => {
    const kind = event.target.dataset.copy;
    if (!kind) return;
    if (kind === "all") copyText(core.copyAll(), null);
    else copyRow(menu.dataset.control, kind);
    closeRowMenu();
  });
  menu.addEventListener("keydown", (event) => {
    const items = [...menu.children].filter((item) => !item.hidden);
    const at = items.indexOf(document.activeElement);
    if (event.key === "Escape") closeRowMenu();
    else if (event.key === "ArrowDown") items[(at + 1) % items.length].focus();
    else if (event.key === "ArrowUp") items[(at + items.length - 1) % items.length].focus();
    else return;
    event.preventDefault();
  });
  document.addEventListener("pointerdown", (event) => {
    if (!menu.hidden && !menu.contains(event.target)) closeRowMenu();
  });
}

function openRowMenu(element, x, y) {
  const menu = $("rowMenu");
  const shown = core.row(element.id);
  menu.dataset.control = element.id;
  menu.children[0].hidden = !shown.reading;
  menu.children[1].hidden = !shown.standard;
  menu.hidden = false;
  menu.style.left = `${Math.min(x, innerWidth - menu.offsetWidth)}px`;
  menu.style.top = `${Math.min(y, innerHeight - menu.offsetHeight)}px`;
  menu.returnFocus = element;
  [...menu.children].find((item) => !item.hidden).focus();
}

function closeRowMenu() {
  const menu = $("rowMenu");
  menu.hidden = true;
  menu.returnFocus?.focus();
}

function copyRow(control, kind) {
  const shown = core.row(control);
  const text = kind === "standard" ? shown.standard : shown.reading;
  if (text) copyText(text, layout.find((row) => row.control === control).id);
}

function copyText(text, row) {
  lastCopied = { text, row };
  navigator.clipboard?.writeText(text).catch(() => {});
}

// A numeral pasted anywhere but into a text field, or dropped on the page, is read back.
function readBack(text) {
  const row = lastCopied && lastCopied.text === text ? lastCopied.row : "";
  const { message } = core.readBack(text, row ?? "");
  showReadResult(message);
  render();
}

let readResultTimer = null;
function showReadResult(text) {
  $("readResult").textContent = text;
  clearTimeout(readResultTimer);
  readResultTimer = setTimeout(() => ($("readResult").textContent = ""), kReadResultShownMs);
}

function wireWindow() {
  for (const tab of [1, 2]) $(`tab${tab}`).addEventListener("click", () => showTab(tab));
  $("PG1").querySelector("[role=tablist]").addEventListener("keydown", (event) => {
    if (event.target.getAttribute("role") !== "tab") return;
    if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
      const tab = event.target.id === "tab1" ? 2 : 1;
      showTab(tab);
      $(`tab${tab}`).focus();
    }
  });
  document.addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey)) return;
    if (event.key === "Tab" || event.key === "PageDown" || event.key === "PageUp") {
      event.preventDefault();
      showTab(currentTab() === 1 ? 2 : 1);
    } else if (event.shiftKey && event.key.toLowerCase() === "c") {
      event.preventDefault();
      copyText(core.copyAll(), null);
    } else if (event.key.toLowerCase() === "e") {
      event.preventDefault();
      openPractice(core);
    }
  });
  document.addEventListener("keydown", (event) => {
    if (event.key === "F1") {
      event.preventDefault();
      openGuide(core);
    }
  });
  document.addEventListener("paste", (event) => {
    if (event.target.closest?.("input, textarea, dialog")) return;
    event.preventDefault();
    readBack(event.clipboardData.getData("text/plain"));
  });
  const window = $("quelt");
  window.addEventListener("dragover", (event) => {
    if (event.dataTransfer.types.includes("text/plain")) event.preventDefault();
  });
  window.addEventListener("drop", (event) => {
    event.preventDefault();
    readBack(event.dataTransfer.getData("text/plain"));
  });
  $("guideButton").addEventListener("click", () => openGuide(core));
  $("practiceButton").addEventListener("click", () => openPractice(core));
  $("print").addEventListener("click", () => print());
  $("tableButton").addEventListener("click", () => openTable(core, core.drawnNumber()));
  $("language").addEventListener("change", (event) => {
    storage()?.setItem("xantira.language", event.target.value);
    const url = new URL(location.href);
    url.searchParams.delete("lang");
    location.href = url.href;
  });
  for (const dialog of document.querySelectorAll("dialog")) {
    dialog.querySelector("[data-close]").addEventListener("click", () => dialog.close());
  }
}

function currentTab() {
  return $("tab1").getAttribute("aria-selected") === "true" ? 1 : 2;
}

function showTab(tab) {
  for (const other of [1, 2]) {
    $(`tab${other}`).setAttribute("aria-selected", String(other === tab));
    $(`tab${other}`).tabIndex = other === tab ? 0 : -1;
    $(`T${other}`).hidden = other !== tab;
  }
  core.showTab(tab);
  render();
}

// The fonts are asked for by the rows that use them; the page counts as
// ready once they are in. A font that cannot be loaded leaves its rows blank
// and says so, as the desktop does.
async function fontsReady() {
  await document.fonts.ready;
  const families = ["Selko08", "Selko08b", "Selko08c", "Selko08d"];
  const loaded = await Promise.all(
    families.map((family) => document.fonts.load(`27px "${family}"`, "\ue030").then((faces) => faces.length > 0, () => false)),
  );
  if (loaded.includes(false)) {
    standingNotice = tr("Tquelt", "Шрифты цифр не удалось загрузить: их ряды оставлены пустыми");
    render();
  }
}

function fontState() {
  return ["Selko08", "Selko08b", "Selko08c", "Selko08d"].map((family) => ({
    family,
    registered: document.fonts.check(`27px "${family}"`, "\ue030"),
  }));
}

// The test seam, as the desktop's probe: the state, and actions as the user would do them.
function state() {
  const shown = core.state(0);
  shown.notice = $("notice").hidden ? "" : $("notice").textContent;
  shown.fonts = fontState();
  const practice = practiceAct("state");
  if (practice) shown.practice = practice;
  return shown;
}

function act(action) {
  const keys = Object.keys(action ?? {});
  if (typeof action !== "object" || keys.length !== 1)
    return { error: "an action is an object with exactly one key", action: JSON.stringify(action) };
  const [key] = keys;
  const value = action[key];
  const refuse = (error) => ({ error, action: JSON.stringify(action) });
  if (key === "type") {
    if (typeof value !== "string") return refuse('"type" wants a text');
    const box = $("ze1");
    box.focus();
    box.value = value;
    box.dispatchEvent(new Event("input", { bubbles: true }));
  } else if (key === "spin") {
    if (value !== "up" && value !== "down") return refuse('"spin" wants "up" or "down"');
    $(value === "up" ? "spinUp" : "spinDown").click();
  } else if (key === "tab") {
    if (value !== 1 && value !== 2) return refuse('"tab" wants 1 or 2');
    $(`tab${value}`).click();
  } else if (key === "undo") {
    if (value !== true) return refuse('"undo" wants true');
    const box = $("ze1");
    box.focus();
    box.dispatchEvent(new KeyboardEvent("keydown", { key: "z", ctrlKey: true, bubbles: true, cancelable: true }));
  } else if (key === "repaint") {
    if (typeof value !== "string" || !core.repaint(value))
      return refuse('"repaint" wants a picture row: "PB1", "PB2", "PB7" or "PB9"');
    render();
  } else if (["practice", "answer", "next"].includes(key)) {
    const error = practiceAct(key, value, core);
    if (error) return refuse(error);
  } else {
    return refuse(`unknown action "${key}"`);
  }
  return state();
}

function registerServiceWorker() {
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});
}
