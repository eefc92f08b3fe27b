// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/row_notes.h"

#include "numerals/translate.h"

#include <array>
#include <unordered_map>

namespace numerals {

namespace {

using enum Script;
using enum Breakdown;
using enum SystemKind;

// Rows of invented scripts have no published description to cite.
constexpr const char *kInvented = QT_TRANSLATE_NOOP("RowNote", "Вымышленное письмо; научного источника нет.");

// Each row names only what differs from the defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kRowNotes = std::to_array<RowNote>({
    {.id = "korean", .name = QT_TRANSLATE_NOOP("RowNote", "Корейские числительные (сино-корейский счёт)"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Сино-корейские числительные пришли в корейский язык из китайского и пишутся слогами хангыля: 일 … 구 для цифр, 십, 백, 천, 만 для разрядов. Цифра разряда стоит перед его словом, а единица перед 십, 백, 천 и обычно перед 만 не пишется: 만, а не 일만."),
     .source = QT_TRANSLATE_NOOP("RowNote", "https://en.wikipedia.org/wiki/Korean_numerals"),
     .script = KoreanPicture, .breakdown = DecimalPlaces},
    {.id = "hieratic", .name = QT_TRANSLATE_NOOP("RowNote", "Египетские иератические цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Иератика — скоропись египетских писцов; иератические числа известны с III тысячелетия до н. э. (папирусы из Абусира). Запись шифрованная: у каждой цифры каждого разряда свой знак, так что разряд пишется одним знаком, а десятки тысяч строка пишет цифрой при знаке 10 000; в Юникоде иератики нет, поэтому здесь транскрипция."),
     .source = QT_TRANSLATE_NOOP("RowNote", "G. Möller, Hieratische Paläographie (Leipzig, 1909–1912); S. Chrisomalis, Numerical Notation: A Comparative History (2010), глава о египетских системах"),
     .script = HieraticPicture, .breakdown = DecimalPlaces},
    {.id = "assyrian", .name = QT_TRANSLATE_NOOP("RowNote", "Вавилонская (ассирийская) клинопись"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Шестидесятеричная позиционная запись Месопотамии, в ходу примерно с 2000 г. до н. э.: внутри разряда десятки — угловые клинья, единицы — прямые. Пустой разряд долго просто пропускали; с эпохи Селевкидов (с конца IV века до н. э.) его отмечали знаком из двух косых клиньев: в математических текстах только между разрядами, в астрономических — бывало и в конце числа. Самого числа ноль вавилоняне не писали. Картинка ставит знак нуля и в конце числа, и после десятков разряда, и для нуля; обычная запись здесь следует математическим текстам и ставит его только между разрядами."),
     .source = QT_TRANSLATE_NOOP("RowNote", "O. Neugebauer, The Exact Sciences in Antiquity (2nd ed., 1957); S. Chrisomalis, Numerical Notation (2010), глава о месопотамских системах; https://www.unicode.org/charts/PDF/U12400.pdf"),
     .script = AssyrianPicture, .breakdown = Sexagesimal, .base = 60},
    {.id = "roman", .name = QT_TRANSLATE_NOOP("RowNote", "Римские цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Римские цифры выросли из этрусских и италийских зарубок и лишь со временем совпали с буквами I, V, X, L, C, D, M; до сих пор в ходу для веков, глав и циферблатов. Значения складываются, меньший знак перед большим вычитается (IV = 4, CM = 900) — римляне так писали редко, правилом это стало лишь в Новое время; начиная с 5000 строка пишет число тысяч римскими цифрами с пометкой 'M. Обычная запись от 4000 следует программам (ICU) и пишет знаки ↁ (5000), ↂ (10 000) и ↇ (50 000); сами римляне писали MMMM, IↃↃ (5000), CCIↃↃ (10 000) или ставили черту над цифрой (V̅ = 5000)."),
     .source = QT_TRANSLATE_NOOP("RowNote", "K. Menninger, Number Words and Number Symbols: A Cultural History of Numbers (MIT Press, 1969), глава о римских цифрах; S. Chrisomalis, Numerical Notation (2010); ICU, система счисления roman (Unicode CLDR, numberingSystems)"),
     .script = Latin, .breakdown = Roman},
    {.id = "amharic", .name = QT_TRANSLATE_NOOP("RowNote", "Эфиопские (амхарские) цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Цифры эфиопского письма геэз, появившиеся около IV века по образцу греческих алфавитных цифр и поныне употребляемые в Эфиопии и Эритрее. Есть знаки единиц и десятков, сотни и тысячи пишутся множителем перед знаком ፻ (100), так что 5000 — ፶፻, «пятьдесят сотен», а десятки тысяч — множителем перед ፼ (10 000); нуля нет."),
     .source = QT_TRANSLATE_NOOP("RowNote", "S. Chrisomalis, Numerical Notation (2010), раздел об эфиопских цифрах; The Unicode Standard, глава Ethiopic; https://www.unicode.org/charts/PDF/U1200.pdf"),
     .breakdown = DecimalPlaces},
    {.id = "sanskrit", .name = QT_TRANSLATE_NOOP("RowNote", "Санскрит: слоговая запись Арьябхаты"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Арьябхата в «Арьябхатии» (499 год) записывал числа слогами: согласные क … म значат 1–25, य र ल व श ष स ह — 30, 40, …, 100, а гласная умножает значение на степень ста: अ — на 1, इ — на 100, उ — на 10 000. Сам он писал письмом своего времени, деванагари сложилось позже; строка берёт буквы деванагари и, как Арьябхата, ставит младшие разряды первыми."),
     .source = QT_TRANSLATE_NOOP("RowNote", "W. E. Clark (пер.), The Āryabhaṭīya of Āryabhaṭa (University of Chicago Press, 1930), Gītikāpāda, стих 2; G. Ifrah, The Universal History of Numbers (2000), глава об индийских записях чисел"),
     .script = Devanagari, .breakdown = LowestPlaceFirst},
    {.id = "armenian", .name = QT_TRANSLATE_NOOP("RowNote", "Армянские цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Буквы армянского алфавита, созданного Месропом Маштоцем около 405 года, служили и цифрами: по девять букв на единицы, десятки, сотни и тысячи, значения складываются, нуля нет. Десятки тысяч писали буквой единиц с чертой сверху (Ա̅ — 10 000); строка пишет их буквами единиц без черты, так что её 10 000 выглядит как 1 (Ա)."),
     .source = QT_TRANSLATE_NOOP("RowNote", "S. Chrisomalis, Numerical Notation (2010), раздел об армянских цифрах; The Unicode Standard, глава Armenian; https://en.wikipedia.org/wiki/Armenian_numerals"),
     .breakdown = DecimalPlaces},
    {.id = "arabic", .name = QT_TRANSLATE_NOOP("RowNote", "Восточноарабские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Цифры индийского происхождения, пришедшие к арабам в VIII–IX веках; ими пишут в арабских странах Ближнего Востока. Запись десятичная позиционная, старший разряд слева, хотя текст идёт справа налево."),
     .source = QT_TRANSLATE_NOOP("RowNote", "G. Ifrah, The Universal History of Numbers (2000), главы об индийских и арабских цифрах; The Unicode Standard, глава Arabic; https://www.unicode.org/charts/PDF/U0600.pdf")},
    {.id = "bengali", .name = QT_TRANSLATE_NOOP("RowNote", "Бенгальские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры бенгальского письма (Бангладеш, индийская Западная Бенгалия), потомки цифр брахми."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Bengali; https://www.unicode.org/charts/PDF/U0980.pdf; R. Salomon, Indian Epigraphy (Oxford University Press, 1998)")},
    {.id = "hindi", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры деванагари"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Цифры письма деванагари, которым пишут хинди, маратхи, непальский и санскрит; от индийских цифр ведут начало и арабские, и европейские «арабские» цифры."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Devanagari; https://www.unicode.org/charts/PDF/U0900.pdf; G. Ifrah, The Universal History of Numbers (2000)")},
    {.id = "fingers", .name = QT_TRANSLATE_NOOP("RowNote", "Счёт на пальцах"), .kind = Code,
     .about = QT_TRANSLATE_NOOP("RowNote", "Каждая цифра показана рукой с таким же числом поднятых пальцев. Это жест, а не письмо, поэтому здесь транскрипция: значения цифр по порядку."),
     .source = QT_TRANSLATE_NOOP("RowNote", "K. Menninger, Number Words and Number Symbols (MIT Press, 1969), глава о счёте на пальцах"),
     .script = Transcribed},
    {.id = "nko", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры нко"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Письмо нко создал Соломана Канте в 1949 году для языков манден Западной Африки; оно пишется справа налево, цифры тоже: младший разряд стоит слева."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава N'Ko; https://www.unicode.org/charts/PDF/U07C0.pdf; D. W. Oyler, A Cultural Revolution in Africa: Literacy in the Republic of Guinea since Independence (2001)"),
     .script = UnicodeRightToLeft},
    {.id = "braille", .name = QT_TRANSLATE_NOOP("RowNote", "Шрифт Брайля"), .kind = Code,
     .about = QT_TRANSLATE_NOOP("RowNote", "Рельефно-точечный шрифт для незрячих, который Луи Брайль опубликовал во Франции в 1829 году. Цифры 1–9 и 0 — клетки букв a–j; запись числа начинается с цифрового знака ⠼, но строка его не показывает."),
     .source = QT_TRANSLATE_NOOP("RowNote", "L. Braille, Procédé pour écrire les paroles, la musique et le plain-chant au moyen de points (Paris, 1829); https://www.unicode.org/charts/PDF/U2800.pdf")},
    {.id = "brahmi", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры брахми"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Брахми — древнеиндийское письмо, известное с III века до н. э. Его цифры сначала были непозиционными — свои знаки для единиц, десятков, сотен и тысяч, без нуля; к VI–VII векам из знаков 1–9 сложилась десятичная позиционная запись с нулём, предок индийских и арабских цифр, и эти поздние десятичные цифры строка и показывает."),
     .source = QT_TRANSLATE_NOOP("RowNote", "R. Salomon, Indian Epigraphy (Oxford University Press, 1998), раздел о цифрах; S. Chrisomalis, Numerical Notation (2010); https://www.unicode.org/charts/PDF/U11000.pdf")},
    {.id = "tibetan", .name = QT_TRANSLATE_NOOP("RowNote", "Тибетские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры тибетского письма, созданного в VII веке по индийскому образцу; ими пишут в Тибете, Бутане и Ладакхе."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Tibetan; https://www.unicode.org/charts/PDF/U0F00.pdf")},
    {.id = "rods", .name = QT_TRANSLATE_NOOP("RowNote", "Китайские счётные палочки"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Числа выкладывали палочками на счётной доске в Китае (с эпохи Сражающихся царств до Мин), Корее и Японии; формы чередовались по разрядам: «единицы вертикальны, десятки горизонтальны», сотни снова вертикальны. Пустой разряд оставляли пустым, на письме с XIII века его отмечали кружком 〇. Строка показывает все цифры в форме единиц."),
     .source = QT_TRANSLATE_NOOP("RowNote", "«Сунь-цзы суань цзин» (IV–V века); J. Needham, Science and Civilisation in China, vol. 3 (Cambridge University Press, 1959); https://www.unicode.org/charts/PDF/U1D360.pdf")},
    {.id = "postal", .name = QT_TRANSLATE_NOOP("RowNote", "Штриховой код почтового индекса"), .kind = Code,
     .about = QT_TRANSLATE_NOOP("RowNote", "Цифры индекса в виде штрихов для машинной сортировки писем; в американском коде POSTNET цифра — пять штрихов, два высоких и три низких. У строки свой код: каждая цифра — пять мест, из них три с полосой и два пустых. В тексте полоса — ▮, пустое место — ▯."),
     .source = QT_TRANSLATE_NOOP("RowNote", "United States Postal Service, Publication 25: Designing Letter and Reply Mail (описание POSTNET); https://en.wikipedia.org/wiki/POSTNET"),
     .script = PostalBars, .breakdown = DigitCodes},
    {.id = "greek", .name = QT_TRANSLATE_NOOP("RowNote", "Древнегреческие акрофонические цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "В Аттике не позднее VI века до н. э. (древнейшие надписи — около 550 г. до н. э.) и до рубежа эр числа писали первыми буквами их названий: Π (пять), Δ (десять), Η (сто), Χ (тысяча), Μ (десять тысяч); знаки повторяются и складываются. Из знаков пятёрок эта строка берёт только 5 и 50."),
     .source = QT_TRANSLATE_NOOP("RowNote", "M. N. Tod, The Greek Numeral Notation, Annual of the British School at Athens 18 (1911–1912); F. Cajori, A History of Mathematical Notations, vol. 1 (1928), § 33–34"),
     .breakdown = DecimalPlaces},
    {.id = "himyaritic", .name = QT_TRANSLATE_NOOP("RowNote", "Химьяритские (древнеюжноаравийские) цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Южноаравийское письмо Сабы, Химьяра и их соседей (VIII век до н. э. — VI век н. э.) шло справа налево; число стоит между двумя числовыми знаками, единицы, пятёрки, десятки, полусотни, сотни и тысячи повторяются и складываются. Знака десяти тысяч не засвидетельствовано: строка рисует свой, а в тексте пишет его как [10000]. Нуля нет: для 0 строка рисует лишь два числовых знака."),
     .source = QT_TRANSLATE_NOOP("RowNote", "S. Maktari, K. Mansour, Proposal to encode South Arabian script, L2/07-240; M. Everson, D. Yacob, L2/07-287; https://www.unicode.org/charts/PDF/U10A60.pdf"),
     .script = UnicodeRightToLeft, .breakdown = DecimalPlaces, .opening = 1, .closing = 1, .readsTyped = true},
    {.id = "egyptian", .name = QT_TRANSLATE_NOOP("RowNote", "Египетские иероглифические цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Иероглифические цифры Египта известны около 3200 г. до н. э. (ярлыки из гробницы U-j в Абидосе, булава Нармера): черта — 1, путы — 10, верёвка — 100, лотос — 1000, палец — 10 000. Каждый знак повторяется до девяти раз, значения складываются."),
     .source = QT_TRANSLATE_NOOP("RowNote", "G. Dreyer, Umm el-Qaab I: Das prädynastische Königsgrab U-j und seine frühen Schriftzeugnisse (1998); A. Gardiner, Egyptian Grammar (3rd ed., 1957); https://www.unicode.org/charts/PDF/U13000.pdf"),
     .breakdown = DecimalPlaces},
    {.id = "attic", .name = QT_TRANSLATE_NOOP("RowNote", "Аттические (геродиановы) цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Полная акрофоническая система Афин, в ходу не позднее чем с VI века до н. э. (древнейшие надписи — около 550 г. до н. э.) до рубежа эр: к Ι, Δ, Η, Χ, Μ добавлены пятёрки — Π и Π со вписанными Δ, Η, Χ, Μ для 50, 500, 5000 и 50 000. Знаки складываются, каждый повторяется не более четырёх раз."),
     .source = QT_TRANSLATE_NOOP("RowNote", "M. N. Tod, The Greek Numeral Notation, Annual of the British School at Athens 18 (1911–1912); F. Cajori, A History of Mathematical Notations, vol. 1 (1928), § 33–34; https://www.unicode.org/charts/PDF/U10140.pdf"),
     .breakdown = DecimalPlaces},
    {.id = "lao", .name = QT_TRANSLATE_NOOP("RowNote", "Лаосские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры лаосского письма, родственные тайским и кхмерским."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Lao; https://www.unicode.org/charts/PDF/U0E80.pdf")},
    {.id = "farsi", .name = QT_TRANSLATE_NOOP("RowNote", "Персидские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Расширенные восточноарабские цифры Ирана и Афганистана: 4, 5 и 6 пишутся в них иначе, а 0–3 и 7–9 выглядят как восточноарабские. Но кодируются все десять отдельно, U+06F0–U+06F9 (в ICU — система arabext), и персидский текст пишет ими каждую цифру."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Arabic (Extended Arabic-Indic Digits); https://www.unicode.org/charts/PDF/U0600.pdf; Unicode CLDR, numberingSystems: arabext"),
     .digitsFrom = 0x06F0},
    {.id = "kanji", .name = QT_TRANSLATE_NOOP("RowNote", "Японские числительные кандзи"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Иероглифы цифр 一 … 九 и разрядов 十 (10), 百 (100), 千 (1000), 万 (10 000) пришли из Китая; ноль — 〇. Цифра разряда стоит перед его знаком, пустые разряды пропускаются (四千二 = 4002); перед 十 и 百 единица не пишется, перед 千 обычно тоже, а перед 万 пишется: 一万."),
     .source = QT_TRANSLATE_NOOP("RowNote", "https://en.wikipedia.org/wiki/Japanese_numerals; The Unicode Standard, глава Han"),
     .breakdown = DecimalPlaces},
    {.id = "maya", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры майя в календарном счёте"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Майя писали цифры точками (единицы) и чертами (пятёрки), ноль — раковиной; самая ранняя известная дата «долгого счёта» — 36 г. до н. э. Картинка считает разряды, как «долгий счёт» календаря: 1, 20, 360 и 7200 дней, второй разряд доходит только до 17; строка «Письмо майя» считает те же знаки по чистому основанию 20. Картинка всегда рисует не меньше трёх разрядов; число дней (дистанционное число) пишут лишь теми, что нужны (𝋡 — 1), а дата долгого счёта имела бы пять."),
     .source = QT_TRANSLATE_NOOP("RowNote", "J. E. S. Thompson, Maya Hieroglyphic Writing: An Introduction (1950); S. Chrisomalis, Numerical Notation (2010); https://www.unicode.org/charts/PDF/U1D2E0.pdf"),
     .script = MayaPicture, .breakdown = LongCount, .base = 20},
    {.id = "ionian", .name = QT_TRANSLATE_NOOP("RowNote", "Ионийские (греческие алфавитные) цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Алфавитная запись чисел сложилась в Ионии (вероятно, в Милете); она засвидетельствована с V века до н. э., а широко распространилась в IV–III веках. Буквы идут по девять на единицы, десятки и сотни, вместе со старыми дигаммой (в виде стигмы ϛ), коппой и сампи; тысячи отмечает знак ͵ перед буквой, а число мириад писали буквой над знаком Μ (α над Μ — 10 000). Строка ставит эту букву перед Μ и для одной мириады пишет только Μ; обычная запись, как ICU, — αΜʹ."),
     .source = QT_TRANSLATE_NOOP("RowNote", "T. L. Heath, A History of Greek Mathematics, vol. 1 (1921), глава о греческой записи чисел (мириады у Аристарха и Диофанта); https://en.wikipedia.org/wiki/Greek_numerals; ICU, система счисления grek"),
     .breakdown = DecimalPlaces},
    {.id = "hebrew", .name = QT_TRANSLATE_NOOP("RowNote", "Еврейские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Буквы еврейского алфавита со значениями от 1 до 400: счёт буквами перенят у греков во II–I веках до н. э., так пишут даты еврейского календаря и номера глав. Сотни выше 400 складываются из ת и других букв, 15 и 16 пишутся 9 + 6 и 9 + 7, а буквы 298, 304 и 344 обычная запись переставляет, чтобы не вышло дурное слово (רח״צ, а не רצח «убийство»). 270, 272 и 275 она, как ICU, пишет по порядку — ר״ע, רע״ב, רע״ה; по традиции их часто пишут ע״ר, ער״ב, ער״ה, чтобы не вышли רע «зло» и רעב «голод». Пишут справа налево. Тысячи строка отмечает одним герешем ׳, так что её 1000 … 10 000 (א׳ … י׳) выглядят как обычная запись 1 … 10; обычно круглые тысячи пишут словом: אלף, ה׳ אלפים, а гереш после одной буквы значит тысячи лишь перед остальными буквами года (ה׳תשפ״ד — 5784)."),
     .source = QT_TRANSLATE_NOOP("RowNote", "S. Chrisomalis, Numerical Notation (2010), раздел о еврейских цифрах; The Unicode Standard, глава Hebrew; https://www.unicode.org/charts/PDF/U0590.pdf; ICU, система счисления hebr; https://en.wikipedia.org/wiki/Hebrew_numerals (перестановки 270–344)"),
     .script = UnicodeRightToLeft, .breakdown = DecimalPlaces, .topPlace = 1000},
    {.id = "oksidilogi", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры Оксидилоги (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Вымышленное письмо с цифрами 0–4 и знаком пятёрки: пятёрка — этот знак один, цифры 6–9 — цифра d − 5 со знаком пятёрки, число открывает знак нуля. В Юникоде этих знаков нет; транскрипция пишет открывающий знак как 0, цифры 0–5 как есть, а 6–9 как 1+5 … 4+5: 6 — «0 · 1+5», 15 — «0 · 1 · 5»."),
     .source = kInvented,
     .script = Transcribed, .breakdown = ValueDigits, .opening = 1},
    {.id = "atsekai", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры Ат-сейкай (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры вымышленного мира. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed},
    {.id = "khmer", .name = QT_TRANSLATE_NOOP("RowNote", "Кхмерские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры кхмерского письма Камбоджи. Кхмерская надпись K-127 из Самбора датирована 605 годом эры шака (683 год н. э.), ноль в дате — точка; это одна из древнейших датированных записей нуля."),
     .source = QT_TRANSLATE_NOOP("RowNote", "G. Cœdès, À propos de l'origine des chiffres arabes, Bulletin of the School of Oriental Studies 6 (1931); https://www.unicode.org/charts/PDF/U1780.pdf")},
    {.id = "narn", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры нарнов (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры вымышленного инопланетного народа из телефантастики. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed},
    {.id = "futurama", .name = QT_TRANSLATE_NOOP("RowNote", "Инопланетные цифры из мультсериала (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры вымышленного инопланетного письма. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed},
    {.id = "stargate", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры «Звёздных врат» (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры из вымышленного мира межзвёздных врат. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed},
    {.id = "kannada", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры каннада"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры письма каннада, которым пишут в индийском штате Карнатака."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Kannada; https://www.unicode.org/charts/PDF/U0C80.pdf")},
    {.id = "tamil", .name = QT_TRANSLATE_NOOP("RowNote", "Тамильские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Цифры тамильского письма юга Индии и Шри-Ланки. Исторически тамилы писали числа без нуля, со знаками ௰ (10), ௱ (100) и ௲ (1000); десятичная запись с нулём ௦ пришла позже, и строка пишет современные десятичные цифры."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Tamil; https://www.unicode.org/charts/PDF/U0B80.pdf")},
    {.id = "thai", .name = QT_TRANSLATE_NOOP("RowNote", "Тайские цифры"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры тайского письма; в Таиланде ими пишут наравне с европейскими."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Thai; https://www.unicode.org/charts/PDF/U0E00.pdf")},
    {.id = "gorwelion", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры Gorwelion (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры вымышленного мира; число стоит между открывающим и закрывающим знаками (в транскрипции ⟨ и ⟩). В Юникоде их нет."),
     .source = kInvented,
     .script = Transcribed, .opening = 1, .closing = 1},
    {.id = "klingon", .name = QT_TRANSLATE_NOOP("RowNote", "Клингонские цифры"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Цифры придуманного для кино языка клингонов. В Юникод они не вошли (есть лишь частная раскладка CSUR), поэтому здесь транскрипция."),
     .source = QT_TRANSLATE_NOOP("RowNote", "ConScript Unicode Registry, Klingon (U+F8D0–U+F8FF); https://www.evertype.com/standards/csur/klingon.html"),
     .script = Transcribed},
    {.id = "osmanya", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры османья"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Письмо османья создал Осман Юсуф Кенадид в 1920–1922 годах для сомалийского языка, со своими десятичными цифрами; в 1972 году официальным письмом сомалийского стала латиница."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Osmanya; https://www.unicode.org/charts/PDF/U10480.pdf")},
    {.id = "dancing", .name = QT_TRANSLATE_NOOP("RowNote", "Пляшущие человечки (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Шифр из детективного рассказа, где знаки — фигурки пляшущих человечков; здесь у каждой десятичной цифры своя фигурка. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed},
    {.id = "kaya", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры кая-ли"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Письмо кая-ли создал Хтэ Бу Пхэ в 1962 году для языков каренни (кая) Мьянмы и Таиланда, со своими десятичными цифрами."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Kayah Li; https://www.unicode.org/charts/PDF/UA900.pdf")},
    {.id = "hmong", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры пахау-хмонг"), .kind = LivingDigits,
     .about = QT_TRANSLATE_NOOP("RowNote", "Письмо пахау-хмонг создал Шонг Лы Янг в Лаосе в 1959 году для белого и зелёного хмонг, со своими десятичными цифрами."),
     .source = QT_TRANSLATE_NOOP("RowNote", "M. Everson, Final proposal to encode the Pahawh Hmong script, L2/12-013; W. A. Smalley, C. K. Vang, G. Y. Yang, Mother of Writing: The Origin and Development of a Hmong Messianic Script (1990)")},
    {.id = "spacekeys", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры «Космических кеев» (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры вымышленного космического мира. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed},
    {.id = "tentonese", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры Tentonese (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры вымышленного языка. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed},
    {.id = "zentlardy", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры Zentlardy (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Десятичные цифры вымышленного языка. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed},
    {.id = "dni", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры д'ни (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Вымышленный народ д'ни из компьютерных игр-головоломок считает по основанию 25. В Юникоде этих цифр нет (есть лишь частная раскладка UCSUR), поэтому здесь транскрипция."),
     .source = QT_TRANSLATE_NOOP("RowNote", "Under-ConScript Unicode Registry (UCSUR), D'ni; https://www.kreativekorp.com/ucsur/"),
     .script = Transcribed, .breakdown = ValueDigits, .base = 25},
    {.id = "fourlines", .name = QT_TRANSLATE_NOOP("RowNote", "Четыре линии (вымышленные шестнадцатеричные цифры)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Вымышленные цифры по основанию 16, собранные из четырёх черт. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed, .breakdown = ValueDigits, .base = 16},
    {.id = "ekklemon", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры Экклемон (вымышленные шестнадцатеричные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Вымышленные цифры по основанию 16. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed, .breakdown = ValueDigits, .base = 16},
    {.id = "brilliant", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры Бриллиант (вымышленные шестнадцатеричные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Вымышленные цифры по основанию 16. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed, .breakdown = ValueDigits, .base = 16},
    {.id = "quadnary", .name = QT_TRANSLATE_NOOP("RowNote", "Четверичные цифры (вымышленные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Вымышленные цифры по основанию 4. В Юникоде их нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed, .breakdown = ValueDigits, .base = 4},
    {.id = "binary", .name = QT_TRANSLATE_NOOP("RowNote", "Двоичная запись"), .kind = Code,
     .about = QT_TRANSLATE_NOOP("RowNote", "Число по основанию 2, как его хранит компьютер: разряды — степени двойки; двоичную арифметику описал Лейбниц в 1703 году. Цифры нарисованы особыми знаками, поэтому здесь транскрипция."),
     .source = QT_TRANSLATE_NOOP("RowNote", "G. W. Leibniz, Explication de l'arithmétique binaire, Mémoires de l'Académie royale des sciences (1703)"),
     .script = Transcribed, .breakdown = ValueDigits, .base = 2},
    {.id = "perif", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры Периф (вымышленные двенадцатеричные)"), .kind = Invented,
     .about = QT_TRANSLATE_NOOP("RowNote", "Вымышленные цифры по основанию 12, число в скобках. В Юникоде этих цифр нет, поэтому здесь транскрипция."),
     .source = kInvented,
     .script = Transcribed, .breakdown = ValueDigits, .base = 12, .opening = 1, .closing = 1},
    {.id = "mayascript", .name = QT_TRANSLATE_NOOP("RowNote", "Цифры майя по основанию 20"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Те же знаки майя — точки, черты и раковина нуля, — но разряды идут по чистому основанию 20: 1, 20, 400, 8000. Картинка «Майя» считает по календарю, и её второй разряд доходит только до 17."),
     .source = QT_TRANSLATE_NOOP("RowNote", "J. Quinn, Mayan Numerals, L2/16-264; https://www.unicode.org/charts/PDF/U1D2E0.pdf; S. Chrisomalis, Numerical Notation (2010)"),
     .breakdown = ValueDigits, .base = 20},
    {.id = "hungarian", .name = QT_TRANSLATE_NOOP("RowNote", "Старовенгерские (секейские) руны"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Руническое письмо венгров, восходящее к древнетюркскому; находки известны с X века, но большинство надписей — XIII–XVII веков, у секеев Трансильвании. Числа складываются из знаков 1, 5, 10, 50, 100 и 1000, а число тысяч строка пишет теми же знаками перед знаком тысячи."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, глава Old Hungarian; https://www.unicode.org/charts/PDF/U10C80.pdf; https://en.wikipedia.org/wiki/Old_Hungarian_script"),
     .breakdown = DecimalPlaces, .topPlace = 1000},
    {.id = "manchu", .name = QT_TRANSLATE_NOOP("RowNote", "Маньчжурские числительные"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Маньчжурский язык империи Цин (XVII — начало XX века) писал числа словами — вертикальным письмом, переделанным из монгольского в 1599 году. У десятков свои слова (orin 20, gūsin 30 … uyunju 90, а 15 — tofohon), а перед tanggū (100), minggan (1000) и tumen (10 000) стоит множитель. Нуля нет: строка рисует для нуля и после круглых сотен девятку пахау-хмонг, у которой в шрифте общий код, и в тексте этого знака нет."),
     .source = QT_TRANSLATE_NOOP("RowNote", "P. G. von Möllendorff, A Manchu Grammar, with Analysed Texts (Shanghai, 1892), раздел о числительных; https://www.unicode.org/charts/PDF/U1800.pdf (маньчжурских цифр в Юникоде нет)"),
     .script = UnicodeWords, .breakdown = DecimalPlaces, .borrowed = 80},
    {.id = "gothic", .name = QT_TRANSLATE_NOOP("RowNote", "Готские цифры"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Готский алфавит, созданный епископом Вульфилой в IV веке для перевода Библии, служил и цифрами: по девять букв на единицы, десятки и сотни (для 90 и 900 — знаки без звукового значения), число выделяли точками или чертой (·𐌹𐌱· — 12). Знака тысяч в нём нет: рукописи пишут число и слово «тысяча» (·𐌱· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 — 2000), а строка — буквами единиц и десятков, так что её 1000 (𐌰) и 10 000 (𐌹) выглядят как 1 и 10."),
     .source = QT_TRANSLATE_NOOP("RowNote", "J. Wright, Grammar of the Gothic Language (Oxford, 1910), § 2 и глава о числительных (þūsundi, мн. ч. þūsundjōs); https://www.unicode.org/charts/PDF/U10330.pdf"),
     .breakdown = DecimalPlaces},
    {.id = "suzhou", .name = QT_TRANSLATE_NOOP("RowNote", "Сучжоуские цифры (хуама)"), .kind = Historical,
     .about = QT_TRANSLATE_NOOP("RowNote", "Торговые цифры Китая, выросшие из записи счётными палочками; купцы писали ими цены весь XX век, в Гонконге их видно и теперь. Запись позиционная: цифры подряд (пустой разряд — 〇), под ними — старший разряд и мера, а 1, 2, 3 пишут то вертикально 〡〢〣, то горизонтально 一二三, чтобы соседние не слились. Строка же ставит цифры множителями перед иероглифами разрядов 萬, 千, 百, 十."),
     .source = QT_TRANSLATE_NOOP("RowNote", "The Unicode Standard, CJK Symbols and Punctuation (U+3007, U+3021–U+3029); https://www.unicode.org/charts/PDF/U3000.pdf; «What's the deal with those funny numbers you see in old market stalls?», South China Morning Post, 2016"),
     .breakdown = DecimalPlaces},
    {.id = "morse", .name = QT_TRANSLATE_NOOP("RowNote", "Азбука Морзе"), .kind = Code,
     .about = QT_TRANSLATE_NOOP("RowNote", "Телеграфный код, созданный в 1830–1840-х годах; в международной азбуке Морзе каждая цифра — пять точек и тире, 1 = ·−−−−, 0 = −−−−−. Строка кодирует каждую введённую цифру, включая ведущие нули."),
     .source = QT_TRANSLATE_NOOP("RowNote", "ITU-R M.1677-1, International Morse code (2009); https://www.itu.int/rec/R-REC-M.1677"),
     .script = Morse, .breakdown = DigitCodes},
});
// clang-format on
#pragma GCC diagnostic pop

} // namespace

std::string NameOf(const RowNote &note)
{
    return FromTable("RowNote", note.name);
}

std::string AboutOf(const RowNote &note)
{
    return FromTable("RowNote", note.about);
}

std::string SourceOf(const RowNote &note)
{
    return FromTable("RowNote", note.source);
}

const RowNote *FindRowNote(std::string_view id)
{
    // Looked up for every row of every number of a table: the ids are measured once.
    static const std::unordered_map<std::string_view, const RowNote *> byId = [] {
        std::unordered_map<std::string_view, const RowNote *> notes;
        for (const RowNote &note : kRowNotes)
            notes.emplace(note.id, &note);
        return notes;
    }();
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

} // namespace numerals
