// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's storage, or null where it is refused (a private window,
// cookies blocked): the page then keeps its choices only while it is open.
export function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}
