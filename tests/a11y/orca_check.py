# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as Orca speaks it, driven by the keyboard alone.

Started by run_orca.sh on a session bus. Starts a virtual display, a window
manager, Orca with its debug log (whose "SPEECH OUTPUT" lines are what it
said) speaking through speech-dispatcher and espeak-ng into libao's silent
driver, then the program, and presses keys as a blind learner would: for
three numbers Tab into the rows and walk every row of both sheets, checking
that each row is said with its caption, its number and a spoken form that
espeak-ng turns into phonemes, made of the language's letters, digits and
punctuation only; the sheet switch, a row copied, its menu, the flat review
of a line and a numeral read back from the clipboard; the practice, a
question and a wrong and a right answer, each verdict said; the guide's
search. Then the same rows under --lang en, in a program started after the
first has ended.
Exits 77 where the accessibility bus cannot start.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The bus and the skip are the accessibility check's own.
from check_window import skip, turn_screen_reader_on  # noqa: E402

PROGRAM = sys.argv[1]
NUMBERS = (0, 1984, 79999)
ENGLISH_NUMBERS = (1984, 79999)
SAYABLE = {"ru": re.compile(r"^[а-яёА-ЯЁ0-9 ,.]+$"), "en": re.compile(r"^[a-zA-Z0-9 ,.]+$")}
# Roman numerals are said by their letters in either language.
ROMAN = re.compile(r"^[а-яёА-ЯЁa-zA-Z0-9 ,.]+$")
NUMBER_WORD = {"ru": "число", "en": "number"}
# The first sheet: the full-width row and two columns of 14.
FIRST_SHEET_ROWS = 29
failures = []
# Orca as it is, but writing its debug log a line at a time (it never flushes
# the log, whose last lines would wait in its buffer while Orca is idle), and
# blind to the other Orcas of this user (it looks for them by name and would
# end, or end them), which speak on other buses.
LINE_BUFFERED_ORCA = """
import builtins, runpy, subprocess, sys
plain_open = builtins.open
log = sys.argv[sys.argv.index("--debug-file") + 1]
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
plain_popen = subprocess.Popen
def no_other_orcas(command, *args, **kwargs):
    if isinstance(command, str) and command.startswith("pgrep "):
        command = "true"
    return plain_popen(command, *args, **kwargs)
subprocess.Popen = no_other_orcas
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


class Speech:
    """What Orca said, read from its debug log in the order it said it."""

    LINE = re.compile(r"SPEECH OUTPUT: '(.*)' ?[\[{]")  # a space before the voice where a key is echoed

    def __init__(self, log):
        self.log = log
        self.taken = 0  # lines already taken by the checks
        self.said = []
        self.read = 0  # bytes of the log read; it grows by megabytes
        self.rest = b""

    def lines(self):
        if os.path.exists(self.log):
            with open(self.log, "rb") as log:
                log.seek(self.read)
                chunk = self.rest + log.read()
            self.read += len(chunk) - len(self.rest)
            *whole, self.rest = chunk.split(b"\n")
            for line in whole:
                if b"SPEECH OUTPUT" in line:
                    found = self.LINE.search(line.decode("utf-8", errors="replace"))
                    if found:
                        self.said.append(found.group(1))
        return self.said

    def skip_all(self):
        """What was said so far is of no more interest."""
        self.taken = len(self.lines())

    def take(self, wanted, seconds=15.0):
        """The lines said since the last taken, up to the first that holds what is wanted, which are then
        taken; None when no such line comes in time."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            lines = self.lines()
            for index in range(self.taken, len(lines)):
                if wanted(lines[index]):
                    said = lines[self.taken:index + 1]
                    self.taken = index + 1
                    return said
            time.sleep(0.05)
        return None

    def since(self, start):
        return self.lines()[start:]


def key(*keys):
    # Qt hands every key to the screen reader and waits for its answer: keys
    # pressed while it still thinks about the last one come out of order.
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "150", *keys], check=True)


def start_display(work):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = os.read(read, 16).decode().strip()
    os.close(read)
    if not number:
        skip("no virtual display starts here")
    os.environ["DISPLAY"] = ":" + number
    openbox = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return [openbox, xvfb]


def quiet_speech(work):
    """speech-dispatcher with espeak-ng, its sound into libao's null driver."""
    home = os.path.join(work, "home")
    config = os.path.join(home, ".config")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    os.environ.update(HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime)
    with open(os.path.join(home, ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as speechd:
        speechd.write('AudioOutputMethod "libao"\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                      'DefaultModule espeak-ng\nDefaultLanguage "ru"\nTimeout 3\n')




def printed_rows(language, number):
    """The caption and the reading of every row in the order the window shows them, as the program prints them."""
    lines = subprocess.run([PROGRAM, "--lang", language, "--print", str(number)], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    return [tuple(line.split("\t")) for line in lines]


def expected_rows(language, number):
    return [caption for caption, _ in printed_rows(language, number)]


def sayable(language, caption, form):
    """The spoken form holds the language's letters, digits and punctuation only, and espeak-ng says it."""
    pattern = ROMAN if caption.startswith(("Римские", "Roman")) else SAYABLE[language]
    if not pattern.match(form):
        return False
    phonemes = subprocess.run(["espeak-ng", "-q", "-x", "-v", language, form], capture_output=True,
                              text=True).stdout
    return phonemes.strip() != ""


class Walk:
    def __init__(self, speech, language):
        self.speech = speech
        self.language = language
        self.quoted = []

    def row(self, press, caption, number):
        """Presses the keys and checks the row then said: caption, number, spoken form."""
        marker = "%s %d. " % (NUMBER_WORD[self.language], number)
        lines = None
        # A key pressed while Qt waits for the screen reader's answer to the last one is now and then lost
        # on the way: pressed again when nothing is said for a while.
        for _ in range(2 if press else 1):
            if press:
                key(*press)
            lines = self.speech.take(lambda line: marker in line, 5.0)
            if lines is not None:
                break
        if not check(lines is not None, "%d: %s is said after %r" % (number, caption, press)):
            return None
        said = " ".join(lines[-2:])
        self.quoted.append(said)
        form = said.split(marker, 1)[1].rstrip(".")
        check(sayable(self.language, caption, form), "%s: %r is said as words and digits" % (caption, form))
        return check(caption in said, "%s: the row is said with its caption: %r" % (caption, said))

    def sheets(self, rows, number):
        if not self.row(["Tab"], rows[0], number):
            return
        for caption in rows[1:FIRST_SHEET_ROWS]:
            if not self.row(["Down"], caption, number):
                return
        switched = self.speech.taken
        if not self.row(["ctrl+Tab"], rows[FIRST_SHEET_ROWS], number):
            return
        sheet = "%s 2" % ("Ксантира" if self.language == "ru" else "Xantira")
        check(wait_for(lambda: any(sheet in line for line in self.speech.since(switched))),
              "%d: the sheet brought to the front is announced: %r" % (number, self.speech.since(switched)))
        for caption in rows[FIRST_SHEET_ROWS + 1:]:
            if not self.row(["Down"], caption, number):
                return
        self.row(["ctrl+Tab"], rows[0], number)
        key("Escape")
        check(self.speech.take(lambda line: "spin button" in line) is not None, "Esc goes back to the box")


def wait_for(condition, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def type_number(speech, number):
    key("ctrl+a")
    subprocess.run(["xdotool", "type", str(number)], check=True)
    said = speech.take(lambda line: line.strip() == str(number))
    time.sleep(0.5)
    speech.skip_all()
    return said


def run_program(speech, language, numbers, started):
    """Starts the program in the language, walks its rows for the numbers and ends it, so that a program started
    next is the only window the screen reader follows."""
    speech.skip_all()
    program = subprocess.Popen([PROGRAM, "--lang", language], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    started.insert(0, program)
    try:
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                                 capture_output=True, text=True, timeout=30).stdout.split()
        if windows:
            subprocess.run(["xdotool", "windowactivate", windows[-1]], check=False)
        if not check(speech.take(lambda line: "spin button" in line, 30) is not None,
                     "the box is said when the window opens (%s)" % language):
            return []
        walk = Walk(speech, language)
        if language == "ru":
            check(type_number(speech, 1984), "1984 is said as it is typed")
            check_flat_review(speech, 1984)
        for number in numbers:
            check(type_number(speech, number), "%d is said as it is typed" % number)
            walk.sheets(expected_rows(language, number), number)
        if language == "ru":
            check_row_keys(speech, walk)
            check_practice(speech)
            check_guide(speech)
        return walk.quoted
    finally:
        program.terminate()
        program.wait(10)
        started.remove(program)


def review_lines(speech, number, count):
    """Orca's flat review from the box upwards: the first count lines that say a row, each as Orca said it."""
    marker = ". %s %d. " % (NUMBER_WORD["ru"], number)
    key("KP_Up")  # the review starts on the line of the focus, the box's
    speech.take(lambda line: True, 5.0)
    lines = []
    for _ in range(6):
        if len(lines) == count:
            break
        key("KP_Home")  # the line above
        said = speech.take(lambda line: True, 5.0)
        if said and marker in said[-1]:
            lines.append(said[-1])
    key("KP_Subtract")  # out of the review, which is made anew the next time
    speech.take(lambda line: True, 5.0)
    return lines


def check_review_line(line, captions, number):
    """Every row a reviewed line holds is said as its focus says it: caption, number, spoken form."""
    marker = ". %s %d. " % (NUMBER_WORD["ru"], number)
    starts = sorted((line.find(caption + marker), caption) for caption in captions if caption + marker in line)
    if not check(starts, "the reviewed line %r says rows of the sheet in front" % line):
        return
    for (start, caption), (end, _) in zip(starts, starts[1:] + [(len(line), None)]):
        form = line[start + len(caption + marker):end].strip()
        check(sayable("ru", caption, form.rstrip(".")), "%s: the review says %r as words and digits" % (caption, form))


def brailled(log, wanted, seconds=5.0):
    """Whether Orca showed a line holding wanted on the braille display."""
    def shown():
        with open(log, encoding="utf-8", errors="replace") as lines:
            return any("BRAILLE LINE:" in line and wanted in line for line in lines)
    return wait_for(shown, seconds)


def check_flat_review(speech, number):
    """The flat review of both sheets: Orca meets the second sheet hidden when it first reviews the first, and
    finds its rows after Ctrl+Tab brings it to the front. The review says the rows; the braille display shows a
    focused row's reading itself."""
    rows = printed_rows("ru", number)
    captions = [caption for caption, _ in rows]
    for sheet, shown in ((1, captions[:FIRST_SHEET_ROWS]), (2, captions[FIRST_SHEET_ROWS:])):
        if sheet == 2:
            key("ctrl+Tab")
            speech.take(lambda line: "Ксантира 2" in line, 5.0)
        lines = review_lines(speech, number, 2)
        check(len(lines) == 2, "sheet %d: the review finds two lines of rows: %r" % (sheet, lines))
        for line in lines:
            print("reviewed:", line)
            check_review_line(line, shown, number)
    key("ctrl+Tab")
    speech.take(lambda line: "Ксантира 1" in line, 5.0)
    key("Tab")
    caption, reading = rows[0]
    check(brailled(speech.log, "%s — %s %d" % (reading, NUMBER_WORD["ru"], number)),
          "%s: its reading is shown in braille" % caption)
    key("Escape")
    speech.take(lambda line: "spin button" in line)
    speech.skip_all()


def check_row_keys(speech, walk):
    """Copying a row, its menu, the flat review of its line and reading the copy back."""
    walk.row(["Tab"], "Древнегреческий", 79999)
    walk.row(["Down"], "Египетский", 79999)
    for press, wanted, what in ((["ctrl+c"], "Скопировано: Египетский", "a copy is announced"),
                                (["KP_Up"], "число 79999", "flat review finds the row's text on its line"),
                                (["Menu"], "Копировать", "the Menu key opens the row's menu"),
                                (["Escape", "shift+F10"], "Копировать", "Shift+F10 opens it too")):
        start = speech.taken
        key(*press)
        check(speech.take(lambda line: wanted in line) is not None, "%s: %r" % (what, speech.since(start)))
    key("Escape")
    time.sleep(0.5)
    key("Escape")
    type_number(speech, 7)
    key("ctrl+shift+v")
    check(speech.take(lambda line: "Прочитано: Египетский" in line) is not None,
          "the numeral read back is announced")


PRACTICE_QUESTION = "Какое это число? "


def said_value(form):
    """The number that an additive numeral's spoken form adds up to ("XX 20, V 5, I 1", "3 знака по 10, 5 знаков
    по 1"); None for a form of another kind."""
    total = 0
    for term in form.split(", "):
        counted = re.fullmatch(r"(\d+) знак\w* по (\d+)", term)
        plain = re.fullmatch(r"(?:[IVXLCDM]+ )?(\d+)", term)
        if counted:
            total += int(counted.group(1)) * int(counted.group(2))
        elif plain:
            total += int(plain.group(1))
        else:
            return None
    return total


def heard_question(speech):
    """The question announced, its numeral said by value: the number it adds up to, None when none is heard."""
    said = speech.take(lambda line: PRACTICE_QUESTION in line)
    if not check(said is not None, "a practice question is announced: %r" % speech.since(speech.taken)):
        return None
    print("said:", said[-1], flush=True)
    system, form = said[-1].removeprefix("notification ").split(". " + PRACTICE_QUESTION, 1)
    form = form.rstrip(".")
    check(sayable("ru", system, form), "%s: the numeral asked is said as words and digits: %r" % (system, form))
    value = said_value(form)
    check(value is not None, "the numeral asked adds up to a number: %r" % form)
    return value


def type_letters(speech, text):
    """Types a letter at a time, each once the screen reader has echoed the last; a letter lost on the way (see
    Walk.row), which it never echoes, is typed again. The lines said meanwhile stay to be taken."""
    start = speech.taken
    for letter in text:
        for _ in range(2):
            time.sleep(0.3)
            subprocess.run(["xdotool", "type", letter], check=True)
            if wait_for(lambda: letter in (line.strip() for line in speech.since(speech.taken))):
                break
        speech.taken = len(speech.lines())
    speech.taken = start


def answer(speech, text, wanted):
    """Types an answer, checks it with Enter and returns the verdict then said, None when none comes."""
    type_letters(speech, text)
    key("Return")
    verdict = speech.take(lambda line: wanted in line)
    if verdict is not None:
        print("said:", verdict[-1], flush=True)
        return verdict[-1]
    return None


def check_practice(speech):
    """The practice by ear: Ctrl+E opens it on a question said with its numeral by value (a newcomer's first
    session reads Roman and Egyptian numerals up to 50); a wrong answer and a right one are each judged aloud."""
    key("ctrl+e")
    value = heard_question(speech)
    if value is None:
        return
    wrong = answer(speech, str(value % 50 + 1), "Неверно")
    check(wrong is not None and ("Верный ответ: %d." % value) in wrong,
          "a wrong answer is said wrong, with the right one %d: %r" % (value, wrong))
    key("Return")
    value = heard_question(speech)
    if value is None:
        return
    check(answer(speech, str(value), "Верно!") is not None, "a right answer is said right: %r"
          % speech.since(speech.taken))
    key("Escape")
    check(speech.take(lambda line: "spin button" in line) is not None, "Esc closes the practice")


def check_guide(speech):
    """The guide's search by ear: F1 opens it, a frame named by its title, in its search; typing "иврит" says the
    Hebrew system found while the focus stays in the search; Down names it in a list counted as the one system
    shown; a guide opened again is in its search."""
    in_search = lambda line: line.startswith("Поиск системы")  # noqa: E731
    key("F1")
    opened = speech.take(in_search)
    check(opened is not None and any("Справочник по системам счисления frame" in line for line in opened),
          "F1 opens the guide, a frame named by its title, in its search: %r" % opened)
    type_letters(speech, "иврит")
    found = speech.take(lambda line: "Еврейские цифры" in line)
    if check(found is not None, "typing says the system found: %r" % speech.since(speech.taken)):
        print("said:", found[-1], flush=True)
        check("Найдено систем: 1" in found[-1], "one system is found: %r" % found[-1])
        check(not any("Системы счисления" in line for line in found), "the focus stays in the search: %r" % found)
    key("Down")
    named = speech.take(lambda line: line.startswith("иврит — Еврейские цифры"))
    count = re.search(r"(\d+) (item|элемент)", " ".join(named or []))
    if named is not None:
        print("said:", " ".join(named[-3:]), flush=True)
    check(count is not None and count.group(1) == "1",
          "Down names the system found, in a list of the one system shown: %r" % named)
    key("Escape")
    check(speech.take(lambda line: "spin button" in line) is not None, "Esc closes the guide")
    key("F1")
    check(speech.take(in_search) is not None, "a guide opened again is in its search")
    key("Escape")
    check(speech.take(lambda line: "spin button" in line) is not None, "Esc closes the guide again")


def quote(said, roman):
    """A few rows as they were said: the first three and the Roman numerals for 1984, the last two."""
    for_1984 = [line for line in said if " 1984. " in line]
    for line in for_1984[:3] + [line for line in for_1984 if roman in line][:1] + said[-2:]:
        print("said:", line, flush=True)


def main():
    work = tempfile.mkdtemp(prefix="xantira-orca-")
    started = []
    try:
        quiet_speech(work)
        started = start_display(work)
        turn_screen_reader_on()
        log = os.path.join(work, "orca.log")
        orca = subprocess.Popen(["/usr/bin/python3", "-c", LINE_BUFFERED_ORCA, shutil.which("orca"), "-u",
                                 os.path.join(work, "orca"), "--debug-file", log],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.insert(0, orca)
        speech = Speech(log)
        if not check(speech.take(lambda line: True, 30) is not None, "Orca starts and speaks"):
            return 1
        quote(run_program(speech, "ru", NUMBERS, started), "Римские")
        quote(run_program(speech, "en", ENGLISH_NUMBERS, started), "Roman")
    finally:
        for process in started:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        if failures:
            print("Orca's log is kept in", work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
