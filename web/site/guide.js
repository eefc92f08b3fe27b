// SPDX-License-Identifier: GPL-3.0-or-later
// The guide to the systems: the search over their names, the details of one
// system and the table of its signs. The core finds and describes; this draws.
import { drawSign } from "./drawing.js";
import { tr } from "./texts.js";

const kinds = ["historical", "living", "code", "invented"];
const groupTitles = {
  historical: "Системы прошлого",
  living: "Цифры и числительные наших дней",
  code: "Коды",
  invented: "Вымышленные письмена",
};
const oneOf = { historical: "Система прошлого", living: "Цифры наших дней", code: "Код", invented: "Вымышленное письмо" };
const $ = (id) => document.getElementById(id);
let wired = false;

export function openGuide(core, id = null) {
  const dialog = $("guide");
  if (!wired) wire(core);
  showList(core);
  if (id) select(core, id);
  if (!dialog.open) dialog.showModal();
  $("guideSearch").focus();
}

function wire(core) {
  wired = true;
  $("guideTitle").textContent = tr("GuideWindow", "Справочник по системам счисления");
  const search = $("guideSearch");
  search.placeholder = tr("SystemList", "Найти: майя, roman, иврит…");
  search.setAttribute("aria-label", tr("SystemList", "Поиск системы"));
  $("guideSystems").setAttribute("aria-label", tr("SystemList", "Системы счисления"));
  $("guideNothing").textContent = tr("SystemList", "Ничего не найдено. Попробуйте часть названия: «римск», «maya».");
  search.addEventListener("input", () => showList(core));
  const moveSelection = (event) => {
    const items = [...$("guideSystems").querySelectorAll("[role=option]")];
    const at = items.findIndex((item) => item.getAttribute("aria-selected") === "true");
    const by = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (!by || items.length === 0) return;
    event.preventDefault();
    select(core, items[Math.max(0, Math.min(items.length - 1, at + by))].dataset.id);
  };
  search.addEventListener("keydown", moveSelection);
  $("guideSystems").addEventListener("keydown", moveSelection);
  $("guideSystems").addEventListener("click", (event) => {
    const item = event.target.closest("[role=option]");
    if (item) select(core, item.dataset.id);
  });
}

function showList(core) {
  const found = new Set(core.guideFind($("guideSearch").value));
  const list = $("guideSystems");
  const selected = list.querySelector("[aria-selected=true]")?.dataset.id;
  list.replaceChildren();
  for (const kind of kinds) {
    const rows = window.xantira.layout.filter((row) => row.system === kind && found.has(row.id));
    if (rows.length === 0) continue;
    const group = document.createElement("li");
    group.className = "group";
    group.setAttribute("role", "presentation");
    group.textContent = tr("SystemList", groupTitles[kind]);
    list.append(group);
    for (const row of rows) {
      const item = document.createElement("li");
      item.setAttribute("role", "option");
      item.id = `guide-${row.id}`;
      item.dataset.id = row.id;
      item.textContent = row.outsideCaption;
      item.setAttribute("aria-selected", String(row.id === selected));
      list.append(item);
    }
  }
  $("guideNothing").hidden = found.size > 0;
  const first = list.querySelector("[role=option]");
  if (first && !list.querySelector("[aria-selected=true]")) select(core, first.dataset.id);
}

function select(core, id) {
  for (const item of $("guideSystems").querySelectorAll("[role=option]"))
    item.setAttribute("aria-selected", String(item.dataset.id === id));
  $("guideSystems").setAttribute("aria-activedescendant", `guide-${id}`);
  $(`guide-${id}`)?.scrollIntoView({ block: "nearest" });
  showDetails(core, id);
}

function showDetails(core, id) {
  const details = core.guideDetails(id);
  const row = window.xantira.layout.find((r) => r.id === id);
  const shown = core.row(row.control);
  const article = $("guideDetails");
  article.replaceChildren();
  const add = (tag, text, attributes = {}) => {
    const element = document.createElement(tag);
    element.textContent = text;
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    article.append(element);
    return element;
  };
  add("h3", details.name, { dir: "ltr" }).id = "guideSystemName";
  add("p", details.english, { lang: "en" });
  add("p", tr("SystemDetails", "%1 · строка «%2» на листе «Ксантира %3»", tr("SystemDetails", oneOf[details.kind]),
    row.caption, row.tab));
  add("h4", tr("SystemDetails", "Запись"));
  add("p", shown.number === null ? tr("SystemDetails", "Строка пока ничего не показывает: введите число от 0 до 79999.")
    : `${tr("SystemDetails", "Число %1", shown.number)}: ${shown.reading}`);
  if (shown.standard) {
    add("h4", tr("SystemDetails", "Обычная запись"));
    add("p", shown.standard);
  }
  if (shown.breakdown) {
    add("h4", tr("SystemDetails", "По знакам"));
    add("p", shown.breakdown, { dir: "ltr" });
  }
  add("h4", tr("SystemDetails", "История"));
  add("p", details.about, { dir: "ltr" });
  add("p", tr("SystemDetails", "Источник: %1", details.source), { dir: "ltr" });
  add("h4", tr("SystemDetails", "Знаки системы"));
  const table = document.createElement("table");
  table.setAttribute("aria-label", tr("SignTable", "Знаки системы"));
  for (const sign of details.signs) {
    const line = table.insertRow();
    line.insertCell().textContent = sign.value;
    const drawn = line.insertCell();
    const face = document.createElement("span");
    face.setAttribute("role", "img");
    face.setAttribute("aria-label", tr("SignTable", "%1 — знак %2", sign.value, sign.reading));
    if (!sign.codes?.length && !sign.images?.length) {
      face.className = "sign";
      face.textContent = sign.reading; // a sign the row's font and pictures lack
    } else {
      drawSign(face, row, sign.codes, sign.images);
    }
    drawn.append(face);
    line.insertCell().textContent = sign.reading;
  }
  article.append(table);
}
