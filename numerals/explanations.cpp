// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/explanations.h"

#include "numerals/read_back.h"
#include "numerals/readings.h"
#include "numerals/row_notes.h"
#include "numerals/standard_forms.h"
#include "numerals/translate.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <vector>

namespace numerals {

namespace {

using Term = BreakdownTerm;

std::string Superscript(int k)
{
    static constexpr std::array<std::string_view, 10> kDigits = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (char c : std::to_string(k))
        text += kDigits[std::size_t(c - '0')];
    return text;
}

// "9×10²", "9×10" or "9" for the digit 9 in the place k of a base.
std::string DigitTimesPower(int digit, int base, int k)
{
    std::string text = std::to_string(digit);
    if (k >= 1)
        text += "×" + std::to_string(base);
    if (k >= 2)
        text += Superscript(k);
    return text;
}

std::string Joined(const std::vector<std::string> &signs, std::string_view between)
{
    std::string text;
    for (const std::string &sign : signs)
        text += (text.empty() ? "" : std::string(between)) + sign;
    return text;
}

// Code points of right-to-left scripts and Arabic digits, which would turn
// the order of the text around them.
bool IsRightToLeft(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)
           || (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

// A run of signs set apart from the text around it (first strong isolate),
// where it holds right-to-left signs, so that a breakdown reads in its
// written order whatever the direction of its signs.
std::string Isolated(std::string text)
{
    const std::vector<std::string> points = CodePoints(text);
    if (std::ranges::none_of(points, [](const std::string &point) { return IsRightToLeft(Decoded(point)); }))
        return text;
    return "\u2068" + text + "\u2069";
}

class Explainer
{
public:
    Explainer(const RowNote &note, Converter convert, std::u16string_view raw, int n)
        : m_note(note)
        , m_convert(convert)
        , m_raw(raw)
        , m_n(n)
    { }

    std::string Line() const
    {
        const std::string reading = ReadingText();
        if (reading.empty() && DrawsSomething())
            return Translated("Explanation", "Для этого числа у системы нет знаков.");
        if (reading.empty())
            return Translated("Explanation", "Для этого числа у системы нет знаков: строка пуста.");
        if (!ShowsTheNumber() && !IsPlainDecimal())
            return Isolated(reading);
        const std::vector<Term> terms = Terms();
        std::string line = Isolated(reading) + " = ";
        if (terms.empty())
            return line + std::to_string(m_n);
        for (std::size_t i = 0; i < terms.size(); ++i) {
            if (i > 0)
                line += m_note.breakdown == Breakdown::DigitCodes ? ", " : " + ";
            line += TermText(terms[i]);
        }
        if (m_note.base != 10 && m_note.breakdown != Breakdown::DigitCodes && terms.size() > 1)
            line += " = " + std::to_string(m_n);
        return line;
    }

    std::string Remark() const
    {
        if (ShowsTheNumber())
            return {};
        const std::string number = std::to_string(m_n);
        switch (m_note.breakdown) {
        case Breakdown::TypedDigits:
            if (IsPlainDecimal())
                return Translated("Explanation", "Ведущие нули строка показывает так, как они введены.");
            return Filled(Translated("Explanation",
                                     "Строка переводит каждый введённый символ по отдельности, поэтому пробелы, "
                                     "знак, «$», «x» и шестнадцатеричные цифры выглядят как посторонние знаки, а не "
                                     "как число %1."),
                          {number});
        case Breakdown::DigitCodes:
            if (IsPlainDecimal())
                return Translated("Explanation", "Ведущие нули строка показывает так, как они введены.");
            return Filled(Translated("Explanation", "Строка кодирует только цифры введённого текста, остальные "
                                                    "символы она пропускает, поэтому код не совпадает с числом %1."),
                          {number});
        default:
            if (IsPlainDecimal())
                return {};
            return Filled(Translated("Explanation", "Строка читает введённые символы с конца, по разряду на символ, "
                                                    "и всё, что не цифра, считает нулём, поэтому знаки не совпадают "
                                                    "с числом %1."),
                          {number});
        }
    }

    // Where the row draws n as it draws other numbers: which they are, and
    // which numbers' usual forms look like it.
    std::string Alike() const
    {
        const std::string reading = ReadRow(m_note.id, m_convert, DecimalText(m_n), m_n).text;
        const auto read = reading.empty() ? std::nullopt : ReadNumeral(Utf16(reading), m_note.id);
        std::string drawnAlike;
        std::string usuallyAlike;
        for (const SystemReading &other : read ? read->readings : std::vector<SystemReading>()) {
            const int value = other.value;
            if (other.system->row != m_note.id || value == m_n || value > kLargestNumber)
                continue;
            const bool drawnSo = ReadRow(m_note.id, m_convert, DecimalText(value), value).text == reading;
            if (!drawnSo && StandardFormOf(m_note.id, m_convert, value).text != reading)
                continue;
            std::string &alike = drawnSo ? drawnAlike : usuallyAlike;
            alike += (alike.empty() ? "" : ", ") + std::to_string(value);
        }
        std::string text;
        if (!drawnAlike.empty())
            text += Filled(Translated("Explanation", "Так же строка пишет и %1."), {drawnAlike});
        if (!usuallyAlike.empty())
            text += (text.empty() ? "" : " ")
                    + Filled(Translated("Explanation", "Так обычно пишут число %1."), {usuallyAlike});
        return text;
    }

    std::vector<Term> Summands() const
    {
        if (!ShowsTheNumber() && !IsPlainDecimal())
            return {};
        return Terms();
    }

private:
    bool Shows(Script script) const { return m_note.script == script; }
    bool IsPicture() const { return m_convert == nullptr; }

    // Whether the row draws a sign that its reading leaves out (a borrowed one).
    bool DrawsSomething() const
    {
        return !IsPicture() && std::ranges::any_of(m_convert(m_raw), [](char16_t code) { return code != u' '; });
    }

    bool ReadsTyped() const
    {
        return m_note.readsTyped || m_note.breakdown == Breakdown::TypedDigits
               || m_note.breakdown == Breakdown::DigitCodes;
    }

    // Whether the row shows what it shows for the number's plain decimal text.
    bool ShowsTheNumber() const
    {
        return !ReadsTyped() || ReadingText() == ReadRow(m_note.id, m_convert, DecimalText(m_n), m_n).text;
    }

    bool IsPlainDecimal() const
    {
        return !m_raw.empty() && m_raw.find_first_not_of(u"0123456789") == std::u16string_view::npos;
    }

    std::string ReadingText() const { return ReadRow(m_note.id, m_convert, m_raw, m_n).text; }

    // Number words one by one, also where one glyph shows two ("juwan emu", ten one).
    std::vector<std::string> SignsOf(std::u16string_view raw) const
    {
        std::vector<std::string> signs = ReadingSigns(m_note.id, m_convert(raw));
        if (!Shows(Script::UnicodeWords))
            return signs;
        std::vector<std::string> words;
        for (const std::string &sign : signs) {
            for (const auto word : std::views::split(sign, ' '))
                words.emplace_back(word.begin(), word.end());
        }
        return words;
    }

    std::vector<std::string> SignsOfValue(int value) const
    {
        if (IsPicture())
            return CodePoints(ReadPicture(m_note.id, value).text);
        return SignsOf(DecimalText(value));
    }

    std::string TermText(const Term &term) const
    {
        const bool transcribed = Shows(Script::Transcribed) || Shows(Script::HieraticPicture);
        if (m_note.breakdown == Breakdown::DigitCodes)
            return Isolated(Joined(term.signs, "")) + " " + term.worth;
        if (transcribed || term.signs.empty())
            return term.worth;
        return Isolated(Joined(term.signs, Shows(Script::UnicodeWords) ? " " : "")) + " " + term.worth;
    }

    std::vector<Term> Terms() const
    {
        switch (m_note.breakdown) {
        case Breakdown::Roman:
            return RomanTerms();
        case Breakdown::TypedDigits:
        case Breakdown::DigitCodes:
            return TypedDigitTerms();
        case Breakdown::ValueDigits:
            return ValueDigitTerms();
        case Breakdown::LongCount:
            return LongCountTerms();
        case Breakdown::Sexagesimal:
            return SexagesimalTerms();
        case Breakdown::DecimalPlaces:
            return PlaceTerms();
        case Breakdown::LowestPlaceFirst:
            return LowestFirstTerms();
        }
        return {};
    }

    std::vector<Term> TypedDigitTerms() const
    {
        // The digits typed, leading zeros too; a text with other characters
        // comes here only when the row shows no more than the number's digits.
        const std::u16string typed = IsPlainDecimal() ? std::u16string(m_raw) : DecimalText(m_n);
        std::vector<Term> terms;
        const int places = int(typed.size());
        for (int i = 0; i < places; ++i) {
            const int digit = typed[std::size_t(i)] - u'0';
            const std::string worth = m_note.breakdown == Breakdown::DigitCodes
                                          ? std::to_string(digit)
                                          : DigitTimesPower(digit, 10, places - 1 - i);
            terms.push_back({SignsOf(std::u16string_view(typed).substr(std::size_t(i), 1)), worth});
        }
        return terms;
    }

    std::vector<Term> ValueDigitTerms() const
    {
        const std::vector<int> digits = DigitsInBase(m_n, m_note.base);
        std::vector<Term> terms;
        const int places = int(digits.size());
        for (int i = 0; i < places; ++i)
            terms.push_back({SignsOfValue(digits[std::size_t(i)]),
                             DigitTimesPower(digits[std::size_t(i)], m_note.base, places - 1 - i)});
        return terms;
    }

    std::vector<Term> LongCountTerms() const
    {
        const std::vector<int> digits = LongCountDigits(m_n);
        // The places from the units up: 1, 20, 360, then twenty times the one before.
        std::vector<int> worth = {1, 20, 360};
        while (worth.size() < digits.size())
            worth.push_back(worth.back() * 20);
        std::vector<Term> terms;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int place = worth[digits.size() - 1 - i];
            std::string sign;
            AppendUtf8(sign, char32_t(0x1D2E0 + digits[i]));
            terms.push_back(
                {{sign},
                 place == 1 ? std::to_string(digits[i]) : std::to_string(digits[i]) + "×" + std::to_string(place)});
        }
        return terms;
    }

    std::vector<Term> SexagesimalTerms() const
    {
        std::vector<Term> terms;
        for (const SignGroup &group : AssyrianGroups(m_n)) {
            terms.push_back({{group.signs},
                             group.place == 1 ? std::to_string(group.digit)
                                              : std::to_string(group.digit) + "×" + std::to_string(group.place)});
        }
        return terms;
    }

    // Runs of one letter, a smaller letter before a larger one, and the
    // thousands counted before 'M as one term.
    std::vector<Term> RomanTerms() const
    {
        const std::string reading = ReadingText();
        std::vector<Term> terms;
        std::string_view rest = reading;
        if (const auto mark = rest.find("'M"); mark != std::string_view::npos) {
            terms.push_back({{std::string(rest.substr(0, mark + 2))}, std::to_string(m_n / 1000 * 1000)});
            rest.remove_prefix(mark + 2);
        }
        const auto value = [](char c) {
            switch (c) {
            case 'I':
                return 1;
            case 'V':
                return 5;
            case 'X':
                return 10;
            case 'L':
                return 50;
            case 'C':
                return 100;
            case 'D':
                return 500;
            default:
                return 1000;
            }
        };
        while (!rest.empty()) {
            std::size_t length = 1;
            int worth = value(rest[0]);
            if (rest.size() >= 2 && value(rest[1]) > worth) {
                worth = value(rest[1]) - worth;
                length = 2;
            } else {
                while (length < rest.size() && rest[length] == rest[0])
                    ++length;
                worth *= int(length);
            }
            terms.push_back({{std::string(rest.substr(0, length))}, std::to_string(worth)});
            rest.remove_prefix(length);
        }
        return terms;
    }

    // One term per place whose value is not zero, the highest place taking
    // all that lies above it; when the signs of the terms do not line up with the signs
    // shown (a place written together with the next, as Hebrew 15), the two
    // lowest places become one term, and failing that the whole number.
    std::vector<Term> PlaceTerms() const
    {
        std::vector<int> values = {m_n / m_note.topPlace * m_note.topPlace};
        for (int place = m_note.topPlace / 10; place >= 1; place /= 10)
            values.push_back(m_n / place % 10 * place);
        return TermsLinedUp(values);
    }

    // Aryabhata's syllables from the lowest: a count below a hundred is one
    // consonant up to 25, a tens consonant and a units one above 29, twenty
    // and the rest between; the hundreds below ten thousand are such a count
    // with the vowel i, and the myriads a units consonant with u.
    std::vector<Term> LowestFirstTerms() const
    {
        std::vector<int> values;
        const auto addCount = [&values](int count, int worth) {
            if (count >= 30)
                values.insert(values.end(), {count % 10 * worth, count / 10 * 10 * worth});
            else if (count > 25)
                values.insert(values.end(), {(count - 20) * worth, 20 * worth});
            else
                values.push_back(count * worth);
        };
        addCount(m_n % 100, 1);
        addCount(m_n % 10000 / 100, 100);
        values.push_back(m_n / 10000 * 10000);
        return TermsLinedUp(values);
    }

    std::vector<Term> TermsLinedUp(std::vector<int> values) const
    {
        std::erase(values, 0);
        if (Shows(Script::HieraticPicture)) {
            // The transcription names each sign by its value already.
            std::vector<Term> terms;
            for (int value : values)
                terms.push_back({{}, std::to_string(value)});
            return terms;
        }
        const std::vector<std::string> shown = IsPicture() ? CodePoints(ReadingText()) : SignsOf(m_raw);
        for (;;) {
            if (auto terms = SplitShown(values, shown))
                return *terms;
            if (values.size() < 2)
                return {{shown, std::to_string(m_n)}};
            MergeLowestPlaces(values);
        }
    }

    // Gives each value the signs shown that begin as its own signs do; a
    // value may write more on its own (Manchu ends a round hundred with a
    // zero) than it does within the number.
    std::optional<std::vector<Term>> SplitShown(const std::vector<int> &values,
                                                const std::vector<std::string> &shown) const
    {
        std::vector<Term> terms;
        auto next = shown.begin();
        for (int value : values) {
            const std::vector<std::string> own = SignsOfValue(value);
            const auto common = std::ranges::mismatch(own, std::ranges::subrange(next, shown.end())).in2;
            if (common == next)
                return std::nullopt;
            terms.push_back({{next, common}, std::to_string(value)});
            next = common;
        }
        if (next != shown.end())
            return std::nullopt;
        return terms;
    }

    void MergeLowestPlaces(std::vector<int> &values) const
    {
        // The two smallest values, whichever end of the order they are at.
        const bool lowestFirst = m_note.breakdown == Breakdown::LowestPlaceFirst;
        const std::size_t a = lowestFirst ? 0 : values.size() - 2;
        values[a] += values[a + 1];
        values.erase(values.begin() + std::ptrdiff_t(a + 1));
    }

    const RowNote &m_note;
    Converter m_convert;
    std::u16string_view m_raw;
    int m_n;
};

} // namespace

std::string BreakdownLine(std::string_view id, Converter convert, std::u16string_view raw, int n)
{
    const RowNote *note = FindRowNote(id);
    if (!note)
        return {};
    return Explainer(*note, convert, raw, n).Line();
}

std::vector<BreakdownTerm> BreakdownTerms(std::string_view id, Converter convert, std::u16string_view raw, int n)
{
    const RowNote *note = FindRowNote(id);
    if (!note)
        return {};
    return Explainer(*note, convert, raw, n).Summands();
}

std::string Explanation(std::string_view id, Converter convert, std::u16string_view raw, int n)
{
    const RowNote *note = FindRowNote(id);
    if (!note)
        return {};
    const Explainer explainer(*note, convert, raw, n);
    std::string text = NameOf(*note) + "\n" + AboutOf(*note) + "\n" + explainer.Line();
    if (const std::string remark = explainer.Remark(); !remark.empty())
        text += "\n" + remark;
    if (const std::string alike = explainer.Alike(); !alike.empty())
        text += "\n" + alike;
    const StandardForm standard = StandardFormOf(id, convert, n);
    if (!standard.text.empty() && standard.text != ReadRow(id, convert, raw, n).text)
        text
            += "\n"
               + Filled(Translated("Explanation", "%1 Обычная запись: %2"), {WhyOf(standard), Isolated(standard.text)});
    else if (standard.text.empty() && !standard.why.empty())
        text += "\n" + WhyOf(standard);
    return text;
}

} // namespace numerals
