# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader meets it, read over the accessibility bus.

Started by run_check.sh under a virtual display and a session bus: turns the
screen reader on as one does, starts the program, types into its box with
the keyboard and checks what the bus says: a table of every row (role, name,
text, order) for three numbers against the program's own --print (a row's name
is its caption with its number and spoken form, its text the reading), the box, the
focus, the frame, the tabs and buttons, the announcements of the message
lines, and Qt's own texts in Russian. Exits 77 where the bus cannot start.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM = sys.argv[1]
TITLE = "Ксантира других культур"
RANGE_MESSAGE = "Число должно быть больше 0 и меньше 80000"
NUMBERS = (0, 1984, 79999)
# Rows known beforehand, by their place in the window: the first two rows of
# the first sheet, a caption drawn with a Latin letter, and a row whose
# reading is not written with the window's own fonts.
KNOWN_ROWS = {
    1984: {0: ("list item", "Древнегреческий", "ΧΗΗΗΗΗΗΗΗΗ𐅄ΔΔΔΙΙΙΙ — число 1984"),
           1: ("list item", "Египетский", "𓆼𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓏺𓏺𓏺𓏺 — число 1984"),
           3: ("list item", "Арабский", "١٩٨٤ — число 1984")},
    0: {3: ("list item", "Арабский", "٠ — число 0"), 0: ("list item", "Древнегреческий", "нет записи — число 0")},
}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)
    return condition


def skip(why):
    print("SKIP:", why)
    sys.exit(77)


def turn_screen_reader_on():
    """What a screen reader does when it starts: applications then expose their windows."""
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as error:
        skip("the accessibility bus does not start: " + error.message)


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        pump(0.1)
    return condition()


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def states(node):
    return node.getState()


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def find(root, role, name=None):
    return [n for n in walk(root) if n.getRoleName() == role and (name is None or n.name == name)]


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_number(box, number):
    key("ctrl+a")
    subprocess.run(["xdotool", "type", str(number)], check=True)
    return wait_for(lambda: box.queryValue().currentValue == number and text_of(box) == str(number))


def expected_rows(number):
    """Caption and reading of every row in the order the window shows them, as the program prints them."""
    lines = subprocess.run([PROGRAM, "--lang", "ru", "--print", str(number)], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    rows = []
    for line in lines:
        caption, reading = line.split("\t")
        rows.append(("list item", caption, "%s — число %d" % (reading or "нет записи", number)))
    return rows


def same_row(got, wanted, number):
    """A row on the bus is the row printed: its role, its name the caption with the number and the spoken form
    after it, its text the reading with the number."""
    (role, name, text), (wanted_role, caption, wanted_text) = got, wanted
    return role == wanted_role and name.startswith("%s. число %d. " % (caption, number)) and text == wanted_text


def sheet_rows(frame, sheet):
    """The rows of a sheet in tree order: the objects with a name and a text below the sheet."""
    page = find(frame, "filler", "Ксантира %d" % sheet)[0]
    parts = [n for n in walk(page) if n is not page and n.getRoleName() != "filler"]
    check(all(text_of(n) is not None for n in parts), "sheet %d: a row is one object, its caption no other" % sheet)
    return [(n.getRoleName(), n.name, text_of(n)) for n in parts]


def bring_sheet(frame, sheet):
    key("alt+%d" % sheet)
    tab = find(frame, "page tab", "Ксантира %d" % sheet)[0]
    return wait_for(lambda: states(tab).contains(pyatspi.STATE_SELECTED) and sheet_rows(frame, sheet))


def check_rows(frame, box, number):
    check(type_number(box, number), "the box takes %d from the keyboard" % number)
    bring_sheet(frame, 2)
    second = sheet_rows(frame, 2)
    bring_sheet(frame, 1)
    shown = sheet_rows(frame, 1) + second
    expected = expected_rows(number)
    check(len(shown) == len(expected), "%d: %d rows on the bus, %d in the window" % (number, len(shown), len(expected)))
    for place, (got, wanted) in enumerate(zip(shown, expected)):
        check(same_row(got, wanted, number), "%d: row %d is %r, not %r" % (number, place + 1, got, wanted))
    for place, known in KNOWN_ROWS.get(number, {}).items():
        check(place < len(shown) and same_row(shown[place], known, number),
              "%d: row %d is %r" % (number, place + 1, known))


def check_box_and_focus(app, frame, box):
    check(box.name == "Число", "the box is named after its label")
    value = box.queryValue()
    check((value.minimumValue, value.maximumValue, value.minimumIncrement) == (0, 79999, 1),
          "the box's range is 0..79999 by 1")
    check(states(box).contains(pyatspi.STATE_EDITABLE), "the box is editable")
    focused = [n for n in walk(app) if states(n).contains(pyatspi.STATE_FOCUSED)]
    check(focused == [box], "the box alone has the focus: %r" % [(n.getRoleName(), n.name) for n in focused])
    tabs = find(frame, "page tab")
    check([t.name for t in tabs] == ["Ксантира 1", "Ксантира 2"], "the sheets' tabs are named")
    check([states(t).contains(pyatspi.STATE_SELECTED) for t in tabs] == [True, False], "the first tab is selected")
    for name in ("Увеличить число на 1", "Уменьшить число на 1", "Справочник", "Упражнения"):
        check(len(find(frame, "push button", name)) == 1, "the button %s" % name)


class Announcements:
    """The notifications that start showing, with the text they then hold."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_showing(self, event):
        if event.detail1 and event.source.getRoleName() == "notification":
            labels = [text_of(n) for n in walk(event.source) if n.getRoleName() == "label"]
            self.heard.append((event.source.name, labels))

    def wait(self, wanted):
        return wait_for(lambda: [h for h in self.heard if wanted(h[0]) and h[1] == [h[0]]], 10)


def check_announcements(box):
    announcements = Announcements()
    pump(0.5)
    type_number(box, 1984)
    key("ctrl+a", "ctrl+c")
    type_number(box, 7)
    key("ctrl+shift+v")
    check(announcements.wait(lambda text: text.startswith("Прочитано: ")),
          "reading the clipboard is announced: %r" % announcements.heard)
    check(wait_for(lambda: box.queryValue().currentValue == 1984), "the number read is in the box")
    key("ctrl+a")
    subprocess.run(["xdotool", "type", "80000"], check=True)
    check(announcements.wait(lambda text: text == RANGE_MESSAGE),
          "the range message is announced: %r" % announcements.heard)


def check_box_menu_in_russian():
    # A popup menu is no child of the application: a screen reader meets it
    # by the focus moving into it.
    focused = []
    pyatspi.Registry.registerEventListener(
        lambda event: event.detail1 and focused.append(event.source), "object:state-changed:focused")
    key("Menu")  # the box's context menu, opened from the keyboard
    pump(0.5)
    key("Down")
    item = wait_for(lambda: next((n for n in focused if n.getRoleName() == "menu item"), None))
    items = [n.name.split("\t")[0] for n in item.parent] if item else []  # without the shortcut
    check("Копировать" in items and "Вставить" in items, "the box's menu is in Russian: %r" % items)
    key("Escape")


def main():
    turn_screen_reader_on()
    program = subprocess.Popen([PROGRAM, "--lang", "ru"], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and
                                     a.name == os.path.basename(PROGRAM)), None), 30)
        if not check(app is not None, "the program is on the accessibility bus (it ended with %r)" % program.poll()):
            return 1
        frames = wait_for(lambda: find(app, "frame", TITLE))
        check(len(frames) == 1, "the window is a frame named by its title")
        frame = frames[0]
        window = subprocess.run(["xdotool", "search", "--sync", "--name", TITLE], check=True, capture_output=True,
                                text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        box = wait_for(lambda: [b for b in find(frame, "spin button") if states(b).contains(pyatspi.STATE_FOCUSED)])
        check(len(box) == 1, "the box is a spin button and has the focus")
        box = box[0]
        check_box_and_focus(app, frame, box)
        for number in NUMBERS:
            check_rows(frame, box, number)
        check_announcements(box)
        check_box_menu_in_russian()
    finally:
        program.terminate()
        program.wait(10)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
