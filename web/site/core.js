// SPDX-License-Identifier: GPL-3.0-or-later
// The core, compiled to WebAssembly, behind its C interface: texts go in
// through buffers sized for them and come back as UTF-8. The same module
// runs in the page and in Node's tests.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module writes nothing anywhere; its C library only links these.
const wasiImports = {
  fd_write: () => 52, // ENOSYS
  fd_seek: () => 52,
  fd_close: () => 52,
};

export async function loadCore(source) {
  const imports = { wasi_snapshot_preview1: wasiImports };
  const { instance } =
    source instanceof Response || source instanceof Promise
      ? await WebAssembly.instantiateStreaming(source, imports)
      : await WebAssembly.instantiate(source, imports);
  instance.exports._initialize();
  return new Core(instance.exports);
}

class Core {
  constructor(exports) {
    this.x = exports;
  }

  // Writes a UTF-16 text into the core's buffer; gives its length in units.
  put16(text) {
    const at = this.x.xantira_input16(text.length);
    const units = new Uint16Array(this.x.memory.buffer, at, text.length);
    for (let i = 0; i < text.length; i++) units[i] = text.charCodeAt(i);
    return text.length;
  }

  // Writes UTF-8 texts one after another; gives the length of each.
  put8(...texts) {
    const parts = texts.map((t) => (typeof t === "string" ? encoder.encode(t) : t));
    const total = parts.reduce((n, p) => n + p.length, 0);
    const at = this.x.xantira_input8(total);
    const bytes = new Uint8Array(this.x.memory.buffer, at, total);
    let offset = 0;
    for (const part of parts) {
      bytes.set(part, offset);
      offset += part.length;
    }
    return parts.map((p) => p.length);
  }

  output() {
    const at = this.x.xantira_output();
    const length = this.x.xantira_output_length();
    return decoder.decode(new Uint8Array(this.x.memory.buffer, at, length));
  }

  json() {
    return JSON.parse(this.output());
  }

  useTable(records) {
    this.x.xantira_language(...this.put8(records ?? new Uint8Array()));
  }
  translate(context, text) {
    this.x.xantira_translate(...this.put8(context, text));
    return this.output();
  }
  pageTexts() {
    this.x.xantira_page_texts();
    return this.json();
  }
  layout() {
    this.x.xantira_layout();
    return this.json();
  }
  start(days) {
    this.x.xantira_start(days);
  }
  type(text) {
    this.x.xantira_type(this.put16(text));
  }
  step(by) {
    this.x.xantira_step(by);
  }
  undo() {
    this.x.xantira_undo();
  }
  showTab(tab) {
    this.x.xantira_show_tab(tab);
  }
  repaint(control) {
    return this.x.xantira_repaint(...this.put8(control)) === 1;
  }
  // codes: how many codes of each text row, 0 for all.
  state(codes = 0) {
    this.x.xantira_state(codes);
    return this.json();
  }
  row(control) {
    return this.x.xantira_row(...this.put8(control)) ? this.json() : null;
  }
  copyAll() {
    this.x.xantira_copy_all();
    return this.output();
  }
  readBack(text, row = "") {
    const units = this.put16(text);
    const [rowBytes] = this.put8(row);
    const read = this.x.xantira_read_back(units, rowBytes) === 1;
    return { read, message: this.output() };
  }
  printJson(text) {
    return this.x.xantira_print_json(this.put16(text)) ? this.output() : null;
  }
  // numbers: as the dialog takes them ("1..100, 5"); worksheet: 0 for a table, 1 for the
  // numerals blank, 2 for the numbers blank; seed: the numbers in the order it draws, or
  // null for the list's; sample: how many of those drawn are kept, 0 for all of them.
  table(systems, numbers, { worksheet = 0, sheetPerSystem = false, seed = null, sample = 0 } = {}) {
    const [bytes] = this.put8(systems.join(","));
    const units = this.put16(numbers);
    this.x.xantira_table(bytes, units, worksheet, sheetPerSystem ? 1 : 0, sample, seed ?? -1);
    return this.json();
  }
  drawnNumber() {
    return this.x.xantira_drawn_number();
  }
  largestSeed() {
    return this.x.xantira_largest_seed();
  }
  firstTableChoice() {
    this.x.xantira_first_table_choice();
    return this.json();
  }
  guideFind(query) {
    this.x.xantira_guide_find(...this.put8(query));
    return this.json();
  }
  guideDetails(id) {
    return this.x.xantira_guide_details(...this.put8(id)) ? this.json() : null;
  }
  // directions: "read", "write" or "both".
  practiceStart(systems, range, directions, seed) {
    const bits = { read: 1, write: 2, both: 3 }[directions] ?? 0;
    const [bytes] = this.put8(systems.join(","));
    return this.x.xantira_practice_start(bytes, range, bits, seed >>> 0) ? this.json() : null;
  }
  practiceAnswer(text) {
    this.x.xantira_practice_answer(...this.put8(text));
    return this.json();
  }
  practiceNext() {
    this.x.xantira_practice_next();
    return this.json();
  }
  practiceLoad(text) {
    return this.x.xantira_practice_load(...this.put8(text)) === 1;
  }
  practiceProgress() {
    this.x.xantira_practice_progress();
    return this.output();
  }
  practiceReset() {
    this.x.xantira_practice_reset();
  }
}
