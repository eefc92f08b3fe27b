// SPDX-License-Identifier: GPL-3.0-or-later
// The table of numbers, as the desktop's table dialog makes it: a range of
// numbers, the systems checked, a plain table or a worksheet with one side
// blank and the answers after it, printed through the browser's print. The
// core makes the table (web/core/printed_table.cpp); this lays it out.
import { drawSign } from "./drawing.js";
import { tr } from "./texts.js";

const kCountedNumbers = 100; // a new range runs from the number in the box over this many
// The blank sides of a worksheet, in the order the core numbers them from 1.
const blankSides = ["записать числа цифрами систем", "прочитать записанные числа"];
const $ = (id) => document.getElementById(id);
let wired = false;

export function openTable(core, number) {
  if (!wired) wire(core);
  if (!$("table").open) {
    $("tableFrom").value = String(number);
    $("tableTo").value = String(Math.min(number + kCountedNumbers - 1, 79999));
    $("tableProblem").textContent = "";
    $("table").showModal();
  }
  $("tableFrom").focus();
}

// The table the dialog asks for laid out in #printedTable; the problem shown,
// and false, when the core cannot make it.
export function prepareTable(core) {
  const form = $("tableChoice");
  if (!form.reportValidity()) return false;
  const systems = [...$("tableSystems").querySelectorAll("input:checked")].map((box) => box.value);
  const worksheet = $("tableWorksheet").checked ? $("tableBlankSide").selectedIndex + 1 : 0;
  const table = core.table(systems, Number($("tableFrom").value), Number($("tableTo").value), worksheet);
  $("tableProblem").textContent = table.problem ?? "";
  if (table.problem) return false;
  layOut(table);
  return true;
}

function wire(core) {
  wired = true;
  $("tableTitle").textContent = tr("ExportDialog", "Таблица чисел");
  $("tableNumbers").textContent = tr("ExportDialog", "Числа");
  $("tableFromLabel").textContent = tr("ExportDialog", "от");
  $("tableToLabel").textContent = tr("ExportDialog", "до");
  $("tableSystemsTitle").textContent = tr("ExportDialog", "Системы");
  $("tableAll").textContent = tr("ExportDialog", "Отметить все");
  $("tableNone").textContent = tr("ExportDialog", "Снять все");
  $("tableWorksheetLabel").textContent = tr("ExportDialog", "&Рабочий лист с ответами:").replace("&", "");
  $("tablePrint").textContent = tr("ExportDialog", "Печать…");
  for (const text of blankSides) $("tableBlankSide").append(new Option(tr("ExportDialog", text)));
  const first = new Set(core.firstTableChoice());
  for (const row of window.xantira.layout) {
    const label = document.createElement("label");
    const box = document.createElement("input");
    box.type = "checkbox";
    box.value = row.id;
    box.checked = first.has(row.id);
    label.append(box, ` ${row.outsideCaption}`);
    $("tableSystems").append(label);
  }
  const checkAll = (on) => $("tableSystems").querySelectorAll("input").forEach((box) => (box.checked = on));
  $("tableAll").addEventListener("click", () => checkAll(true));
  $("tableNone").addEventListener("click", () => checkAll(false));
  $("tableWorksheet").addEventListener("change", (event) => ($("tableBlankSide").disabled = !event.target.checked));
  $("tableChoice").addEventListener("submit", (event) => {
    event.preventDefault();
    if (prepareTable(core)) print();
  });
  addEventListener("afterprint", () => document.body.classList.remove("printing-table"));
}

function layOut(table) {
  const printed = $("printedTable");
  printed.replaceChildren();
  const rows = table.columns.map((column) => window.xantira.layout.find((row) => row.id === column.id));
  for (const section of table.sections) {
    const part = document.createElement("div");
    part.className = "printed-section";
    const title = document.createElement("h2");
    title.textContent = section.title;
    part.append(title);
    if (section.forLearner) {
      const line = document.createElement("p");
      line.textContent = table.learnerLine;
      part.append(line);
    }
    const grid = document.createElement("table");
    const head = grid.createTHead().insertRow();
    for (const caption of [table.numberCaption, ...table.columns.map((column) => column.caption)]) {
      const cell = document.createElement("th");
      cell.textContent = caption;
      head.append(cell);
    }
    const body = grid.createTBody();
    table.numbers.forEach((n, i) => {
      const line = body.insertRow();
      const number = line.insertCell();
      number.className = "number";
      if (section.numbersShown) number.textContent = String(n);
      else number.classList.add("blank");
      table.columns.forEach((column, c) => {
        const cell = line.insertCell();
        if (!section.numeralsShown) {
          cell.className = "blank";
          return;
        }
        const shown = column.cells[i];
        cell.dataset.row = column.id;
        cell.dataset.number = String(n);
        cell.dataset.reading = shown.reading;
        const face = document.createElement("span");
        face.setAttribute("role", "img");
        face.setAttribute("aria-label", shown.reading);
        drawSign(face, rows[c], shown.codes, shown.images);
        cell.append(face);
      });
    });
    part.append(grid);
    printed.append(part);
  }
  document.body.classList.add("printing-table");
}
