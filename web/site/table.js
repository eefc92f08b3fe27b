// SPDX-License-Identifier: GPL-3.0-or-later
// The table of numbers, as the desktop's table dialog makes it: a range or a
// list of numbers, maybe a random sample of them, maybe shuffled, the systems
// checked, a plain table or a worksheet with one side blank, for all the
// systems or a sheet per system, and the answers after it, printed through the
// browser's print. The core reads the numbers and makes the table
// (web/core/printed_table.cpp); this lays it out.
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
    $("tableSeed").value = String(Math.floor(Math.random() * (core.largestSeed() + 1)));
    $("tableProblem").textContent = "";
    $("table").showModal();
  }
  $($("tableRangeChoice").checked ? "tableFrom" : "tableList").focus();
}

// The table the dialog asks for laid out in #printedTable; the problem shown,
// and false, when the core cannot make it.
export function prepareTable(core) {
  const form = $("tableChoice");
  if (!form.reportValidity()) return false;
  const systems = [...$("tableSystems").querySelectorAll("input:checked")].map((box) => box.value);
  const numbers = $("tableRangeChoice").checked ? `${$("tableFrom").value}..${$("tableTo").value}` : $("tableList").value;
  const worksheet = $("tableWorksheet").checked;
  // A sample is drawn with the seed too, and comes in the order drawn.
  const drawn = $("tableSample").checked || $("tableShuffle").checked;
  const table = core.table(systems, numbers, {
    worksheet: worksheet ? $("tableBlankSide").selectedIndex + 1 : 0,
    sheetPerSystem: worksheet && $("tableSheetPerSystem").checked,
    seed: drawn ? Number($("tableSeed").value) : null,
    sample: $("tableSample").checked ? Number($("tableSampleSize").value) : 0,
  });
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
  const label = (id, text) => ($(id).textContent = tr("ExportDialog", text).replace("&", ""));
  label("tableRangeLabel", "&Подряд");
  label("tableListLabel", "&Список");
  $("tableList").placeholder = tr("ExportDialog", "например: 7, 12, 1984, 2000..2010");
  label("tableSampleLabel", "С&лучайные:");
  label("tableSampleAfter", "чисел, взятых наугад из этих");
  label("tableShuffleLabel", "П&еремешать, номер:");
  for (const id of ["tableSampleSize", "tableSeed"]) $(id).max = String(core.largestSeed());
  $("tableSeed").title = tr("ExportDialog", "С тем же номером те же числа выйдут в том же порядке; ответы его называют");
  label("tableSheetPerSystemLabel", "по листу на &каждую систему");
  $("tableSystemsTitle").textContent = tr("ExportDialog", "Системы");
  $("tableAll").textContent = tr("ExportDialog", "Отметить все");
  $("tableNone").textContent = tr("ExportDialog", "Снять все");
  label("tableWorksheetLabel", "&Рабочий лист с ответами:");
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
  const enables = (box, ...parts) => box.addEventListener("change", () => parts.forEach((id) => ($(id).disabled = !box.checked)));
  enables($("tableWorksheet"), "tableBlankSide", "tableSheetPerSystem");
  enables($("tableSample"), "tableSampleSize");
  // The radio buttons of a group change only the one checked: each follows both.
  for (const choice of [$("tableRangeChoice"), $("tableListChoice")]) {
    choice.addEventListener("change", () => {
      const range = $("tableRangeChoice").checked;
      $("tableFrom").disabled = $("tableTo").disabled = !range;
      $("tableList").disabled = range;
    });
  }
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
    // A sheet per system shows its one system.
    const shown = [...table.columns.keys()].filter((c) => section.system === null || c === section.system);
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
    for (const caption of [table.numberCaption, ...shown.map((c) => table.columns[c].caption)]) {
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
      for (const c of shown) {
        const column = table.columns[c];
        const cell = line.insertCell();
        if (!section.numeralsShown) {
          cell.className = "blank";
          continue;
        }
        const drawn = column.cells[i];
        cell.dataset.row = column.id;
        cell.dataset.number = String(n);
        cell.dataset.reading = drawn.reading;
        const face = document.createElement("span");
        face.setAttribute("role", "img");
        face.setAttribute("aria-label", drawn.reading);
        drawSign(face, rows[c], drawn.codes, drawn.images);
        cell.append(face);
      }
    });
    part.append(grid);
    printed.append(part);
  }
  document.body.classList.add("printing-table");
}
