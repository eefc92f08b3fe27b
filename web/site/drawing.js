// SPDX-License-Identifier: GPL-3.0-or-later
// Draws what a row shows: a text row's codes in its numeral font, a picture
// row's images where the core placed them.

// The numeral fonts also carry each code below U+1900 at U+E000 + code
// (web/tools/make_web_fonts.py): drawn from there, no code is taken for a
// control or a soft hyphen that the browser would not draw.
const ownFamilies = new Set(["Selko08", "Selko08b", "Selko08c", "Selko08d"]);

export function glyphString(family, codes) {
  const mapped = ownFamilies.has(family);
  let text = "";
  for (const code of codes) text += String.fromCharCode(mapped && code < 0x1900 ? 0xe000 + code : code);
  return text;
}

// A text row's font, its signs centred on the row's height; the Roman label hangs from the top.
export function fontOf(row) {
  const family = ownFamilies.has(row.family) ? `"${row.family}"` : 'Verdana, "DejaVu Sans", sans-serif';
  const lineHeight = row.kind === "label" ? "normal" : "38px";
  return `${row.bold ? "bold " : ""}${row.height}px/${lineHeight} ${family}`;
}

export function drawCodes(element, row, codes) {
  const text = glyphString(row.family, codes);
  if (element.textContent !== text) element.textContent = text;
}

// images: [name, x, y] in strip coordinates, the strip at offset in the box; null draws nothing.
export function drawImages(element, images, offset) {
  const key = JSON.stringify(images);
  if (element.dataset.drawn === key) return;
  element.dataset.drawn = key;
  element.replaceChildren();
  for (const [name, x, y] of images ?? []) {
    const image = document.createElement("img");
    image.src = `images/${name}.gif`;
    image.srcset = `images/2x/${name}.gif 2x`;
    image.alt = "";
    image.style.left = `${offset[0] + x}px`;
    image.style.top = `${offset[1] + y}px`;
    element.append(image);
  }
}

// One numeral alone, as the guide, the practice and a printed table show it:
// a text row's codes in its font, a picture row's images, wide enough for them.
export function drawSign(face, row, codes, images) {
  face.className = `sign ${row.kind === "picture" ? "picture" : ""}`;
  if (row.kind === "picture") {
    drawImages(face, images, [0, 0]);
    face.style.width = `${Math.max(40, ...(images ?? []).map(([, x]) => x + 40))}px`;
  } else {
    face.style.font = fontOf(row);
    drawCodes(face, row, codes);
  }
}
