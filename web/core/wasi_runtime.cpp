// SPDX-License-Identifier: GPL-3.0-or-later
// What Debian's C++ runtime for wasm32 leaves out. The core's thread_local
// tables register their destructors here; the page's module has one thread
// and is never torn down, so there is nothing to run them for.
extern "C" int __cxa_thread_atexit(void (*)(void *), void *, void *)
{
    return 0;
}
