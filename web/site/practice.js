// SPDX-License-Identifier: GPL-3.0-or-later
// The practice: a system, a range and a direction chosen, a question asked,
// the answer judged by the core, the boxes kept in the browser's storage.
import { storage } from "./storage.js";
import { drawSign } from "./drawing.js";
import { pageText, tr } from "./texts.js";

const ranges = [10, 100, 1000, 10000, 79999];
const directions = [
  ["read", "Читать числа"],
  ["write", "Писать числа"],
  ["both", "Читать и писать"],
];
const kinds = { historical: "Исторические", living: "Живые цифры", code: "Коды", invented: "Вымышленные" };
const kProgressKey = "xantira.progress";
const $ = (id) => document.getElementById(id);
let wired = false;
let current = null; // the core's practice state while a practice is open

export function openPractice(core, choice = null) {
  if (!wired) wire(core);
  loadProgress(core);
  if (choice) {
    for (const box of systemBoxes()) box.checked = choice.systems.includes(box.value);
    showKinds();
    $("practiceRange").value = String(choice.range);
    $("practiceDirection").value = choice.direction;
  }
  const started = choice ? core.practiceStart(choice.systems, choice.range, choice.direction, choice.seed) : startChosen(core);
  show(core, started);
  if (!$("practice").open) $("practice").showModal();
  $("practiceAnswer").focus();
}

// The seam's practice actions; an error text when one cannot be done.
export function practiceAct(key, value, core) {
  if (key === "state") return current;
  if (key === "practice") {
    const ok = value && Array.isArray(value.systems) && Number.isInteger(value.range) && Number.isInteger(value.seed);
    if (!ok || !core.practiceStart(value.systems, value.range, value.direction, value.seed))
      return '"practice" wants {"seed": N, "systems": [row ids], "range": 1..79999, "direction": "read"|"write"|"both"}';
    openPractice(core, value);
    return null;
  }
  if (!current || current.system === null) return 'no practice question: open one with "practice"';
  if (key === "answer") {
    if (typeof value !== "string") return '"answer" wants a text';
    if (current.judged) return 'the question is answered: {"next": true} goes on';
    $("practiceAnswer").value = value;
    $("practiceAnswerForm").requestSubmit();
  } else if (key === "next") {
    if (value !== true) return '"next" wants true';
    if (!current.judged) return "the question is not answered yet";
    $("practiceAnswerForm").requestSubmit();
  }
  return null;
}

function wire(core) {
  wired = true;
  $("practiceTitle").textContent = tr("PracticeWindow", "Упражнения");
  $("practiceChoiceTitle").textContent = tr("ChoicePanel", "Что упражнять");
  $("practiceSystemsLabel").textContent = tr("ChoicePanel", "Системы");
  $("practiceRangeLabel").textContent = tr("ChoicePanel", "&Числа:").replace("&", "");
  $("practiceDirectionLabel").textContent = tr("ChoicePanel", "&Направление:").replace("&", "");
  $("practiceAnswer").setAttribute("aria-label", tr("QuestionPage", "Ответ"));
  $("practicePalette").setAttribute("aria-label", tr("QuestionPage", "Знаки системы"));
  $("practicePalette").setAttribute("role", "group");
  $("progressTitle").textContent = tr("PracticeWindow", "Успехи");
  $("practiceProgress").setAttribute("aria-label", tr("ProgressPage", "Успехи по системам"));
  $("practiceReset").textContent = tr("ProgressPage", "&Сбросить успехи").replace("&", "");
  const head = $("practiceProgress").tHead.rows[0];
  for (const title of ["Система", "Направление", "Ящик", "Верно", "Неверно"]) {
    const cell = document.createElement("th");
    cell.textContent = tr("ProgressPage", title);
    head.append(cell);
  }
  // The systems grouped by kind, each a box to tick; a kind's box ticks all of its systems.
  for (const [kind, title] of Object.entries(kinds)) {
    const kindBox = checkBox($("practiceKinds"), kind, tr("ChoicePanel", title));
    kindBox.addEventListener("change", () => {
      for (const box of systemBoxes(kind)) box.checked = kindBox.checked;
    });
    for (const row of window.xantira.layout.filter((r) => r.system === kind)) {
      const box = checkBox($("practiceSystems"), row.id, row.outsideCaption);
      box.dataset.kind = kind;
      box.closest("label").title = row.name;
    }
  }
  // A newcomer starts at once, as on the desktop: the historical systems up to a hundred, reading.
  for (const box of systemBoxes("historical")) box.checked = true;
  showKinds();
  for (const range of ranges) {
    const text = range >= 10000 ? String(range).replace(/(\d)(?=(\d{3})+$)/g, "$1\u00a0") : String(range);
    $("practiceRange").append(new Option(tr("ChoicePanel", "до %1", text), String(range)));
  }
  $("practiceRange").value = "100";
  for (const [value, text] of directions) $("practiceDirection").append(new Option(tr("ChoicePanel", text), value));
  $("practiceChoice").addEventListener("change", () => {
    showKinds();
    show(core, startChosen(core));
  });
  $("practiceAnswerForm").addEventListener("submit", (event) => {
    event.preventDefault();
    if (current.judged) {
      show(core, core.practiceNext());
      $("practiceAnswer").value = "";
    } else {
      show(core, core.practiceAnswer($("practiceAnswer").value));
      saveProgress(core);
    }
    $("practiceAnswer").focus();
  });
  $("practiceReset").addEventListener("click", () => {
    if (!confirm(tr("ProgressPage", "Забыть все ответы и вернуть все системы в первый ящик?"))) return;
    core.practiceReset();
    saveProgress(core);
    showProgress(core.practiceNext());
  });
  $("practice").addEventListener("close", () => (current = null));
}

function checkBox(parent, value, text) {
  const label = document.createElement("label");
  const box = document.createElement("input");
  box.type = "checkbox";
  box.value = value;
  label.append(box, ` ${text}`);
  parent.append(label);
  return box;
}

// The systems' boxes, of one kind or of all.
function systemBoxes(kind = null) {
  return [...$("practiceSystems").querySelectorAll("input")].filter((box) => kind === null || box.dataset.kind === kind);
}

// Each kind's box ticked while all of its systems are.
function showKinds() {
  for (const box of $("practiceKinds").querySelectorAll("input")) box.checked = systemBoxes(box.value).every((b) => b.checked);
}

function startChosen(core) {
  const seed = crypto.getRandomValues(new Uint32Array(1))[0];
  const systems = systemBoxes().filter((box) => box.checked).map((box) => box.value);
  return core.practiceStart(systems, Number($("practiceRange").value), $("practiceDirection").value, seed);
}

function loadProgress(core) {
  let text = "";
  try {
    text = storage()?.getItem(kProgressKey) ?? "";
  } catch {
    text = "";
  }
  core.practiceLoad(text);
}

function saveProgress(core) {
  let saved = false;
  try {
    const store = storage();
    if (store) {
      store.setItem(kProgressKey, core.practiceProgress());
      saved = true;
    }
  } catch {
    saved = false;
  }
  $("practiceStorage").textContent = saved ? "" : pageText("storageRefused");
  $("practiceStorage").hidden = saved;
}

function show(core, state) {
  current = state;
  const asked = state.system !== null;
  $("practiceAnswer").disabled = !asked;
  $("practiceSubmit").disabled = !asked;
  if (!asked) {
    $("practicePrompt").textContent = tr("QuestionPage", "Не выбрано ни одной системы");
    for (const id of ["practiceShown", "practicePalette"]) $(id).replaceChildren();
    $("practiceVerdict").textContent = "";
    showProgress(state);
    return;
  }
  const row = window.xantira.layout.find((r) => r.id === state.system);
  const reading = state.direction === "read";
  $("practicePrompt").textContent = reading ? tr("QuestionPage", "Какое это число?") : tr("QuestionPage", "Запишите число %1", state.number);
  $("practiceAnswer").placeholder = reading
    ? tr("QuestionPage", "Число цифрами")
    : tr("QuestionPage", "Запись в этой системе: с клавиатуры или кнопками знаков");
  const shown = $("practiceShown");
  shown.replaceChildren();
  shown.removeAttribute("aria-label");
  if (reading) {
    const face = document.createElement("span");
    face.setAttribute("role", "img");
    face.setAttribute("aria-label", state.question);
    drawSign(face, row, state.codes, state.images);
    shown.append(face);
  }
  const palette = $("practicePalette");
  palette.replaceChildren();
  for (const sign of state.palette) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = sign;
    button.setAttribute("aria-label", sign === " " ? tr("QuestionPage", "пробел") : sign);
    button.addEventListener("click", () => {
      $("practiceAnswer").setRangeText(sign, $("practiceAnswer").selectionStart, $("practiceAnswer").selectionEnd, "end");
      $("practiceAnswer").focus();
    });
    palette.append(button);
  }
  $("practiceSubmit").textContent = state.judged ? pageText("next") : pageText("check");
  const verdict = $("practiceVerdict");
  if (state.judged) {
    const answer = $("practiceAnswer").value.trim();
    const lines = [
      state.judged === "right" ? tr("QuestionPage", "Верно!") : tr("QuestionPage", "Неверно"),
      tr("QuestionPage", "Ваш ответ: %1", answer || tr("QuestionPage", "(пусто)")),
      tr("QuestionPage", "Верный ответ: %1", state.expected),
    ];
    if (state.usualForm) lines.push(tr("QuestionPage", "Обычная запись: %1", state.usualForm));
    lines.push(tr("QuestionPage", "Enter — следующий вопрос"));
    verdict.textContent = lines.join("\n");
  } else {
    verdict.textContent = tr("QuestionPage", "Enter — проверить ответ");
  }
  verdict.style.whiteSpace = "pre-line";
  showProgress(state);
}

function showProgress(state) {
  const body = $("practiceProgress").tBodies[0];
  body.replaceChildren();
  for (const [pair, [box, right, wrong]] of Object.entries(state.progress)) {
    const [id, direction] = pair.split("/");
    const line = body.insertRow();
    const caption = window.xantira.layout.find((r) => r.id === id)?.outsideCaption ?? id;
    const cells = [caption, tr("ProgressPage", direction === "read" ? "чтение" : "запись"), box, right, wrong];
    for (const text of cells) line.insertCell().textContent = text;
  }
}
