// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the page is compared on: where the rows change their form
// (each place's first and last digits, the bounds, the round numbers), then
// a seeded sample of the rest; and the raw texts the box takes as typed.

export function edgeNumbers() {
  const edges = new Set([0, 1, 2, 9, 10, 11, 19, 20, 21, 59, 60, 61, 99, 100, 101, 359, 360, 361, 3599, 3600, 3601]);
  for (const place of [1, 10, 100, 1000, 10000])
    for (let digit = 1; digit <= 9; digit++) for (const near of [-1, 0, 1]) edges.add(digit * place + near);
  for (const n of [7199, 7200, 7201, 14400, 15000, 39999, 40000, 49999, 50000, 69999, 70000, 79998, 79999])
    edges.add(n);
  return [...edges].filter((n) => n >= 0 && n <= 79999).sort((a, b) => a - b);
}

// A small linear congruential generator: the same sample on every run.
export function sampledNumbers(count, seed = 20240101) {
  let state = seed >>> 0;
  const numbers = [];
  for (let i = 0; i < count; i++) {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    numbers.push(state % 80000);
  }
  return numbers;
}

export const rawTexts = [
  "+12", "-0", " 5", "$1F", "0x1F", "00012", "0000005", "12a", "5 ", "  ", "-", "",
  "80000", "-1", "1234567", "99999999999", "2147483647", "-2147483648", "٣", "XII",
];
