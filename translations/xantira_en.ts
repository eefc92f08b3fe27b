<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Ксантира других культур</source>
        <translation>Xantira of Other Cultures</translation>
    </message>
    <message>
        <source>Число от 0 до 79999, записанное в 58 системах счёта: исторических, живых, кодах и вымышленных.</source>
        <translation>A number from 0 to 79999 written in 58 numeral systems: historical, living, codes and invented.</translation>
    </message>
    <message>
        <source>При запуске в поле стоит сегодняшняя дата, посчитанная в днях от 30 декабря 1899 года: 1 января 2024 года — это 45292.</source>
        <translation>At start the box holds today&apos;s date counted in days since 30 December 1899: 1 January 2024 is 45292.</translation>
    </message>
    <message>
        <source>Свободная программа по лицензии GNU GPL версии 3 или любой более поздней.</source>
        <translation>Free software under the GNU GPL, version 3 or any later version.</translation>
    </message>
    <message>
        <source>Шрифты цифр сделаны из шрифтов Noto (SIL Open Font License 1.1) и собственных рисунков проекта; корейские слоги картинок — из шрифта Nanum Gothic (SIL Open Font License 1.1), знаки майя, ассирийские и иератические нарисованы проектом.</source>
        <translation>The numeral fonts are made from the Noto fonts (SIL Open Font License 1.1) and the project&apos;s own drawings; the Korean syllables of the pictures come from Nanum Gothic (SIL Open Font License 1.1), the Maya, Assyrian and hieratic signs are drawn by the project.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>ChoicePanel</name>
    <message>
        <source>Исторические</source>
        <translation>Historical</translation>
    </message>
    <message>
        <source>Живые цифры</source>
        <translation>Living digits</translation>
    </message>
    <message>
        <source>Коды</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Вымышленные</source>
        <translation>Invented</translation>
    </message>
    <message>
        <source>Что упражнять</source>
        <translation>What to practise</translation>
    </message>
    <message>
        <source>Системы</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>до %1</source>
        <translation>up to %1</translation>
    </message>
    <message>
        <source>Читать числа</source>
        <translation>Read numbers</translation>
    </message>
    <message>
        <source>Писать числа</source>
        <translation>Write numbers</translation>
    </message>
    <message>
        <source>Читать и писать</source>
        <translation>Read and write</translation>
    </message>
    <message>
        <source>&amp;Числа:</source>
        <translation>&amp;Numbers:</translation>
    </message>
    <message>
        <source>&amp;Направление:</source>
        <translation>&amp;Direction:</translation>
    </message>
    <message>
        <source>%1 вопросов</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>&amp;Серия:</source>
        <translation>&amp;Session:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>после %1 нужен текст числа</source>
        <translation>%1 needs the text of a number after it</translation>
    </message>
    <message>
        <source>после %1 нужен язык: ru или en</source>
        <translation>%1 needs a language after it: ru or en</translation>
    </message>
    <message>
        <source>параметр %1 указан дважды</source>
        <translation>option %1 given twice</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>лишний аргумент %1: текст числа пишут после --print или --read</source>
        <translation>stray argument %1: the text of a number goes after --print or --read</translation>
    </message>
    <message>
        <source>неизвестный язык %1: --lang берёт ru или en</source>
        <translation>unknown language %1: --lang takes ru or en</translation>
    </message>
    <message>
        <source>%1 — параметр окна, а %2 окна не открывает</source>
        <translation>%1 is an option of the window, and %2 opens no window</translation>
    </message>
    <message>
        <source>не удалось записать результат: %1</source>
        <translation>could not write the result: %1</translation>
    </message>
    <message>
        <source>%1: число должно быть от %2 до %3</source>
        <translation>%1: the number must be from %2 to %3</translation>
    </message>
    <message>
        <source>пустой текст: поле ввода с ним ничего не показывает</source>
        <translation>empty text: the input box shows nothing for it</translation>
    </message>
    <message>
        <source>%1 не число: поле ввода заменило бы его на 0</source>
        <translation>%1 is not a number: the input box would replace it with 0</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>в диапазоне %1 нет ни начала, ни конца</source>
        <translation>the range %1 has neither a start nor an end</translation>
    </message>
    <message>
        <source>в диапазоне %1 нет начала</source>
        <translation>the range %1 has no start</translation>
    </message>
    <message>
        <source>в диапазоне %1 нет конца</source>
        <translation>the range %1 has no end</translation>
    </message>
    <message>
        <source>начало диапазона больше его конца</source>
        <translation>the start of the range is greater than its end</translation>
    </message>
    <message>
        <source>Не удалось прочитать число</source>
        <translation>Could not read a number</translation>
    </message>
    <message>
        <source>окну нужен дисплей, а DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM не заданы; без дисплея окно открывается с QT_QPA_PLATFORM=offscreen или под xvfb-run, а --print и --read дисплея не требуют</source>
        <translation>the window needs a display, and none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM is set; without a display the window opens with QT_QPA_PLATFORM=offscreen or under xvfb-run, while --print and --read need no display</translation>
    </message>
    <message>
        <source>--read не сочетается с --print и --json</source>
        <translation>--read does not go with --print and --json</translation>
    </message>
    <message>
        <source>--json печатает только вместе с --print</source>
        <translation>--json prints only together with --print</translation>
    </message>
    <message>
        <source>Использование:
  xantira [ПАРАМЕТРЫ Qt]      открыть окно
  xantira --print ТЕКСТ       напечатать число ТЕКСТ во всех системах:
                              по строке «подпись&lt;TAB&gt;запись» на каждую строку окна
  xantira --print ОТ..ДО      напечатать каждое число диапазона, по строке на число:
                              число и записи через табуляцию, первая строка — подписи
  xantira --print ... --json  то же в JSON: один объект на число
  xantira --read ТЕКСТ        прочитать число, записанное в любой из систем:
                              по строке «число&lt;TAB&gt;система» на каждую систему,
                              которая его читает, ожидаемая первой
  xantira --export ОТ..ДО --rows ID,ID,… (--pdf|--svg|--png) ФАЙЛ [--worksheet[=write|read]]
          [--sample=N] [--shuffle[=НОМЕР]] [--sheet-per-system]
                              таблица чисел (ОТ..ДО или список через запятую) в системах
                              строк ID (id из --print --json, all — все) в файл PDF, SVG или PNG;
                              --worksheet — рабочий лист с ответами: write — записать числа
                              цифрами систем, read — прочитать записи; --sample=N — только
                              N чисел, взятых наугад; --shuffle — числа вперемешку, НОМЕР
                              (от 0 до 999999, без него случайный) повторяет тот же порядок,
                              ответы его называют; --sheet-per-system — рабочий лист на
                              каждую систему; дисплея не требует
  xantira --lang ru|en        язык программы на этот запуск, окна в том числе
  xantira --help              эта справка
  xantira --version           версия программы
ТЕКСТ --print читается так же, как в поле ввода: число от 0 до 79999, можно со знаком,
ведущими нулями или в шестнадцатеричном виде ($10, 0x10).
ПАРАМЕТРЫ Qt (-platform, -style, -display, -geometry, -reverse…) относятся только к окну.
Код выхода: 0 — всё напечатано, 1 — --read не прочитал число, результат или файл не удалось
записать или окну нет дисплея, 2 — неверный текст или аргументы.
</source>
        <translation>Usage:
  xantira [Qt OPTIONS]        open the window
  xantira --print TEXT        print the number TEXT in all the systems:
                              one line &quot;caption&lt;TAB&gt;reading&quot; for each row of the window
  xantira --print FROM..TO    print every number of the range, one line per number:
                              the number and the readings apart by tabs, captions first
  xantira --print ... --json  the same as JSON: one object per number
  xantira --read TEXT         read a number written in any of the systems:
                              one line &quot;number&lt;TAB&gt;system&quot; for each system
                              that reads it, the expected one first
  xantira --export FROM..TO --rows ID,ID,… (--pdf|--svg|--png) FILE [--worksheet[=write|read]]
          [--sample=N] [--shuffle[=SEED]] [--sheet-per-system]
                              a table of numbers (FROM..TO or a list with commas) in the systems of
                              the rows ID (ids as in --print --json, all for all) as PDF, SVG or PNG;
                              --worksheet: a worksheet with answers: write — write the numbers in
                              the systems&apos; digits, read — read the numerals; --sample=N: only
                              N numbers taken at random; --shuffle: the numbers in a random order,
                              a SEED (0 to 999999, drawn at random without one) makes the same
                              order again, and the answers name it; --sheet-per-system: a
                              worksheet for each system; needs no display
  xantira --lang ru|en        the program&apos;s language for this run, the window&apos;s too
  xantira --help              this help
  xantira --version           the program&apos;s version
The TEXT of --print is read as the input box reads it: a number from 0 to 79999, maybe
with a sign, leading zeros or in hexadecimal ($10, 0x10).
Qt OPTIONS (-platform, -style, -display, -geometry, -reverse…) are for the window only.
Exit status: 0 — all printed, 1 — --read read no number, the result or the file could not
be written or the window has no display, 2 — a wrong text or wrong arguments.
</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>Для этого числа у системы нет знаков: строка пуста.</source>
        <translation>The system has no signs for this number: the row is empty.</translation>
    </message>
    <message>
        <source>Ведущие нули строка показывает так, как они введены.</source>
        <translation>The row shows leading zeros as they were typed.</translation>
    </message>
    <message>
        <source>Строка переводит каждый введённый символ по отдельности, поэтому пробелы, знак, «$», «x» и шестнадцатеричные цифры выглядят как посторонние знаки, а не как число %1.</source>
        <translation>The row turns each character typed into a sign of its own, so spaces, a sign, “$”, “x” and hexadecimal digits look like stray signs rather than the number %1.</translation>
    </message>
    <message>
        <source>Строка кодирует только цифры введённого текста, остальные символы она пропускает, поэтому код не совпадает с числом %1.</source>
        <translation>The row codes only the digits of the text typed and skips the other characters, so the code does not match the number %1.</translation>
    </message>
    <message>
        <source>Строка читает введённые символы с конца, по разряду на символ, и всё, что не цифра, считает нулём, поэтому знаки не совпадают с числом %1.</source>
        <translation>The row reads the characters typed from the end, one place per character, and takes anything that is not a digit as zero, so the signs do not match the number %1.</translation>
    </message>
    <message>
        <source>%1 Обычная запись: %2</source>
        <translation>%1 The usual form: %2</translation>
    </message>
    <message>
        <source>Для этого числа у системы нет знаков.</source>
        <translation>The system has no signs for this number.</translation>
    </message>
    <message>
        <source>Так же строка пишет и %1.</source>
        <translation>The row writes %1 the same way.</translation>
    </message>
    <message>
        <source>Так обычно пишут число %1.</source>
        <translation>This is how %1 is usually written.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>нет строки «%1»: строки называют их id из вывода xantira --print 0 --json или all</source>
        <translation>no row “%1”: rows are named by their id from the output of xantira --print 0 --json, or all</translation>
    </message>
    <message>
        <source>строка «%1» указана дважды</source>
        <translation>row “%1” given twice</translation>
    </message>
    <message>
        <source>параметр %1 указан дважды</source>
        <translation>option %1 given twice</translation>
    </message>
    <message>
        <source>после %1 нужно значение</source>
        <translation>%1 needs a value after it</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» для --export</source>
        <translation>unknown option “%1” for --export</translation>
    </message>
    <message>
        <source>нужен ровно один из --pdf, --svg и --png с именем файла</source>
        <translation>exactly one of --pdf, --svg and --png is needed, with a file name</translation>
    </message>
    <message>
        <source>нужен --rows: какие системы войдут в таблицу</source>
        <translation>--rows is needed: which systems go into the table</translation>
    </message>
    <message>
        <source>--worksheet=%1: бывает write (запишите числа цифрами) или read (прочитайте числа)</source>
        <translation>--worksheet=%1: it is either write (write the numbers in digits) or read (read the numbers)</translation>
    </message>
    <message>
        <source>--sample=%1: сколько чисел взять наугад — число от 1 до %2</source>
        <translation>--sample=%1: how many numbers to take at random — a number from 1 to %2</translation>
    </message>
    <message>
        <source>--shuffle=%1: номер перемешивания — число от 0 до %2</source>
        <translation>--shuffle=%1: the seed of the shuffle — a number from 0 to %2</translation>
    </message>
    <message>
        <source>--sheet-per-system бывает только вместе с --worksheet</source>
        <translation>--sheet-per-system goes only with --worksheet</translation>
    </message>
    <message>
        <source>числа перемешаны, номер %1: --shuffle=%1 повторит их порядок
</source>
        <translation>numbers shuffled, number %1: --shuffle=%1 repeats their order
</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Таблица чисел</source>
        <translation>Table of numbers</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Числа</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>&amp;Подряд</source>
        <translation>&amp;Range</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>&amp;Список</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>например: 7, 12, 1984, 2000..2010</source>
        <translation>for example: 7, 12, 1984, 2000..2010</translation>
    </message>
    <message>
        <source>Системы</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Отметить все</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>&amp;Рабочий лист с ответами:</source>
        <translation>&amp;Worksheet with answers:</translation>
    </message>
    <message>
        <source>записать числа цифрами систем</source>
        <translation>write the numbers in the systems&apos; digits</translation>
    </message>
    <message>
        <source>прочитать записанные числа</source>
        <translation>read the written numbers</translation>
    </message>
    <message>
        <source>Отметьте хотя бы одну систему</source>
        <translation>Check at least one system</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>Таблица чисел.pdf</source>
        <translation>Table of numbers.pdf</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>С&amp;лучайные:</source>
        <translation>R&amp;andom:</translation>
    </message>
    <message>
        <source>чисел, взятых наугад из этих</source>
        <translation>numbers drawn at random from these</translation>
    </message>
    <message>
        <source>П&amp;еремешать, номер:</source>
        <translation>Sh&amp;uffle, number:</translation>
    </message>
    <message>
        <source>С тем же номером те же числа выйдут в том же порядке; ответы его называют</source>
        <translation>The same number gives the same numbers in the same order; the answers name it</translation>
    </message>
    <message>
        <source>по листу на &amp;каждую систему</source>
        <translation>a sheet for &amp;each system</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
</context>
<context>
    <name>ExportOutput</name>
    <message>
        <source>не удалось открыть «%1» для записи: %2</source>
        <translation>could not open “%1” for writing: %2</translation>
    </message>
    <message>
        <source>не удалось нарисовать «%1»</source>
        <translation>could not draw “%1”</translation>
    </message>
    <message>
        <source>не удалось записать «%1»: %2</source>
        <translation>could not write “%1”: %2</translation>
    </message>
    <message>
        <source>Ксантира других культур</source>
        <translation>Xantira of Other Cultures</translation>
    </message>
    <message>
        <source>«%1» — не обычный файл: выгрузка пишет только в файлы</source>
        <translation>“%1” is not a regular file: exports are written to files only</translation>
    </message>
</context>
<context>
    <name>ExportPrintDialog</name>
    <message>
        <source>Не удалось напечатать: принтер не принимает страницы</source>
        <translation>Could not print: the printer does not take the pages</translation>
    </message>
    <message>
        <source>Не удалось напечатать: модуль печати программы не найден</source>
        <translation>Could not print: the program’s printing module was not found</translation>
    </message>
</context>
<context>
    <name>ExportWarning</name>
    <message>
        <source>Ксантира других культур</source>
        <translation>Xantira of Other Cultures</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Справочник по системам счисления</source>
        <translation>Guide to numeral systems</translation>
    </message>
</context>
<context>
    <name>InputBar</name>
    <message>
        <source>Число</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Справочник</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Упражнения</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Число от 0 до 79999. При запуске здесь сегодняшняя дата, посчитанная в днях от 30 декабря 1899 года</source>
        <translation>A number from 0 to 79999. At start it is today&apos;s date, counted in days since 30 December 1899</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>«%1» — не число, поле стало 0; Ctrl+Z вернёт</source>
        <translation>“%1” is not a number, the box became 0; Ctrl+Z brings it back</translation>
    </message>
</context>
<context>
    <name>InputRules</name>
    <message>
        <source>Число должно быть больше 0 и меньше %1</source>
        <translation>The number must be greater than 0 and less than %1</translation>
    </message>
    <message>
        <source>Текст длиннее %1 знаков не помещается в поле ввода</source>
        <translation>A text longer than %1 characters does not fit the input box</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Язык программы:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы</source>
        <translation>The language changes at the program&apos;s next start</translation>
    </message>
    <message>
        <source>Выбор не сохранён: файл настроек %1 не записывается</source>
        <translation>The choice is not saved: the settings file %1 cannot be written</translation>
    </message>
</context>
<context>
    <name>NumberList</name>
    <message>
        <source>в «%1» не хватает числа</source>
        <translation>“%1” lacks a number</translation>
    </message>
    <message>
        <source>«%1»: число должно быть от %2 до %3</source>
        <translation>“%1”: the number must be from %2 to %3</translation>
    </message>
    <message>
        <source>«%1» не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>в диапазоне «%1» начало больше конца</source>
        <translation>in the range “%1” the start is greater than the end</translation>
    </message>
    <message>
        <source>в списке больше %1 чисел</source>
        <translation>the list has more than %1 numbers</translation>
    </message>
</context>
<context>
    <name>NumeralSheets</name>
    <message>
        <source>Ксантира %1</source>
        <translation>Xantira %1</translation>
    </message>
</context>
<context>
    <name>PracticeRule</name>
    <message>
        <source>Значения знаков складываются, а меньший знак перед бо́льшим вычитается: IV = 5 − 1 = 4, XC = 100 − 10 = 90; один знак стоит подряд не больше трёх раз.</source>
        <translation>The signs&apos; values are added, but a smaller sign before a larger one is subtracted: IV = 5 − 1 = 4, XC = 100 − 10 = 90; no sign stands more than three times in a row.</translation>
    </message>
    <message>
        <source>Позиционная запись: у каждой цифры от 0 до 9 свой знак, и он значит единицы, десятки, сотни… по своему месту, считая справа; пустой разряд пишется нулём.</source>
        <translation>Place value: each digit from 0 to 9 has its sign, which counts units, tens, hundreds… by its place, counted from the right; an empty place is written as zero.</translation>
    </message>
    <message>
        <source>Позиционная запись по основанию %1: знак на каждом месте значит цифру от 0 до %2, умноженную на 1, %1, %1 × %1… по месту, считая справа.</source>
        <translation>Place value in base %1: the sign in each place is a digit from 0 to %2, times 1, %1, %1 × %1… by its place, counted from the right.</translation>
    </message>
    <message>
        <source>Счёт по двадцати: разряды значат 7200, 360, 20 и 1, от старшего к младшему, и в каждом стоит знак числа от 0 до 19.</source>
        <translation>Counting by twenties: the places stand for 7200, 360, 20 and 1, the highest first, each with a sign for a number from 0 to 19.</translation>
    </message>
    <message>
        <source>Шестидесятеричная запись: разряды значат 3600, 60 и 1; внутри разряда знаки десятков и единиц складываются.</source>
        <translation>Base sixty: the places stand for 3600, 60 and 1; within a place the signs of tens and units are added.</translation>
    </message>
    <message>
        <source>Запись по разрядам, от старшего к младшему: у тысяч, сотен, десятков и единиц свои знаки, и их значения складываются; пустой разряд пропускается.</source>
        <translation>Place by place, the highest first: thousands, hundreds, tens and units have signs of their own, and their values are added; an empty place is left out.</translation>
    </message>
    <message>
        <source>Разряды идут от младшего к старшему: сначала единицы и десятки, потом сотни и дальше; значения складываются.</source>
        <translation>The places go from the lowest up: units and tens first, then hundreds and on; the values are added.</translation>
    </message>
</context>
<context>
    <name>PracticeStore</name>
    <message>
        <source>Файл успехов %1 не открывается: %2</source>
        <translation>The progress file %1 does not open: %2</translation>
    </message>
    <message>
        <source>Файл успехов не читается и отложен как %1; упражнения начаты заново</source>
        <translation>The progress file cannot be read and is set aside as %1; the practice starts afresh</translation>
    </message>
    <message>
        <source>Файл успехов %1 не читается; упражнения начаты заново</source>
        <translation>The progress file %1 cannot be read; the practice starts afresh</translation>
    </message>
    <message>
        <source>Успехи не сохранены в %1: %2</source>
        <translation>The progress was not saved to %1: %2</translation>
    </message>
    <message>
        <source>Успехи не читаются и не сохраняются: %1 — не обычный файл</source>
        <translation>Progress is neither read nor saved: %1 is not a regular file</translation>
    </message>
    <message>
        <source>файл занят другой копией программы</source>
        <translation>the file is held by another copy of the program</translation>
    </message>
    <message>
        <source>нельзя писать в эту папку</source>
        <translation>this folder cannot be written to</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Упражнения</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Успехи</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Успехи по системам</source>
        <translation>Progress by system</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Направление</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Ящик</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Неверно</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Ящики от 1 до %1: верный ответ поднимает систему на ящик выше, неверный возвращает в первый; из нижних ящиков вопросы приходят чаще.</source>
        <translation>Boxes 1 to %1: a right answer moves the system up one box, a wrong one sends it back to the first; questions come more often from the lower boxes.</translation>
    </message>
    <message>
        <source>&amp;Сбросить успехи</source>
        <translation>&amp;Reset progress</translation>
    </message>
    <message>
        <source>чтение</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>запись</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>Сбросить успехи</source>
        <translation>Reset progress</translation>
    </message>
    <message>
        <source>Забыть все ответы и вернуть все системы в первый ящик?</source>
        <translation>Forget all the answers and put every system back into the first box?</translation>
    </message>
    <message>
        <source>Упражнять дальше: %1, %2 — ящик %3 из %4</source>
        <translation>Practise next: %1, %2 — box %3 of %4</translation>
    </message>
    <message>
        <source>Ответьте на первые вопросы, и здесь появится совет, что упражнять дальше.</source>
        <translation>Answer the first questions, and here you will see what to practise next.</translation>
    </message>
</context>
<context>
    <name>QuestionPage</name>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Не выбрано ни одной системы</source>
        <translation>No system chosen</translation>
    </message>
    <message>
        <source>Отметьте системы слева, по видам или по одной.</source>
        <translation>Check systems on the left, by kind or one by one.</translation>
    </message>
    <message>
        <source>Какое это число?</source>
        <translation>What number is this?</translation>
    </message>
    <message>
        <source>Число цифрами</source>
        <translation>The number in digits</translation>
    </message>
    <message>
        <source>Запишите число %1</source>
        <translation>Write the number %1</translation>
    </message>
    <message>
        <source>Запись в этой системе: с клавиатуры или кнопками знаков</source>
        <translation>The numeral in this system: from the keyboard or with the sign buttons</translation>
    </message>
    <message>
        <source>Enter — проверить ответ</source>
        <translation>Enter — check the answer</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Неверно</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Ваш ответ: %1</source>
        <translation>Your answer: %1</translation>
    </message>
    <message>
        <source>Верный ответ: %1</source>
        <translation>The right answer: %1</translation>
    </message>
    <message>
        <source>Обычная запись: %1</source>
        <translation>The usual form: %1</translation>
    </message>
    <message>
        <source>Enter — следующий вопрос</source>
        <translation>Enter — next question</translation>
    </message>
    <message>
        <source>Знаки системы</source>
        <translation>Signs of the system</translation>
    </message>
    <message>
        <source>пробел</source>
        <translation>space</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Правило: %1</source>
        <translation>Rule: %1</translation>
    </message>
    <message>
        <source>Сначала напишите ответ</source>
        <translation>Write an answer first</translation>
    </message>
    <message>
        <source>Серия окончена</source>
        <translation>Session over</translation>
    </message>
    <message>
        <source>Верных ответов: %1 из %2</source>
        <translation>Right answers: %1 of %2</translation>
    </message>
    <message>
        <source>%1 — ошибок: %2</source>
        <translation>%1 — mistakes: %2</translation>
    </message>
    <message>
        <source>Все ответы верны!</source>
        <translation>Every answer right!</translation>
    </message>
    <message>
        <source>Стоит повторить:</source>
        <translation>Worth another look:</translation>
    </message>
    <message>
        <source>Новая серия</source>
        <translation>New session</translation>
    </message>
    <message>
        <source>Enter — новая серия</source>
        <translation>Enter — new session</translation>
    </message>
    <message>
        <source>%1 — это %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>RangeTable</name>
    <message>
        <source>Число</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>таблица из %1 чисел и %2 систем — это %3 клеток, а в %4 помещается не больше %5</source>
        <translation>a table of %1 numbers and %2 systems has %3 cells, and a %4 holds no more than %5</translation>
    </message>
    <message>
        <source>Число %1</source>
        <translation>Number %1</translation>
    </message>
    <message>
        <source>Числа от %1 до %2</source>
        <translation>Numbers from %1 to %2</translation>
    </message>
    <message>
        <source>Числа %1</source>
        <translation>Numbers %1</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Запишите каждое число цифрами этих систем</source>
        <translation>Write each number in these systems&apos; digits</translation>
    </message>
    <message>
        <source>Прочитайте числа и запишите каждое обычными цифрами</source>
        <translation>Read the numbers and write each one in ordinary digits</translation>
    </message>
    <message>
        <source>часть %1 из %2</source>
        <translation>part %1 of %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Имя: ______________________    Дата: ____________</source>
        <translation>Name: ______________________    Date: ____________</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Ксантира других культур</source>
        <translation>Xantira of Other Cultures</translation>
    </message>
    <message>
        <source>эта таблица в %1 заняла бы около %2 МБ, а выгрузка берёт не больше %3 МБ: возьмите меньше чисел или систем</source>
        <translation>this table would take about %2 MB as %1, and an export takes at most %3 MB: choose fewer numbers or systems</translation>
    </message>
    <message>
        <source>Ответы (числа перемешаны, номер %1)</source>
        <translation>Answers (numbers shuffled, number %1)</translation>
    </message>
    <message>
        <source>%1: запишите числа цифрами этой системы</source>
        <translation>%1: write the numbers in this system&apos;s numerals</translation>
    </message>
    <message>
        <source>%1: запишите числа обычными цифрами</source>
        <translation>%1: write the numbers in ordinary digits</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ReadBack</name>
    <message>
        <source>Десятичные цифры</source>
        <translation>Decimal digits</translation>
    </message>
    <message>
        <source>Монгольские цифры</source>
        <translation>Mongolian digits</translation>
    </message>
    <message>
        <source>Полноширинные цифры</source>
        <translation>Fullwidth digits</translation>
    </message>
    <message>
        <source>календарный счёт</source>
        <translation>calendar count</translation>
    </message>
    <message>
        <source>простая двадцатеричная запись</source>
        <translation>plain base 20</translation>
    </message>
    <message>
        <source>знаки Юникода</source>
        <translation>Unicode signs</translation>
    </message>
    <message>
        <source>финансовая запись</source>
        <translation>financial form</translation>
    </message>
    <message>
        <source>цифра за цифрой</source>
        <translation>digit by digit</translation>
    </message>
    <message>
        <source>позиционная запись</source>
        <translation>positional form</translation>
    </message>
    <message>
        <source>Транскрипция</source>
        <translation>Transcription</translation>
    </message>
</context>
<context>
    <name>ReadResult</name>
    <message>
        <source>Не удалось прочитать число</source>
        <translation>Could not read a number</translation>
    </message>
    <message>
        <source>Прочитано: %1</source>
        <translation>Read as: %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source> (основание %1)</source>
        <translation> (base %1)</translation>
    </message>
    <message>
        <source> (иератические знаки)</source>
        <translation> (hieratic signs)</translation>
    </message>
</context>
<context>
    <name>RowAccessible</name>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1 — число %2</source>
        <translation>%1, number %2</translation>
    </message>
    <message>
        <source>нет записи</source>
        <translation>no reading</translation>
    </message>
    <message>
        <source>число %1. %2</source>
        <translation>number %1. %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>RowCaption</name>
    <message>
        <source>Корейский</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Иератический</source>
        <translation>Hieratic</translation>
    </message>
    <message>
        <source>Ассирийский</source>
        <translation>Assyrian</translation>
    </message>
    <message>
        <source>Римские цифры </source>
        <translation>Roman numerals </translation>
    </message>
    <message>
        <source>Амхарский</source>
        <translation>Amharic</translation>
    </message>
    <message>
        <source>Санскрит</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>Армянский</source>
        <translation>Armenian</translation>
    </message>
    <message>
        <source>Aрабский</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Бенгальский</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Хинди</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Число пальцев</source>
        <translation>Finger count</translation>
    </message>
    <message>
        <source>Нко</source>
        <translation>N&apos;Ko</translation>
    </message>
    <message>
        <source>Шрифт Брайля</source>
        <translation>Braille</translation>
    </message>
    <message>
        <source>Брахми</source>
        <translation>Brahmi</translation>
    </message>
    <message>
        <source>тибетский</source>
        <translation>Tibetan</translation>
    </message>
    <message>
        <source>Счётные палочки</source>
        <translation>Counting rods</translation>
    </message>
    <message>
        <source>Почтовый индекс</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Древнегреческий</source>
        <translation>Ancient Greek</translation>
    </message>
    <message>
        <source>Химьяритский</source>
        <translation>Himyaritic</translation>
    </message>
    <message>
        <source>Египетский</source>
        <translation>Egyptian</translation>
    </message>
    <message>
        <source>Чердак</source>
        <translation>Attic</translation>
    </message>
    <message>
        <source>Лаосский</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Фарси</source>
        <translation>Farsi</translation>
    </message>
    <message>
        <source>Кандзи</source>
        <translation>Kanji</translation>
    </message>
    <message>
        <source>Майя</source>
        <translation>Maya</translation>
    </message>
    <message>
        <source>Ионийский</source>
        <translation>Ionian</translation>
    </message>
    <message>
        <source>иврит</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Оксидилоги</source>
        <translation>Oksidilogi</translation>
    </message>
    <message>
        <source>Ат-сейкай</source>
        <translation>At-seikai</translation>
    </message>
    <message>
        <source>Кхмерский</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Нарн</source>
        <translation>Narn</translation>
    </message>
    <message>
        <source>Футурама</source>
        <translation>Futurama</translation>
    </message>
    <message>
        <source>Звездные врата</source>
        <translation>Stargate</translation>
    </message>
    <message>
        <source>Каннада</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Тамильский</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Тайский</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>цифры Gorwelion</source>
        <translation>Gorwelion digits</translation>
    </message>
    <message>
        <source>Клингон</source>
        <translation>Klingon</translation>
    </message>
    <message>
        <source>Османья</source>
        <translation>Osmanya</translation>
    </message>
    <message>
        <source>Танц. мужчины</source>
        <translation>Dancing men</translation>
    </message>
    <message>
        <source>Кайя</source>
        <translation>Kaya</translation>
    </message>
    <message>
        <source>Монг</source>
        <translation>Hmong</translation>
    </message>
    <message>
        <source>Космические кеи</source>
        <translation>Space keys</translation>
    </message>
    <message>
        <source>цифры Tentonese</source>
        <translation>Tentonese digits</translation>
    </message>
    <message>
        <source>цифры Zentlardy</source>
        <translation>Zentlardy digits</translation>
    </message>
    <message>
        <source>Д&apos;ни</source>
        <translation>D&apos;ni</translation>
    </message>
    <message>
        <source>Четыре линии</source>
        <translation>Four lines</translation>
    </message>
    <message>
        <source>Экклемон</source>
        <translation>Ekklemon</translation>
    </message>
    <message>
        <source>Бриллиант</source>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>цифры Quadnary</source>
        <translation>Quadnary digits</translation>
    </message>
    <message>
        <source>Двойной код</source>
        <translation>Binary code</translation>
    </message>
    <message>
        <source>Периф</source>
        <translation>Perif</translation>
    </message>
    <message>
        <source>Письмо майя</source>
        <translation>Maya script</translation>
    </message>
    <message>
        <source>Венгерские руны</source>
        <translation>Hungarian runes</translation>
    </message>
    <message>
        <source>Mаньчжурский</source>
        <translation>Manchu</translation>
    </message>
    <message>
        <source>Готика</source>
        <translation>Gothic</translation>
    </message>
    <message>
        <source>Сучжоу</source>
        <translation>Suzhou</translation>
    </message>
    <message>
        <source>Азбука Морзе</source>
        <translation>Morse code</translation>
    </message>
    <message>
        <source>Аттические</source>
        <translation>Attic</translation>
    </message>
    <message>
        <source>Пляшущие человечки</source>
        <translation>Dancing men</translation>
    </message>
    <message>
        <source>Кая-ли</source>
        <translation>Kayah Li</translation>
    </message>
    <message>
        <source>Двоичный код</source>
        <translation>Binary code</translation>
    </message>
    <message>
        <source>Готские</source>
        <translation>Gothic</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать обычную запись</source>
        <translation>Copy the usual form</translation>
    </message>
</context>
<context>
    <name>RowNote</name>
    <message>
        <source>Вымышленное письмо; научного источника нет.</source>
        <translation>An invented script; there is no scholarly source.</translation>
    </message>
    <message>
        <source>Корейские числительные (сино-корейский счёт)</source>
        <translation>Korean numerals (Sino-Korean count)</translation>
    </message>
    <message>
        <source>Сино-корейские числительные пришли в корейский язык из китайского и пишутся слогами хангыля: 일 … 구 для цифр, 십, 백, 천, 만 для разрядов. Цифра разряда стоит перед его словом, а единица перед 십, 백, 천 и обычно перед 만 не пишется: 만, а не 일만.</source>
        <translation>Sino-Korean numerals came into Korean from Chinese and are written in Hangul syllables: 일 … 구 for the digits, 십, 백, 천, 만 for the places. A place&apos;s digit stands before its word, and a one is not written before 십, 백, 천 and usually not before 만: 만, not 일만.</translation>
    </message>
    <message>
        <source>https://en.wikipedia.org/wiki/Korean_numerals</source>
        <translation>https://en.wikipedia.org/wiki/Korean_numerals</translation>
    </message>
    <message>
        <source>Египетские иератические цифры</source>
        <translation>Egyptian hieratic numerals</translation>
    </message>
    <message>
        <source>Иератика — скоропись египетских писцов; иератические числа известны с III тысячелетия до н. э. (папирусы из Абусира). Запись шифрованная: у каждой цифры каждого разряда свой знак, так что разряд пишется одним знаком, а десятки тысяч строка пишет цифрой при знаке 10 000; в Юникоде иератики нет, поэтому здесь транскрипция.</source>
        <translation>Hieratic is the cursive hand of Egyptian scribes; hieratic numbers are known from the 3rd millennium BC (the Abusir papyri). The notation is ciphered: every digit of every place has a sign of its own, so a place takes one sign, and the row writes tens of thousands as a digit with the sign of 10,000; Unicode has no hieratic, hence the transcription here.</translation>
    </message>
    <message>
        <source>G. Möller, Hieratische Paläographie (Leipzig, 1909–1912); S. Chrisomalis, Numerical Notation: A Comparative History (2010), глава о египетских системах</source>
        <translation>G. Möller, Hieratische Paläographie (Leipzig, 1909–1912); S. Chrisomalis, Numerical Notation: A Comparative History (2010), the chapter on Egyptian systems</translation>
    </message>
    <message>
        <source>Вавилонская (ассирийская) клинопись</source>
        <translation>Babylonian (Assyrian) cuneiform</translation>
    </message>
    <message>
        <source>O. Neugebauer, The Exact Sciences in Antiquity (2nd ed., 1957); S. Chrisomalis, Numerical Notation (2010), глава о месопотамских системах; https://www.unicode.org/charts/PDF/U12400.pdf</source>
        <translation>O. Neugebauer, The Exact Sciences in Antiquity (2nd ed., 1957); S. Chrisomalis, Numerical Notation (2010), the chapter on Mesopotamian systems; https://www.unicode.org/charts/PDF/U12400.pdf</translation>
    </message>
    <message>
        <source>Римские цифры</source>
        <translation>Roman numerals</translation>
    </message>
    <message>
        <source>Эфиопские (амхарские) цифры</source>
        <translation>Ethiopic (Amharic) numerals</translation>
    </message>
    <message>
        <source>Цифры эфиопского письма геэз, появившиеся около IV века по образцу греческих алфавитных цифр и поныне употребляемые в Эфиопии и Эритрее. Есть знаки единиц и десятков, сотни и тысячи пишутся множителем перед знаком ፻ (100), так что 5000 — ፶፻, «пятьдесят сотен», а десятки тысяч — множителем перед ፼ (10 000); нуля нет.</source>
        <translation>The numerals of the Ge&apos;ez script of Ethiopia, which appeared around the 4th century, modelled on the Greek alphabetic numerals, and are still used in Ethiopia and Eritrea. There are signs for units and tens; hundreds and thousands are written as a multiplier before the sign ፻ (100), so that 5000 is ፶፻, “fifty hundreds”, and tens of thousands as a multiplier before ፼ (10,000); there is no zero.</translation>
    </message>
    <message>
        <source>S. Chrisomalis, Numerical Notation (2010), раздел об эфиопских цифрах; The Unicode Standard, глава Ethiopic; https://www.unicode.org/charts/PDF/U1200.pdf</source>
        <translation>S. Chrisomalis, Numerical Notation (2010), the section on Ethiopic numerals; The Unicode Standard, chapter Ethiopic; https://www.unicode.org/charts/PDF/U1200.pdf</translation>
    </message>
    <message>
        <source>Санскрит: слоговая запись Арьябхаты</source>
        <translation>Sanskrit: the syllabic notation of Aryabhata</translation>
    </message>
    <message>
        <source>Арьябхата в «Арьябхатии» (499 год) записывал числа слогами: согласные क … म значат 1–25, य र ल व श ष स ह — 30, 40, …, 100, а гласная умножает значение на степень ста: अ — на 1, इ — на 100, उ — на 10 000. Сам он писал письмом своего времени, деванагари сложилось позже; строка берёт буквы деванагари и, как Арьябхата, ставит младшие разряды первыми.</source>
        <translation>In the Aryabhatiya (499) Aryabhata wrote numbers as syllables: the consonants क … म mean 1–25, य र ल व श ष स ह 30, 40, …, 100, and the vowel multiplies the value by a power of a hundred: अ by 1, इ by 100, उ by 10,000. He himself wrote in the script of his time, Devanagari took shape later; the row takes Devanagari letters and, like Aryabhata, puts the lower places first.</translation>
    </message>
    <message>
        <source>W. E. Clark (пер.), The Āryabhaṭīya of Āryabhaṭa (University of Chicago Press, 1930), Gītikāpāda, стих 2; G. Ifrah, The Universal History of Numbers (2000), глава об индийских записях чисел</source>
        <translation>W. E. Clark (trans.), The Āryabhaṭīya of Āryabhaṭa (University of Chicago Press, 1930), Gītikāpāda, verse 2; G. Ifrah, The Universal History of Numbers (2000), the chapter on Indian number notations</translation>
    </message>
    <message>
        <source>Армянские цифры</source>
        <translation>Armenian numerals</translation>
    </message>
    <message>
        <source>S. Chrisomalis, Numerical Notation (2010), раздел об армянских цифрах; The Unicode Standard, глава Armenian; https://en.wikipedia.org/wiki/Armenian_numerals</source>
        <translation>S. Chrisomalis, Numerical Notation (2010), the section on Armenian numerals; The Unicode Standard, chapter Armenian; https://en.wikipedia.org/wiki/Armenian_numerals</translation>
    </message>
    <message>
        <source>Восточноарабские цифры</source>
        <translation>Eastern Arabic numerals</translation>
    </message>
    <message>
        <source>Цифры индийского происхождения, пришедшие к арабам в VIII–IX веках; ими пишут в арабских странах Ближнего Востока. Запись десятичная позиционная, старший разряд слева, хотя текст идёт справа налево.</source>
        <translation>Digits of Indian origin that reached the Arabs in the 8th–9th centuries; they are written in the Arab countries of the Middle East. The notation is decimal place-value, the highest place on the left, although the text runs from right to left.</translation>
    </message>
    <message>
        <source>G. Ifrah, The Universal History of Numbers (2000), главы об индийских и арабских цифрах; The Unicode Standard, глава Arabic; https://www.unicode.org/charts/PDF/U0600.pdf</source>
        <translation>G. Ifrah, The Universal History of Numbers (2000), the chapters on Indian and Arabic numerals; The Unicode Standard, chapter Arabic; https://www.unicode.org/charts/PDF/U0600.pdf</translation>
    </message>
    <message>
        <source>Бенгальские цифры</source>
        <translation>Bengali digits</translation>
    </message>
    <message>
        <source>Десятичные цифры бенгальского письма (Бангладеш, индийская Западная Бенгалия), потомки цифр брахми.</source>
        <translation>The decimal digits of the Bengali script (Bangladesh, the Indian state of West Bengal), descendants of the Brahmi numerals.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Bengali; https://www.unicode.org/charts/PDF/U0980.pdf; R. Salomon, Indian Epigraphy (Oxford University Press, 1998)</source>
        <translation>The Unicode Standard, chapter Bengali; https://www.unicode.org/charts/PDF/U0980.pdf; R. Salomon, Indian Epigraphy (Oxford University Press, 1998)</translation>
    </message>
    <message>
        <source>Цифры деванагари</source>
        <translation>Devanagari digits</translation>
    </message>
    <message>
        <source>Цифры письма деванагари, которым пишут хинди, маратхи, непальский и санскрит; от индийских цифр ведут начало и арабские, и европейские «арабские» цифры.</source>
        <translation>The digits of the Devanagari script, in which Hindi, Marathi, Nepali and Sanskrit are written; both the Arabic digits and the European “Arabic” ones go back to the Indian digits.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Devanagari; https://www.unicode.org/charts/PDF/U0900.pdf; G. Ifrah, The Universal History of Numbers (2000)</source>
        <translation>The Unicode Standard, chapter Devanagari; https://www.unicode.org/charts/PDF/U0900.pdf; G. Ifrah, The Universal History of Numbers (2000)</translation>
    </message>
    <message>
        <source>Счёт на пальцах</source>
        <translation>Finger counting</translation>
    </message>
    <message>
        <source>Каждая цифра показана рукой с таким же числом поднятых пальцев. Это жест, а не письмо, поэтому здесь транскрипция: значения цифр по порядку.</source>
        <translation>Each digit is shown as a hand with as many fingers raised. It is a gesture, not writing, hence the transcription here: the digits&apos; values in order.</translation>
    </message>
    <message>
        <source>K. Menninger, Number Words and Number Symbols (MIT Press, 1969), глава о счёте на пальцах</source>
        <translation>K. Menninger, Number Words and Number Symbols (MIT Press, 1969), the chapter on finger counting</translation>
    </message>
    <message>
        <source>Цифры нко</source>
        <translation>N&apos;Ko digits</translation>
    </message>
    <message>
        <source>Письмо нко создал Соломана Канте в 1949 году для языков манден Западной Африки; оно пишется справа налево, цифры тоже: младший разряд стоит слева.</source>
        <translation>Solomana Kante created the N&apos;Ko script in 1949 for the Manding languages of West Africa; it is written from right to left, and so are its numbers: the lowest place stands on the left.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава N&apos;Ko; https://www.unicode.org/charts/PDF/U07C0.pdf; D. W. Oyler, A Cultural Revolution in Africa: Literacy in the Republic of Guinea since Independence (2001)</source>
        <translation>The Unicode Standard, chapter N&apos;Ko; https://www.unicode.org/charts/PDF/U07C0.pdf; D. W. Oyler, A Cultural Revolution in Africa: Literacy in the Republic of Guinea since Independence (2001)</translation>
    </message>
    <message>
        <source>Шрифт Брайля</source>
        <translation>Braille</translation>
    </message>
    <message>
        <source>Рельефно-точечный шрифт для незрячих, который Луи Брайль опубликовал во Франции в 1829 году. Цифры 1–9 и 0 — клетки букв a–j; запись числа начинается с цифрового знака ⠼, но строка его не показывает.</source>
        <translation>The raised-dot writing for the blind that Louis Braille published in France in 1829. The digits 1–9 and 0 are the cells of the letters a–j; a number begins with the numeric sign ⠼, which the row does not show.</translation>
    </message>
    <message>
        <source>L. Braille, Procédé pour écrire les paroles, la musique et le plain-chant au moyen de points (Paris, 1829); https://www.unicode.org/charts/PDF/U2800.pdf</source>
        <translation>L. Braille, Procédé pour écrire les paroles, la musique et le plain-chant au moyen de points (Paris, 1829); https://www.unicode.org/charts/PDF/U2800.pdf</translation>
    </message>
    <message>
        <source>Цифры брахми</source>
        <translation>Brahmi numerals</translation>
    </message>
    <message>
        <source>Брахми — древнеиндийское письмо, известное с III века до н. э. Его цифры сначала были непозиционными — свои знаки для единиц, десятков, сотен и тысяч, без нуля; к VI–VII векам из знаков 1–9 сложилась десятичная позиционная запись с нулём, предок индийских и арабских цифр, и эти поздние десятичные цифры строка и показывает.</source>
        <translation>Brahmi is an ancient Indian script known from the 3rd century BC. Its numerals were at first not positional — signs of their own for units, tens, hundreds and thousands, without zero; by the 6th–7th centuries the signs 1–9 grew into a decimal place-value notation with zero, the ancestor of the Indian and Arabic digits, and it is these late decimal digits that the row shows.</translation>
    </message>
    <message>
        <source>R. Salomon, Indian Epigraphy (Oxford University Press, 1998), раздел о цифрах; S. Chrisomalis, Numerical Notation (2010); https://www.unicode.org/charts/PDF/U11000.pdf</source>
        <translation>R. Salomon, Indian Epigraphy (Oxford University Press, 1998), the section on numerals; S. Chrisomalis, Numerical Notation (2010); https://www.unicode.org/charts/PDF/U11000.pdf</translation>
    </message>
    <message>
        <source>Тибетские цифры</source>
        <translation>Tibetan digits</translation>
    </message>
    <message>
        <source>Десятичные цифры тибетского письма, созданного в VII веке по индийскому образцу; ими пишут в Тибете, Бутане и Ладакхе.</source>
        <translation>The decimal digits of the Tibetan script, created in the 7th century on an Indian model; they are written in Tibet, Bhutan and Ladakh.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Tibetan; https://www.unicode.org/charts/PDF/U0F00.pdf</source>
        <translation>The Unicode Standard, chapter Tibetan; https://www.unicode.org/charts/PDF/U0F00.pdf</translation>
    </message>
    <message>
        <source>Китайские счётные палочки</source>
        <translation>Chinese counting rods</translation>
    </message>
    <message>
        <source>Числа выкладывали палочками на счётной доске в Китае (с эпохи Сражающихся царств до Мин), Корее и Японии; формы чередовались по разрядам: «единицы вертикальны, десятки горизонтальны», сотни снова вертикальны. Пустой разряд оставляли пустым, на письме с XIII века его отмечали кружком 〇. Строка показывает все цифры в форме единиц.</source>
        <translation>Numbers were laid out with rods on a counting board in China (from the Warring States to the Ming), Korea and Japan; the forms alternated by place: “units vertical, tens horizontal”, hundreds vertical again. An empty place was left empty, and in writing from the 13th century it was marked with a circle 〇. The row shows every digit in the form of the units.</translation>
    </message>
    <message>
        <source>«Сунь-цзы суань цзин» (IV–V века); J. Needham, Science and Civilisation in China, vol. 3 (Cambridge University Press, 1959); https://www.unicode.org/charts/PDF/U1D360.pdf</source>
        <translation>Sunzi Suanjing (4th–5th centuries); J. Needham, Science and Civilisation in China, vol. 3 (Cambridge University Press, 1959); https://www.unicode.org/charts/PDF/U1D360.pdf</translation>
    </message>
    <message>
        <source>Штриховой код почтового индекса</source>
        <translation>Postal code bars</translation>
    </message>
    <message>
        <source>Цифры индекса в виде штрихов для машинной сортировки писем; в американском коде POSTNET цифра — пять штрихов, два высоких и три низких. У строки свой код: каждая цифра — пять мест, из них три с полосой и два пустых. В тексте полоса — ▮, пустое место — ▯.</source>
        <translation>The digits of a postal code as bars for sorting letters by machine; in the American POSTNET code a digit is five bars, two tall and three short. The row has a code of its own: each digit is five places, three of them with a bar and two empty. In the text a bar is ▮ and an empty place ▯.</translation>
    </message>
    <message>
        <source>United States Postal Service, Publication 25: Designing Letter and Reply Mail (описание POSTNET); https://en.wikipedia.org/wiki/POSTNET</source>
        <translation>United States Postal Service, Publication 25: Designing Letter and Reply Mail (the description of POSTNET); https://en.wikipedia.org/wiki/POSTNET</translation>
    </message>
    <message>
        <source>Древнегреческие акрофонические цифры</source>
        <translation>Ancient Greek acrophonic numerals</translation>
    </message>
    <message>
        <source>M. N. Tod, The Greek Numeral Notation, Annual of the British School at Athens 18 (1911–1912); F. Cajori, A History of Mathematical Notations, vol. 1 (1928), § 33–34</source>
        <translation>M. N. Tod, The Greek Numeral Notation, Annual of the British School at Athens 18 (1911–1912); F. Cajori, A History of Mathematical Notations, vol. 1 (1928), § 33–34</translation>
    </message>
    <message>
        <source>Химьяритские (древнеюжноаравийские) цифры</source>
        <translation>Himyaritic (Old South Arabian) numerals</translation>
    </message>
    <message>
        <source>S. Maktari, K. Mansour, Proposal to encode South Arabian script, L2/07-240; M. Everson, D. Yacob, L2/07-287; https://www.unicode.org/charts/PDF/U10A60.pdf</source>
        <translation>S. Maktari, K. Mansour, Proposal to encode South Arabian script, L2/07-240; M. Everson, D. Yacob, L2/07-287; https://www.unicode.org/charts/PDF/U10A60.pdf</translation>
    </message>
    <message>
        <source>Египетские иероглифические цифры</source>
        <translation>Egyptian hieroglyphic numerals</translation>
    </message>
    <message>
        <source>Иероглифические цифры Египта известны около 3200 г. до н. э. (ярлыки из гробницы U-j в Абидосе, булава Нармера): черта — 1, путы — 10, верёвка — 100, лотос — 1000, палец — 10 000. Каждый знак повторяется до девяти раз, значения складываются.</source>
        <translation>The hieroglyphic numerals of Egypt are known from around 3200 BC (the labels of tomb U-j at Abydos, the Narmer macehead): a stroke is 1, a hobble 10, a coil of rope 100, a lotus 1000, a finger 10,000. Each sign repeats up to nine times, and the values add up.</translation>
    </message>
    <message>
        <source>G. Dreyer, Umm el-Qaab I: Das prädynastische Königsgrab U-j und seine frühen Schriftzeugnisse (1998); A. Gardiner, Egyptian Grammar (3rd ed., 1957); https://www.unicode.org/charts/PDF/U13000.pdf</source>
        <translation>G. Dreyer, Umm el-Qaab I: Das prädynastische Königsgrab U-j und seine frühen Schriftzeugnisse (1998); A. Gardiner, Egyptian Grammar (3rd ed., 1957); https://www.unicode.org/charts/PDF/U13000.pdf</translation>
    </message>
    <message>
        <source>Аттические (геродиановы) цифры</source>
        <translation>Attic (Herodianic) numerals</translation>
    </message>
    <message>
        <source>M. N. Tod, The Greek Numeral Notation, Annual of the British School at Athens 18 (1911–1912); F. Cajori, A History of Mathematical Notations, vol. 1 (1928), § 33–34; https://www.unicode.org/charts/PDF/U10140.pdf</source>
        <translation>M. N. Tod, The Greek Numeral Notation, Annual of the British School at Athens 18 (1911–1912); F. Cajori, A History of Mathematical Notations, vol. 1 (1928), § 33–34; https://www.unicode.org/charts/PDF/U10140.pdf</translation>
    </message>
    <message>
        <source>Лаосские цифры</source>
        <translation>Lao digits</translation>
    </message>
    <message>
        <source>Десятичные цифры лаосского письма, родственные тайским и кхмерским.</source>
        <translation>The decimal digits of the Lao script, related to the Thai and Khmer ones.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Lao; https://www.unicode.org/charts/PDF/U0E80.pdf</source>
        <translation>The Unicode Standard, chapter Lao; https://www.unicode.org/charts/PDF/U0E80.pdf</translation>
    </message>
    <message>
        <source>Персидские цифры</source>
        <translation>Persian digits</translation>
    </message>
    <message>
        <source>Расширенные восточноарабские цифры Ирана и Афганистана: 4, 5 и 6 пишутся в них иначе, а 0–3 и 7–9 выглядят как восточноарабские. Но кодируются все десять отдельно, U+06F0–U+06F9 (в ICU — система arabext), и персидский текст пишет ими каждую цифру.</source>
        <translation>The extended Eastern Arabic digits of Iran and Afghanistan: 4, 5 and 6 are written differently in them, while 0–3 and 7–9 look like the Eastern Arabic ones. Yet all ten are encoded separately, U+06F0–U+06F9 (in ICU the system arabext), and Persian text writes every digit with them.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Arabic (Extended Arabic-Indic Digits); https://www.unicode.org/charts/PDF/U0600.pdf; Unicode CLDR, numberingSystems: arabext</source>
        <translation>The Unicode Standard, chapter Arabic (Extended Arabic-Indic Digits); https://www.unicode.org/charts/PDF/U0600.pdf; Unicode CLDR, numberingSystems: arabext</translation>
    </message>
    <message>
        <source>Японские числительные кандзи</source>
        <translation>Japanese kanji numerals</translation>
    </message>
    <message>
        <source>Иероглифы цифр 一 … 九 и разрядов 十 (10), 百 (100), 千 (1000), 万 (10 000) пришли из Китая; ноль — 〇. Цифра разряда стоит перед его знаком, пустые разряды пропускаются (四千二 = 4002); перед 十 и 百 единица не пишется, перед 千 обычно тоже, а перед 万 пишется: 一万.</source>
        <translation>The characters of the digits 一 … 九 and of the places 十 (10), 百 (100), 千 (1000), 万 (10,000) came from China; zero is 〇. A place&apos;s digit stands before its sign, empty places are skipped (四千二 = 4002); the digit one is not written before 十 and 百, and usually not before 千 either, but before 万 it is: 一万.</translation>
    </message>
    <message>
        <source>https://en.wikipedia.org/wiki/Japanese_numerals; The Unicode Standard, глава Han</source>
        <translation>https://en.wikipedia.org/wiki/Japanese_numerals; The Unicode Standard, chapter Han</translation>
    </message>
    <message>
        <source>Цифры майя в календарном счёте</source>
        <translation>Maya numerals in the calendar count</translation>
    </message>
    <message>
        <source>J. E. S. Thompson, Maya Hieroglyphic Writing: An Introduction (1950); S. Chrisomalis, Numerical Notation (2010); https://www.unicode.org/charts/PDF/U1D2E0.pdf</source>
        <translation>J. E. S. Thompson, Maya Hieroglyphic Writing: An Introduction (1950); S. Chrisomalis, Numerical Notation (2010); https://www.unicode.org/charts/PDF/U1D2E0.pdf</translation>
    </message>
    <message>
        <source>Ионийские (греческие алфавитные) цифры</source>
        <translation>Ionian (Greek alphabetic) numerals</translation>
    </message>
    <message>
        <source>Еврейские цифры</source>
        <translation>Hebrew numerals</translation>
    </message>
    <message>
        <source>Цифры Оксидилоги (вымышленные)</source>
        <translation>Oksidilogi digits (invented)</translation>
    </message>
    <message>
        <source>Вымышленное письмо с цифрами 0–4 и знаком пятёрки: пятёрка — этот знак один, цифры 6–9 — цифра d − 5 со знаком пятёрки, число открывает знак нуля. В Юникоде этих знаков нет; транскрипция пишет открывающий знак как 0, цифры 0–5 как есть, а 6–9 как 1+5 … 4+5: 6 — «0 · 1+5», 15 — «0 · 1 · 5».</source>
        <translation>An invented script with the digits 0–4 and a sign of five: five is that sign alone, the digits 6–9 are the digit d − 5 with the sign of five, and a sign of zero opens the number. Unicode has none of these signs; the transcription writes the opening sign as 0, the digits 0–5 as they are and 6–9 as 1+5 … 4+5: 6 is “0 · 1+5”, 15 is “0 · 1 · 5”.</translation>
    </message>
    <message>
        <source>Цифры Ат-сейкай (вымышленные)</source>
        <translation>At-seikai digits (invented)</translation>
    </message>
    <message>
        <source>Десятичные цифры вымышленного мира. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>The decimal digits of an invented world. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Кхмерские цифры</source>
        <translation>Khmer digits</translation>
    </message>
    <message>
        <source>Десятичные цифры кхмерского письма Камбоджи. Кхмерская надпись K-127 из Самбора датирована 605 годом эры шака (683 год н. э.), ноль в дате — точка; это одна из древнейших датированных записей нуля.</source>
        <translation>The decimal digits of the Khmer script of Cambodia. The Khmer inscription K-127 from Sambor is dated to the year 605 of the Shaka era (AD 683), with a dot as the zero of the date; it is one of the oldest dated records of zero.</translation>
    </message>
    <message>
        <source>G. Cœdès, À propos de l&apos;origine des chiffres arabes, Bulletin of the School of Oriental Studies 6 (1931); https://www.unicode.org/charts/PDF/U1780.pdf</source>
        <translation>G. Cœdès, À propos de l&apos;origine des chiffres arabes, Bulletin of the School of Oriental Studies 6 (1931); https://www.unicode.org/charts/PDF/U1780.pdf</translation>
    </message>
    <message>
        <source>Цифры нарнов (вымышленные)</source>
        <translation>Narn digits (invented)</translation>
    </message>
    <message>
        <source>Десятичные цифры вымышленного инопланетного народа из телефантастики. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>The decimal digits of an invented alien people from a television science fiction series. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Инопланетные цифры из мультсериала (вымышленные)</source>
        <translation>Alien digits from an animated series (invented)</translation>
    </message>
    <message>
        <source>Десятичные цифры вымышленного инопланетного письма. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>The decimal digits of an invented alien script. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Цифры «Звёздных врат» (вымышленные)</source>
        <translation>Stargate digits (invented)</translation>
    </message>
    <message>
        <source>Десятичные цифры из вымышленного мира межзвёздных врат. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>The decimal digits of an invented world of interstellar gates. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Цифры каннада</source>
        <translation>Kannada digits</translation>
    </message>
    <message>
        <source>Десятичные цифры письма каннада, которым пишут в индийском штате Карнатака.</source>
        <translation>The decimal digits of the Kannada script, which is written in the Indian state of Karnataka.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Kannada; https://www.unicode.org/charts/PDF/U0C80.pdf</source>
        <translation>The Unicode Standard, chapter Kannada; https://www.unicode.org/charts/PDF/U0C80.pdf</translation>
    </message>
    <message>
        <source>Тамильские цифры</source>
        <translation>Tamil digits</translation>
    </message>
    <message>
        <source>Цифры тамильского письма юга Индии и Шри-Ланки. Исторически тамилы писали числа без нуля, со знаками ௰ (10), ௱ (100) и ௲ (1000); десятичная запись с нулём ௦ пришла позже, и строка пишет современные десятичные цифры.</source>
        <translation>The digits of the Tamil script of South India and Sri Lanka. Historically the Tamils wrote numbers without zero, with the signs ௰ (10), ௱ (100) and ௲ (1000); the decimal notation with the zero ௦ came later, and the row writes the modern decimal digits.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Tamil; https://www.unicode.org/charts/PDF/U0B80.pdf</source>
        <translation>The Unicode Standard, chapter Tamil; https://www.unicode.org/charts/PDF/U0B80.pdf</translation>
    </message>
    <message>
        <source>Тайские цифры</source>
        <translation>Thai digits</translation>
    </message>
    <message>
        <source>Десятичные цифры тайского письма; в Таиланде ими пишут наравне с европейскими.</source>
        <translation>The decimal digits of the Thai script; in Thailand they are written alongside the European ones.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Thai; https://www.unicode.org/charts/PDF/U0E00.pdf</source>
        <translation>The Unicode Standard, chapter Thai; https://www.unicode.org/charts/PDF/U0E00.pdf</translation>
    </message>
    <message>
        <source>Цифры Gorwelion (вымышленные)</source>
        <translation>Gorwelion digits (invented)</translation>
    </message>
    <message>
        <source>Десятичные цифры вымышленного мира; число стоит между открывающим и закрывающим знаками (в транскрипции ⟨ и ⟩). В Юникоде их нет.</source>
        <translation>The decimal digits of an invented world; the number stands between an opening and a closing sign (⟨ and ⟩ in the transcription). Unicode does not have them.</translation>
    </message>
    <message>
        <source>Клингонские цифры</source>
        <translation>Klingon digits</translation>
    </message>
    <message>
        <source>Цифры придуманного для кино языка клингонов. В Юникод они не вошли (есть лишь частная раскладка CSUR), поэтому здесь транскрипция.</source>
        <translation>The digits of the Klingon language, invented for the films. They did not enter Unicode (there is only the private CSUR layout), hence the transcription here.</translation>
    </message>
    <message>
        <source>ConScript Unicode Registry, Klingon (U+F8D0–U+F8FF); https://www.evertype.com/standards/csur/klingon.html</source>
        <translation>ConScript Unicode Registry, Klingon (U+F8D0–U+F8FF); https://www.evertype.com/standards/csur/klingon.html</translation>
    </message>
    <message>
        <source>Цифры османья</source>
        <translation>Osmanya digits</translation>
    </message>
    <message>
        <source>Письмо османья создал Осман Юсуф Кенадид в 1920–1922 годах для сомалийского языка, со своими десятичными цифрами; в 1972 году официальным письмом сомалийского стала латиница.</source>
        <translation>Osman Yusuf Kenadid created the Osmanya script in 1920–1922 for the Somali language, with decimal digits of its own; in 1972 the Latin alphabet became the official script of Somali.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Osmanya; https://www.unicode.org/charts/PDF/U10480.pdf</source>
        <translation>The Unicode Standard, chapter Osmanya; https://www.unicode.org/charts/PDF/U10480.pdf</translation>
    </message>
    <message>
        <source>Пляшущие человечки (вымышленные)</source>
        <translation>Dancing men (invented)</translation>
    </message>
    <message>
        <source>Шифр из детективного рассказа, где знаки — фигурки пляшущих человечков; здесь у каждой десятичной цифры своя фигурка. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>A cipher from a detective story whose signs are little dancing figures; here each decimal digit has a figure of its own. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Цифры кая-ли</source>
        <translation>Kayah Li digits</translation>
    </message>
    <message>
        <source>Письмо кая-ли создал Хтэ Бу Пхэ в 1962 году для языков каренни (кая) Мьянмы и Таиланда, со своими десятичными цифрами.</source>
        <translation>Htae Bu Phae created the Kayah Li script in 1962 for the Karenni (Kayah) languages of Myanmar and Thailand, with decimal digits of its own.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Kayah Li; https://www.unicode.org/charts/PDF/UA900.pdf</source>
        <translation>The Unicode Standard, chapter Kayah Li; https://www.unicode.org/charts/PDF/UA900.pdf</translation>
    </message>
    <message>
        <source>Цифры пахау-хмонг</source>
        <translation>Pahawh Hmong digits</translation>
    </message>
    <message>
        <source>Письмо пахау-хмонг создал Шонг Лы Янг в Лаосе в 1959 году для белого и зелёного хмонг, со своими десятичными цифрами.</source>
        <translation>Shong Lue Yang created the Pahawh Hmong script in Laos in 1959 for White and Green Hmong, with decimal digits of its own.</translation>
    </message>
    <message>
        <source>M. Everson, Final proposal to encode the Pahawh Hmong script, L2/12-013; W. A. Smalley, C. K. Vang, G. Y. Yang, Mother of Writing: The Origin and Development of a Hmong Messianic Script (1990)</source>
        <translation>M. Everson, Final proposal to encode the Pahawh Hmong script, L2/12-013; W. A. Smalley, C. K. Vang, G. Y. Yang, Mother of Writing: The Origin and Development of a Hmong Messianic Script (1990)</translation>
    </message>
    <message>
        <source>Цифры «Космических кеев» (вымышленные)</source>
        <translation>Space keys digits (invented)</translation>
    </message>
    <message>
        <source>Десятичные цифры вымышленного космического мира. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>The decimal digits of an invented space world. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Цифры Tentonese (вымышленные)</source>
        <translation>Tentonese digits (invented)</translation>
    </message>
    <message>
        <source>Десятичные цифры вымышленного языка. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>The decimal digits of an invented language. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Цифры Zentlardy (вымышленные)</source>
        <translation>Zentlardy digits (invented)</translation>
    </message>
    <message>
        <source>Цифры д&apos;ни (вымышленные)</source>
        <translation>D&apos;ni digits (invented)</translation>
    </message>
    <message>
        <source>Вымышленный народ д&apos;ни из компьютерных игр-головоломок считает по основанию 25. В Юникоде этих цифр нет (есть лишь частная раскладка UCSUR), поэтому здесь транскрипция.</source>
        <translation>The invented D&apos;ni people of puzzle computer games count in base 25. Unicode does not have these digits (there is only the private UCSUR layout), hence the transcription here.</translation>
    </message>
    <message>
        <source>Under-ConScript Unicode Registry (UCSUR), D&apos;ni; https://www.kreativekorp.com/ucsur/</source>
        <translation>Under-ConScript Unicode Registry (UCSUR), D&apos;ni; https://www.kreativekorp.com/ucsur/</translation>
    </message>
    <message>
        <source>Четыре линии (вымышленные шестнадцатеричные цифры)</source>
        <translation>Four lines (invented hexadecimal digits)</translation>
    </message>
    <message>
        <source>Вымышленные цифры по основанию 16, собранные из четырёх черт. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>Invented base-16 digits made of four strokes. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Цифры Экклемон (вымышленные шестнадцатеричные)</source>
        <translation>Ekklemon digits (invented hexadecimal)</translation>
    </message>
    <message>
        <source>Вымышленные цифры по основанию 16. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>Invented base-16 digits. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Цифры Бриллиант (вымышленные шестнадцатеричные)</source>
        <translation>Brilliant digits (invented hexadecimal)</translation>
    </message>
    <message>
        <source>Четверичные цифры (вымышленные)</source>
        <translation>Quaternary digits (invented)</translation>
    </message>
    <message>
        <source>Вымышленные цифры по основанию 4. В Юникоде их нет, поэтому здесь транскрипция.</source>
        <translation>Invented base-4 digits. Unicode does not have them, hence the transcription here.</translation>
    </message>
    <message>
        <source>Двоичная запись</source>
        <translation>Binary notation</translation>
    </message>
    <message>
        <source>Число по основанию 2, как его хранит компьютер: разряды — степени двойки; двоичную арифметику описал Лейбниц в 1703 году. Цифры нарисованы особыми знаками, поэтому здесь транскрипция.</source>
        <translation>A number in base 2, as a computer keeps it: the places are powers of two; Leibniz described binary arithmetic in 1703. The digits are drawn as special signs, hence the transcription here.</translation>
    </message>
    <message>
        <source>G. W. Leibniz, Explication de l&apos;arithmétique binaire, Mémoires de l&apos;Académie royale des sciences (1703)</source>
        <translation>G. W. Leibniz, Explication de l&apos;arithmétique binaire, Mémoires de l&apos;Académie royale des sciences (1703)</translation>
    </message>
    <message>
        <source>Цифры Периф (вымышленные двенадцатеричные)</source>
        <translation>Perif digits (invented duodecimal)</translation>
    </message>
    <message>
        <source>Вымышленные цифры по основанию 12, число в скобках. В Юникоде этих цифр нет, поэтому здесь транскрипция.</source>
        <translation>Invented base-12 digits, the number in brackets. Unicode does not have these digits, hence the transcription here.</translation>
    </message>
    <message>
        <source>Цифры майя по основанию 20</source>
        <translation>Maya numerals in base 20</translation>
    </message>
    <message>
        <source>Те же знаки майя — точки, черты и раковина нуля, — но разряды идут по чистому основанию 20: 1, 20, 400, 8000. Картинка «Майя» считает по календарю, и её второй разряд доходит только до 17.</source>
        <translation>The same Maya signs — dots, bars and the shell of zero — but the places go in plain base 20: 1, 20, 400, 8000. The picture “Maya” counts by the calendar, and its second place goes only up to 17.</translation>
    </message>
    <message>
        <source>Старовенгерские (секейские) руны</source>
        <translation>Old Hungarian (Székely) runes</translation>
    </message>
    <message>
        <source>Руническое письмо венгров, восходящее к древнетюркскому; находки известны с X века, но большинство надписей — XIII–XVII веков, у секеев Трансильвании. Числа складываются из знаков 1, 5, 10, 50, 100 и 1000, а число тысяч строка пишет теми же знаками перед знаком тысячи.</source>
        <translation>The runic script of the Hungarians, going back to Old Turkic; finds are known from the 10th century, but most inscriptions are of the 13th–17th centuries, among the Székelys of Transylvania. Numbers add up from the signs of 1, 5, 10, 50, 100 and 1000, and the row writes the number of thousands with the same signs before the sign of a thousand.</translation>
    </message>
    <message>
        <source>The Unicode Standard, глава Old Hungarian; https://www.unicode.org/charts/PDF/U10C80.pdf; https://en.wikipedia.org/wiki/Old_Hungarian_script</source>
        <translation>The Unicode Standard, chapter Old Hungarian; https://www.unicode.org/charts/PDF/U10C80.pdf; https://en.wikipedia.org/wiki/Old_Hungarian_script</translation>
    </message>
    <message>
        <source>Маньчжурские числительные</source>
        <translation>Manchu numerals</translation>
    </message>
    <message>
        <source>Готские цифры</source>
        <translation>Gothic numerals</translation>
    </message>
    <message>
        <source>Сучжоуские цифры (хуама)</source>
        <translation>Suzhou numerals (huama)</translation>
    </message>
    <message>
        <source>Торговые цифры Китая, выросшие из записи счётными палочками; купцы писали ими цены весь XX век, в Гонконге их видно и теперь. Запись позиционная: цифры подряд (пустой разряд — 〇), под ними — старший разряд и мера, а 1, 2, 3 пишут то вертикально 〡〢〣, то горизонтально 一二三, чтобы соседние не слились. Строка же ставит цифры множителями перед иероглифами разрядов 萬, 千, 百, 十.</source>
        <translation>The trade numerals of China, grown out of counting-rod notation; merchants wrote prices with them throughout the 20th century, and in Hong Kong they can be seen even now. The notation is positional: digits one after another (an empty place is 〇), below them the highest place and the unit of measure, and 1, 2, 3 are written now vertical 〡〢〣, now horizontal 一二三, so that neighbours do not run together. The row instead puts the digits as multipliers before the characters of the places 萬, 千, 百, 十.</translation>
    </message>
    <message>
        <source>The Unicode Standard, CJK Symbols and Punctuation (U+3007, U+3021–U+3029); https://www.unicode.org/charts/PDF/U3000.pdf; «What&apos;s the deal with those funny numbers you see in old market stalls?», South China Morning Post, 2016</source>
        <translation>The Unicode Standard, CJK Symbols and Punctuation (U+3007, U+3021–U+3029); https://www.unicode.org/charts/PDF/U3000.pdf; “What&apos;s the deal with those funny numbers you see in old market stalls?”, South China Morning Post, 2016</translation>
    </message>
    <message>
        <source>Азбука Морзе</source>
        <translation>Morse code</translation>
    </message>
    <message>
        <source>Телеграфный код, созданный в 1830–1840-х годах; в международной азбуке Морзе каждая цифра — пять точек и тире, 1 = ·−−−−, 0 = −−−−−. Строка кодирует каждую введённую цифру, включая ведущие нули.</source>
        <translation>A telegraph code created in the 1830s–1840s; in international Morse code each digit is five dots and dashes, 1 = ·−−−−, 0 = −−−−−. The row codes every digit typed, leading zeros included.</translation>
    </message>
    <message>
        <source>ITU-R M.1677-1, International Morse code (2009); https://www.itu.int/rec/R-REC-M.1677</source>
        <translation>ITU-R M.1677-1, International Morse code (2009); https://www.itu.int/rec/R-REC-M.1677</translation>
    </message>
    <message>
        <source>Шестидесятеричная позиционная запись Месопотамии, в ходу примерно с 2000 г. до н. э.: внутри разряда десятки — угловые клинья, единицы — прямые. Пустой разряд долго просто пропускали; с эпохи Селевкидов (с конца IV века до н. э.) его отмечали знаком из двух косых клиньев: в математических текстах только между разрядами, в астрономических — бывало и в конце числа. Самого числа ноль вавилоняне не писали. Картинка ставит знак нуля и в конце числа, и после десятков разряда, и для нуля; обычная запись здесь следует математическим текстам и ставит его только между разрядами.</source>
        <translation>The sexagesimal place-value notation of Mesopotamia, in use from about 2000 BC: within a place the tens are corner wedges and the units upright ones. An empty place was long simply skipped; from the Seleucid era (from the late 4th century BC) it was marked with a sign of two slanting wedges: in mathematical texts only between places, in astronomical ones at times at the end of a number as well. The Babylonians did not write zero as a number of its own. The picture sets the zero sign at the end of a number, after the tens of a place and for zero itself; the usual form here follows the mathematical texts and sets it only between places.</translation>
    </message>
    <message>
        <source>Римские цифры выросли из этрусских и италийских зарубок и лишь со временем совпали с буквами I, V, X, L, C, D, M; до сих пор в ходу для веков, глав и циферблатов. Значения складываются, меньший знак перед большим вычитается (IV = 4, CM = 900) — римляне так писали редко, правилом это стало лишь в Новое время; начиная с 5000 строка пишет число тысяч римскими цифрами с пометкой &apos;M. Обычная запись от 4000 следует программам (ICU) и пишет знаки ↁ (5000), ↂ (10 000) и ↇ (50 000); сами римляне писали MMMM, IↃↃ (5000), CCIↃↃ (10 000) или ставили черту над цифрой (V̅ = 5000).</source>
        <translation>Roman numerals grew out of Etruscan and Italic tally marks and only in time came to match the letters I, V, X, L, C, D, M; they are still used for centuries, chapters and clock faces. The values add up, and a smaller sign before a larger one is subtracted (IV = 4, CM = 900) — the Romans rarely wrote numbers this way, and it became the rule only in modern times; from 5000 up the row writes the number of thousands in Roman numerals marked &apos;M. From 4000 up the usual form follows software (ICU) and writes the signs ↁ (5000), ↂ (10,000) and ↇ (50,000); the Romans themselves wrote MMMM, IↃↃ (5000), CCIↃↃ (10,000) or put a bar over a numeral (V̅ = 5000).</translation>
    </message>
    <message>
        <source>K. Menninger, Number Words and Number Symbols: A Cultural History of Numbers (MIT Press, 1969), глава о римских цифрах; S. Chrisomalis, Numerical Notation (2010); ICU, система счисления roman (Unicode CLDR, numberingSystems)</source>
        <translation>K. Menninger, Number Words and Number Symbols: A Cultural History of Numbers (MIT Press, 1969), the chapter on Roman numerals; S. Chrisomalis, Numerical Notation (2010); ICU, the numbering system roman (Unicode CLDR, numberingSystems)</translation>
    </message>
    <message>
        <source>Буквы армянского алфавита, созданного Месропом Маштоцем около 405 года, служили и цифрами: по девять букв на единицы, десятки, сотни и тысячи, значения складываются, нуля нет. Десятки тысяч писали буквой единиц с чертой сверху (Ա̅ — 10 000); строка пишет их буквами единиц без черты, так что её 10 000 выглядит как 1 (Ա).</source>
        <translation>The letters of the Armenian alphabet, created by Mesrop Mashtots around 405, served as numerals too: nine letters each for units, tens, hundreds and thousands, the values add up, there is no zero. Tens of thousands were written with the letter of the units under a bar (Ա̅ — 10,000); the row writes them with the letters of the units without the bar, so its 10,000 looks like 1 (Ա).</translation>
    </message>
    <message>
        <source>В Аттике не позднее VI века до н. э. (древнейшие надписи — около 550 г. до н. э.) и до рубежа эр числа писали первыми буквами их названий: Π (пять), Δ (десять), Η (сто), Χ (тысяча), Μ (десять тысяч); знаки повторяются и складываются. Из знаков пятёрок эта строка берёт только 5 и 50.</source>
        <translation>In Attica from the 6th century BC at the latest (the earliest inscriptions are from about 550 BC) until the turn of the era numbers were written with the first letters of their names: Π (five), Δ (ten), Η (hundred), Χ (thousand), Μ (ten thousand); the signs repeat and add up. Of the signs of fives this row takes only 5 and 50.</translation>
    </message>
    <message>
        <source>Южноаравийское письмо Сабы, Химьяра и их соседей (VIII век до н. э. — VI век н. э.) шло справа налево; число стоит между двумя числовыми знаками, единицы, пятёрки, десятки, полусотни, сотни и тысячи повторяются и складываются. Знака десяти тысяч не засвидетельствовано: строка рисует свой, а в тексте пишет его как [10000]. Нуля нет: для 0 строка рисует лишь два числовых знака.</source>
        <translation>The South Arabian script of Saba, Himyar and their neighbours (8th century BC — 6th century AD) ran from right to left; a number stands between two number signs, and units, fives, tens, fifties, hundreds and thousands repeat and add up. No sign of ten thousand is attested: the row draws one of its own and writes it as [10000] in the text. There is no zero: for 0 the row draws only the two number signs.</translation>
    </message>
    <message>
        <source>Полная акрофоническая система Афин, в ходу не позднее чем с VI века до н. э. (древнейшие надписи — около 550 г. до н. э.) до рубежа эр: к Ι, Δ, Η, Χ, Μ добавлены пятёрки — Π и Π со вписанными Δ, Η, Χ, Μ для 50, 500, 5000 и 50 000. Знаки складываются, каждый повторяется не более четырёх раз.</source>
        <translation>The full acrophonic system of Athens, in use from the 6th century BC at the latest (the earliest inscriptions are from about 550 BC) until the turn of the era: to Ι, Δ, Η, Χ, Μ it adds the fives — Π, and Π with Δ, Η, Χ, Μ written inside it for 50, 500, 5000 and 50,000. The signs add up, each repeated at most four times.</translation>
    </message>
    <message>
        <source>Майя писали цифры точками (единицы) и чертами (пятёрки), ноль — раковиной; самая ранняя известная дата «долгого счёта» — 36 г. до н. э. Картинка считает разряды, как «долгий счёт» календаря: 1, 20, 360 и 7200 дней, второй разряд доходит только до 17; строка «Письмо майя» считает те же знаки по чистому основанию 20. Картинка всегда рисует не меньше трёх разрядов; число дней (дистанционное число) пишут лишь теми, что нужны (𝋡 — 1), а дата долгого счёта имела бы пять.</source>
        <translation>The Maya wrote digits with dots (ones) and bars (fives), zero as a shell; the earliest known Long Count date is 36 BC. The picture counts the places as the calendar&apos;s Long Count does: 1, 20, 360 and 7200 days, the second place going only up to 17; the row “Maya script” counts the same signs in plain base 20. The picture always draws at least three places; a count of days (a distance number) is written with only the places it needs (𝋡 — 1), and a Long Count date would have five.</translation>
    </message>
    <message>
        <source>Алфавитная запись чисел сложилась в Ионии (вероятно, в Милете); она засвидетельствована с V века до н. э., а широко распространилась в IV–III веках. Буквы идут по девять на единицы, десятки и сотни, вместе со старыми дигаммой (в виде стигмы ϛ), коппой и сампи; тысячи отмечает знак ͵ перед буквой, а число мириад писали буквой над знаком Μ (α над Μ — 10 000). Строка ставит эту букву перед Μ и для одной мириады пишет только Μ; обычная запись, как ICU, — αΜʹ.</source>
        <translation>The alphabetic notation of numbers arose in Ionia (probably in Miletus); it is attested from the 5th century BC and spread widely in the 4th–3rd centuries. The letters go nine each to units, tens and hundreds, together with the old digamma (in the form of stigma ϛ), koppa and sampi; thousands are marked by the sign ͵ before a letter, and the number of myriads was written as a letter above the sign Μ (α above Μ — 10,000). The row puts that letter before Μ and writes one myriad as Μ alone; the usual form, as ICU writes it, is αΜʹ.</translation>
    </message>
    <message>
        <source>T. L. Heath, A History of Greek Mathematics, vol. 1 (1921), глава о греческой записи чисел (мириады у Аристарха и Диофанта); https://en.wikipedia.org/wiki/Greek_numerals; ICU, система счисления grek</source>
        <translation>T. L. Heath, A History of Greek Mathematics, vol. 1 (1921), the chapter on Greek numerical notation (the myriads of Aristarchus and Diophantus); https://en.wikipedia.org/wiki/Greek_numerals; ICU, the numbering system grek</translation>
    </message>
    <message>
        <source>S. Chrisomalis, Numerical Notation (2010), раздел о еврейских цифрах; The Unicode Standard, глава Hebrew; https://www.unicode.org/charts/PDF/U0590.pdf; ICU, система счисления hebr; https://en.wikipedia.org/wiki/Hebrew_numerals (перестановки 270–344)</source>
        <translation>S. Chrisomalis, Numerical Notation (2010), the section on Hebrew numerals; The Unicode Standard, chapter Hebrew; https://www.unicode.org/charts/PDF/U0590.pdf; ICU, the numbering system hebr; https://en.wikipedia.org/wiki/Hebrew_numerals (the reorderings of 270–344)</translation>
    </message>
    <message>
        <source>J. Quinn, Mayan Numerals, L2/16-264; https://www.unicode.org/charts/PDF/U1D2E0.pdf; S. Chrisomalis, Numerical Notation (2010)</source>
        <translation>J. Quinn, Mayan Numerals, L2/16-264; https://www.unicode.org/charts/PDF/U1D2E0.pdf; S. Chrisomalis, Numerical Notation (2010)</translation>
    </message>
    <message>
        <source>Маньчжурский язык империи Цин (XVII — начало XX века) писал числа словами — вертикальным письмом, переделанным из монгольского в 1599 году. У десятков свои слова (orin 20, gūsin 30 … uyunju 90, а 15 — tofohon), а перед tanggū (100), minggan (1000) и tumen (10 000) стоит множитель. Нуля нет: строка рисует для нуля и после круглых сотен девятку пахау-хмонг, у которой в шрифте общий код, и в тексте этого знака нет.</source>
        <translation>The Manchu language of the Qing empire (17th — early 20th century) wrote numbers as words, in a vertical script adapted from the Mongolian one in 1599. The tens have words of their own (orin 20, gūsin 30 … uyunju 90, and 15 is tofohon), and a multiplier stands before tanggū (100), minggan (1000) and tumen (10,000). There is no zero: for zero and after round hundreds the row draws the Pahawh Hmong nine, which shares its code in the font, and the text leaves that sign out.</translation>
    </message>
    <message>
        <source>P. G. von Möllendorff, A Manchu Grammar, with Analysed Texts (Shanghai, 1892), раздел о числительных; https://www.unicode.org/charts/PDF/U1800.pdf (маньчжурских цифр в Юникоде нет)</source>
        <translation>P. G. von Möllendorff, A Manchu Grammar, with Analysed Texts (Shanghai, 1892), the section on numerals; https://www.unicode.org/charts/PDF/U1800.pdf (Unicode has no Manchu digits)</translation>
    </message>
    <message>
        <source>Готский алфавит, созданный епископом Вульфилой в IV веке для перевода Библии, служил и цифрами: по девять букв на единицы, десятки и сотни (для 90 и 900 — знаки без звукового значения), число выделяли точками или чертой (·𐌹𐌱· — 12). Знака тысяч в нём нет: рукописи пишут число и слово «тысяча» (·𐌱· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 — 2000), а строка — буквами единиц и десятков, так что её 1000 (𐌰) и 10 000 (𐌹) выглядят как 1 и 10.</source>
        <translation>The Gothic alphabet, created by Bishop Wulfila in the 4th century to translate the Bible, served as numerals too: nine letters each for units, tens and hundreds (for 90 and 900 signs without a sound value), and a number was set off by dots or a bar (·𐌹𐌱· — 12). It has no sign of thousands: the manuscripts write a count and the word for thousand (·𐌱· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 — 2000), the row the letters of units and tens, so its 1000 (𐌰) and 10,000 (𐌹) look like 1 and 10.</translation>
    </message>
    <message>
        <source>J. Wright, Grammar of the Gothic Language (Oxford, 1910), § 2 и глава о числительных (þūsundi, мн. ч. þūsundjōs); https://www.unicode.org/charts/PDF/U10330.pdf</source>
        <translation>J. Wright, Grammar of the Gothic Language (Oxford, 1910), § 2 and the chapter on numerals (þūsundi, plural þūsundjōs); https://www.unicode.org/charts/PDF/U10330.pdf</translation>
    </message>
    <message>
        <source>Буквы еврейского алфавита со значениями от 1 до 400: счёт буквами перенят у греков во II–I веках до н. э., так пишут даты еврейского календаря и номера глав. Сотни выше 400 складываются из ת и других букв, 15 и 16 пишутся 9 + 6 и 9 + 7, а буквы 298, 304 и 344 обычная запись переставляет, чтобы не вышло дурное слово (רח״צ, а не רצח «убийство»). 270, 272 и 275 она, как ICU, пишет по порядку — ר״ע, רע״ב, רע״ה; по традиции их часто пишут ע״ר, ער״ב, ער״ה, чтобы не вышли רע «зло» и רעב «голод». Пишут справа налево. Тысячи строка отмечает одним герешем ׳, так что её 1000 … 10 000 (א׳ … י׳) выглядят как обычная запись 1 … 10; обычно круглые тысячи пишут словом: אלף, ה׳ אלפים, а гереш после одной буквы значит тысячи лишь перед остальными буквами года (ה׳תשפ״ד — 5784).</source>
        <translation>The letters of the Hebrew alphabet with values from 1 to 400: counting with letters was taken over from the Greeks in the 2nd–1st centuries BC, and the dates of the Hebrew calendar and chapter numbers are written so. Hundreds above 400 are made of ת and other letters, 15 and 16 are written 9 + 6 and 9 + 7, and the usual form reorders the letters of 298, 304 and 344 so that they spell no word of ill omen (רח״צ, not רצח “murder”). 270, 272 and 275 it writes in the plain order, as ICU does — ר״ע, רע״ב, רע״ה; tradition often writes them ע״ר, ער״ב, ער״ה, so as not to spell רע “evil” and רעב “hunger”. The writing runs from right to left. The row marks thousands with a single geresh, so its 1000 … 10,000 (א׳ … י׳) look like the usual forms of 1 … 10; round thousands are usually written with a word: אלף, ה׳ אלפים, and a geresh after a single letter means thousands only before the other letters of a year (ה׳תשפ״ד — 5784).</translation>
    </message>
</context>
<context>
    <name>SheetsDocument</name>
    <message>
        <source>Число %1 — %2</source>
        <translation>Number %1 — %2</translation>
    </message>
    <message>
        <source>Сохранить листы</source>
        <translation>Save the sheets</translation>
    </message>
    <message>
        <source>Число %1.pdf</source>
        <translation>Number %1.pdf</translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Знаки системы</source>
        <translation>Signs of the system</translation>
    </message>
    <message>
        <source>%1 — знак %2</source>
        <translation>%1 — sign %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>SpinButton</name>
    <message>
        <source>Увеличить число на 1</source>
        <translation>Increase the number by 1</translation>
    </message>
    <message>
        <source>Уменьшить число на 1</source>
        <translation>Decrease the number by 1</translation>
    </message>
</context>
<context>
    <name>SpokenForm</name>
    <message>
        <source>%1, %2 раза</source>
        <translation>%1 repeated %2 times</translation>
    </message>
    <message>
        <source>%1, %2 раз</source>
        <translation>%1 repeated %2 times</translation>
    </message>
    <message>
        <source>знак %1</source>
        <translation>sign %1</translation>
    </message>
    <message>
        <source>%1 по %2</source>
        <translation>%1 times %2</translation>
    </message>
    <message>
        <source>по основанию %1</source>
        <translation>in base %1</translation>
    </message>
    <message>
        <source>%1 знак по %2</source>
        <translation>%1 sign of %2</translation>
    </message>
    <message>
        <source>%1 знака по %2</source>
        <translation>%1 signs of %2</translation>
    </message>
    <message>
        <source>%1 знаков по %2</source>
        <translation>%1 signs of %2</translation>
    </message>
    <message>
        <source> плюс </source>
        <translation> plus </translation>
    </message>
    <message>
        <source>тире</source>
        <translation>dash</translation>
    </message>
    <message>
        <source>%1 тире</source>
        <translation>%1 dashes</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>dot</translation>
    </message>
    <message>
        <source>%1 точки</source>
        <translation>%1 dots</translation>
    </message>
    <message>
        <source>%1 точек</source>
        <translation>%1 dots</translation>
    </message>
    <message>
        <source>нет знаков</source>
        <translation>no signs</translation>
    </message>
    <message>
        <source>%1, число %2. %3</source>
        <translation>%1, number %2. %3</translation>
    </message>
</context>
<context>
    <name>StandardForm</name>
    <message>
        <source>В аттических надписях пятёрки писали и для 500, 5000 и 50 000 (𐅅, 𐅆, 𐅇), а строка берёт их только для 5 и 50.</source>
        <translation>Attic inscriptions used fives for 500, 5000 and 50,000 too (𐅅, 𐅆, 𐅇), while the row takes them only for 5 and 50.</translation>
    </message>
    <message>
        <source>Обычно сотни пишут одной группой перед ፻ (፲፱፻ — 1900), а ፩ перед ፻ и ፼ не ставят; строка пишет тысячи отдельной группой сотен.</source>
        <translation>Hundreds are usually written as one group before ፻ (፲፱፻ — 1900), and no ፩ stands before ፻ and ፼; the row writes the thousands as a group of hundreds of their own.</translation>
    </message>
    <message>
        <source>Обычно число открывает цифровой знак ⠼, без которого клетки читаются как буквы a–j.</source>
        <translation>A number usually opens with the numeric sign ⠼, without which the cells read as the letters a–j.</translation>
    </message>
    <message>
        <source>По-японски пишут 一万, а не 万, и ноль — 〇; строка не пишет 一 перед 万 и ничего для нуля.</source>
        <translation>Japanese writes 一万 rather than 万, and zero as 〇; the row writes no 一 before 万 and nothing for zero.</translation>
    </message>
    <message>
        <source>По правилам корейского письма после 만 ставят пробел, а ноль пишут 영.</source>
        <translation>Korean spelling puts a space after 만 and writes zero as 영.</translation>
    </message>
    <message>
        <source>Разряды единиц, сотен и десятков тысяч писали вертикальными палочками, а десятков и тысяч — горизонтальными, чтобы соседние разряды не сливались; строка пишет все разряды вертикальными.</source>
        <translation>Units, hundreds and tens of thousands were laid out with vertical rods, tens and thousands with horizontal ones, so that neighbouring places would not run together; the row writes every place vertical.</translation>
    </message>
    <message>
        <source>Купцы писали эти цифры подряд, по разряду на знак, с 〇 для нуля, а 1, 2 и 3 подряд чередовали вертикальные 〡〢〣 с горизонтальными 一二三; строка же ставит цифры множителями перед 萬, 千, 百, 十.</source>
        <translation>Merchants wrote these digits one after another, one per place, with 〇 for zero, and alternated a vertical 〡〢〣 with a horizontal 一二三 where 1, 2 and 3 followed each other; the row instead puts the digits as multipliers before 萬, 千, 百, 十.</translation>
    </message>
    <message>
        <source>Обычная запись от 4000 следует программам (ICU) и пишет знаки ↁ (5000), ↂ (10 000) и ↇ (50 000), а ноль, как средневековые таблицы, — буквой N (nulla); римляне писали и иначе (MMMM, IↃↃ, V̅), а строка пишет число тысяч с пометкой &apos;M и для нуля ничего.</source>
        <translation>From 4000 up the usual form follows software (ICU) and writes the signs ↁ (5000), ↂ (10,000) and ↇ (50,000), and zero, as medieval tables did, as the letter N (nulla); the Romans also wrote otherwise (MMMM, IↃↃ, V̅), while the row writes the number of thousands marked &apos;M and nothing for zero.</translation>
    </message>
    <message>
        <source>Нуля в акрофонической записи нет.</source>
        <translation>The acrophonic numerals have no zero.</translation>
    </message>
    <message>
        <source>Нуля в эфиопской записи нет.</source>
        <translation>Ethiopic numerals have no zero.</translation>
    </message>
    <message>
        <source>Десятки тысяч обычно пишут буквой единиц с чертой сверху (Ա̅ — 10 000), а строка — той же буквой без черты, так что её 10 000 выглядит как 1.</source>
        <translation>Tens of thousands are usually written with the letter of the units under a bar (Ա̅ — 10,000), the row writes the same letter without the bar, so its 10,000 looks like 1.</translation>
    </message>
    <message>
        <source>Нуля в армянской записи нет.</source>
        <translation>Armenian numerals have no zero.</translation>
    </message>
    <message>
        <source>Знак нуля не ставили после десятков разряда, а в математических текстах — и в конце числа, только между разрядами; картинка ставит его и там.</source>
        <translation>The zero sign was not written after the tens of a place, and in mathematical texts not at the end of a number either, only between places; the picture sets it there too.</translation>
    </message>
    <message>
        <source>Самого числа ноль вавилоняне не писали: знак из двух косых клиньев отмечал лишь пустой разряд, а картинка рисует его и для нуля.</source>
        <translation>The Babylonians did not write the number zero itself: the sign of two slanting wedges marked only an empty place, while the picture draws it for zero too.</translation>
    </message>
    <message>
        <source>Обычно перед последней буквой ставят гершаим ״, одну букву отмечают герешем ׳, а круглые тысячи пишут словом (אלף, ה׳ אלפים); строка этого не пишет и отмечает тысячи одним герешем, так что её 1000 … 10 000 выглядят как обычная запись 1 … 10.</source>
        <translation>Usually gershayim ״ stand before the last letter, a single letter is marked with a geresh ׳, and round thousands are written with a word (אלף, ה׳ אלפים); the row writes none of these and marks thousands with a single geresh, so its 1000 … 10,000 look like the usual forms of 1 … 10.</translation>
    </message>
    <message>
        <source>Нуля в еврейской записи нет.</source>
        <translation>Hebrew numerals have no zero.</translation>
    </message>
    <message>
        <source>Обычно число отмечают керайей ʹ после последней буквы, а мириады отделяют пробелом; строка керайю не пишет.</source>
        <translation>A number is usually marked with a keraia ʹ after its last letter, and myriads are set apart by a space; the row writes no keraia.</translation>
    </message>
    <message>
        <source>Нуля в греческой алфавитной записи нет.</source>
        <translation>Greek alphabetic numerals have no zero.</translation>
    </message>
    <message>
        <source>Знака нуля в маньчжурском письме нет: строка рисует для нуля и после круглых сотен девятку пахау-хмонг, а запись её не пишет.</source>
        <translation>Manchu writing has no sign of zero: for zero and after round hundreds the row draws the Pahawh Hmong nine, which the written form leaves out.</translation>
    </message>
    <message>
        <source>Нуля в маньчжурском письме нет: строка рисует на его месте девятку пахау-хмонг, а в тексте её нет.</source>
        <translation>Manchu writing has no zero: the row draws the Pahawh Hmong nine in its place, and the text leaves it out.</translation>
    </message>
    <message>
        <source>Число дней пишут лишь теми разрядами, что нужны (1 день — одна точка); картинка всегда рисует не меньше трёх, а дата долгого счёта имела бы пять.</source>
        <translation>A count of days is written with only the places it needs (1 day — one dot); the picture always draws at least three, and a Long Count date would have five.</translation>
    </message>
    <message>
        <source>Числа пишут, как строка, между двумя числовыми знаками 𐩿; нуля нет.</source>
        <translation>Numbers are written as the row writes them, between two number signs 𐩿; there is no zero.</translation>
    </message>
    <message>
        <source>Нуля в южноаравийской записи нет: для 0 строка рисует лишь два числовых знака 𐩿.</source>
        <translation>Old South Arabian numerals have no zero: for 0 the row draws only the two number signs 𐩿.</translation>
    </message>
    <message>
        <source>В рукописях число ставили между точками (·𐌹𐌱· — 12), а тысячи писали числом и словом «тысяча» (·𐌱· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 — 2000); строка пишет тысячи буквами единиц и десятков, так что её 1000 и 10 000 выглядят как 1 и 10.</source>
        <translation>The manuscripts set a number between dots (·𐌹𐌱· — 12) and wrote thousands as a count and the word for thousand (·𐌱· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 — 2000); the row writes thousands with the letters of units and tens, so its 1000 and 10,000 look like 1 and 10.</translation>
    </message>
    <message>
        <source>Нуля в готской записи нет.</source>
        <translation>Gothic numerals have no zero.</translation>
    </message>
</context>
<context>
    <name>SystemDetails</name>
    <message>
        <source>Система прошлого</source>
        <translation>A system of the past</translation>
    </message>
    <message>
        <source>Цифры наших дней</source>
        <translation>Digits in use today</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>A code</translation>
    </message>
    <message>
        <source>Вымышленное письмо</source>
        <translation>An invented script</translation>
    </message>
    <message>
        <source>Описание системы</source>
        <translation>About the system</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Written form</translation>
    </message>
    <message>
        <source>Запись числа в этой системе, как её показывает строка</source>
        <translation>The number written in this system, as its row shows it</translation>
    </message>
    <message>
        <source>Копировать запись</source>
        <translation>Copy the written form</translation>
    </message>
    <message>
        <source>Запись скопирована</source>
        <translation>Written form copied</translation>
    </message>
    <message>
        <source>Обычная запись</source>
        <translation>Usual form</translation>
    </message>
    <message>
        <source>Как это число обычно пишут в этой системе</source>
        <translation>How this number is usually written in this system</translation>
    </message>
    <message>
        <source>Чем обычная запись отличается от строки</source>
        <translation>How the usual form differs from the row</translation>
    </message>
    <message>
        <source>Копировать обычную запись</source>
        <translation>Copy the usual form</translation>
    </message>
    <message>
        <source>Обычная запись скопирована</source>
        <translation>Usual form copied</translation>
    </message>
    <message>
        <source>По знакам</source>
        <translation>Sign by sign</translation>
    </message>
    <message>
        <source>Число, разобранное по знакам</source>
        <translation>The number taken apart sign by sign</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>История системы</source>
        <translation>History of the system</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Знаки системы</source>
        <translation>Signs of the system</translation>
    </message>
    <message>
        <source>%1 · строка «%2» на листе «Ксантира %3»</source>
        <translation>%1 · row “%2” on the sheet “Xantira %3”</translation>
    </message>
    <message>
        <source>Источник: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Строка пока ничего не показывает: введите число от 0 до 79999.</source>
        <translation>The row shows nothing yet: type a number from 0 to 79999.</translation>
    </message>
    <message>
        <source>Число %1. В поле сейчас нет числа, которое можно нарисовать: показано последнее.</source>
        <translation>Number %1. The input box holds no number that can be drawn now: the last one is shown.</translation>
    </message>
    <message>
        <source>Число %1 — последнее, что нарисовала строка: число в поле она не показывает.</source>
        <translation>Number %1 is the last one the row drew: it does not show the number in the input box.</translation>
    </message>
    <message>
        <source>Число %1</source>
        <translation>Number %1</translation>
    </message>
    <message>
        <source>Строка «%1» для числа %2</source>
        <translation>Row “%1” for the number %2</translation>
    </message>
    <message>
        <source>Другой обычной записи у этой системы нет: пишут так, как в строке.</source>
        <translation>This system has no other usual form: it is written as in the row.</translation>
    </message>
    <message>
        <source>Для этого числа она совпадает с записью строки.</source>
        <translation>For this number it is the same as the row&apos;s reading.</translation>
    </message>
</context>
<context>
    <name>SystemList</name>
    <message>
        <source>Системы прошлого</source>
        <translation>Systems of the past</translation>
    </message>
    <message>
        <source>Цифры и числительные наших дней</source>
        <translation>Digits and numerals in use today</translation>
    </message>
    <message>
        <source>Коды</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Вымышленные письмена</source>
        <translation>Invented scripts</translation>
    </message>
    <message>
        <source>Найти: майя, roman, иврит…</source>
        <translation>Find: maya, roman, hebrew…</translation>
    </message>
    <message>
        <source>Поиск системы</source>
        <translation>Find a system</translation>
    </message>
    <message>
        <source>Название по-русски или по-английски. Стрелки вверх и вниз выбирают систему, Enter переходит к её описанию, Esc закрывает справочник.</source>
        <translation>A name in English or in Russian. The Up and Down arrows choose a system, Enter goes to its description, Esc closes the guide.</translation>
    </message>
    <message>
        <source>Системы счисления</source>
        <translation>Numeral systems</translation>
    </message>
    <message>
        <source>Ничего не найдено. Попробуйте часть названия: «римск», «maya».</source>
        <translation>Nothing found. Try part of a name: “rom”, “maya”.</translation>
    </message>
    <message>
        <source>%1. Найдено систем: %2</source>
        <translation>%1. Systems found: %2</translation>
    </message>
</context>
<context>
    <name>Tquelt</name>
    <message>
        <source>Ксантира других культур</source>
        <translation>Xantira of Other Cultures</translation>
    </message>
    <message>
        <source>Шрифты цифр не удалось загрузить: их ряды оставлены пустыми</source>
        <translation>The numeral fonts could not be loaded: their rows are left empty</translation>
    </message>
    <message>
        <source>Нет шрифта с кириллицей: надписи окна видны как пустые квадраты</source>
        <translation>No font with Cyrillic letters: the window&apos;s labels show as empty boxes</translation>
    </message>
    <message>
        <source>Скопировано: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>Tab ведёт к строкам, стрелки по строкам, F1 открывает справочник, Ctrl+E упражнения, Ctrl+Shift+V читает число из буфера, Alt+1 и Alt+2 переключают листы.</source>
        <translation>Tab goes to the rows, the arrows along them, F1 opens the guide, Ctrl+E the practice, Ctrl+Shift+V reads a number from the clipboard, Alt+1 and Alt+2 switch the sheets.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Браузер не даёт сохранить успехи: они останутся только до закрытия страницы</source>
        <translation>The browser does not let the progress be kept: it lasts only until the page is closed</translation>
    </message>
    <message>
        <source>В таблице %1 клеток, а страница печатает не больше %2: выберите меньше чисел или систем</source>
        <translation>The table has %1 cells, and the page prints no more than %2: choose fewer numbers or systems</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>Копировать всё</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Прочитать число из буфера</source>
        <translation>Read a number from the clipboard</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Таблица чисел…</source>
        <translation>Table of numbers…</translation>
    </message>
    <message>
        <source>Справочник</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Подробнее о системе</source>
        <translation>More about the system</translation>
    </message>
    <message>
        <source>Упражнения</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Упражняться в этой системе</source>
        <translation>Practise this system</translation>
    </message>
    <message>
        <source>%1 прочитает это как %2</source>
        <translation>%1 reads this as %2</translation>
    </message>
    <message>
        <source>Справочник по системам счёта</source>
        <translation>Guide to the numeral systems</translation>
    </message>
    <message>
        <source>Упражнения: читать и писать числа</source>
        <translation>Practice: reading and writing numbers</translation>
    </message>
    <message>
        <source>Язык (Language)</source>
        <translation>Language (Язык)</translation>
    </message>
    <message>
        <source>О программе…</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Меню: печать, сохранение, таблица чисел, справочник, упражнения, язык, о программе</source>
        <translation>Menu: print, save, table of numbers, guide, practice, language, about</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ксантира других культур</source>
        <translation>Xantira of Other Cultures</translation>
    </message>
</context>
</TS>
