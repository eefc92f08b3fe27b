// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/rules.h"

#include "numerals/row_notes.h"
#include "numerals/translate.h"

namespace practice {

using numerals::Breakdown;
using numerals::Translated;

// By the way the system takes a number apart, which its explanation shows too.
std::string RuleOf(std::string_view id)
{
    const numerals::RowNote *note = numerals::FindRowNote(id);
    if (!note)
        return {};
    switch (note->breakdown) {
    case Breakdown::Roman:
        return Translated("PracticeRule", "Значения знаков складываются, а меньший знак перед бо́льшим вычитается: "
                                          "IV = 5 − 1 = 4, XC = 100 − 10 = 90; один знак стоит подряд не больше "
                                          "трёх раз.");
    case Breakdown::TypedDigits:
    case Breakdown::DigitCodes:
        return Translated("PracticeRule", "Позиционная запись: у каждой цифры от 0 до 9 свой знак, и он значит "
                                          "единицы, десятки, сотни… по своему месту, считая справа; пустой разряд "
                                          "пишется нулём.");
    case Breakdown::ValueDigits:
        return numerals::Filled(Translated("PracticeRule", "Позиционная запись по основанию %1: знак на каждом "
                                                           "месте значит цифру от 0 до %2, умноженную на 1, %1, "
                                                           "%1 × %1… по месту, считая справа."),
                                {std::to_string(note->base), std::to_string(note->base - 1)});
    case Breakdown::LongCount:
        return Translated("PracticeRule", "Счёт по двадцати: разряды значат 7200, 360, 20 и 1, от старшего к "
                                          "младшему, и в каждом стоит знак числа от 0 до 19.");
    case Breakdown::Sexagesimal:
        return Translated("PracticeRule", "Шестидесятеричная запись: разряды значат 3600, 60 и 1; внутри разряда "
                                          "знаки десятков и единиц складываются.");
    case Breakdown::DecimalPlaces:
        return Translated("PracticeRule", "Запись по разрядам, от старшего к младшему: у тысяч, сотен, десятков и "
                                          "единиц свои знаки, и их значения складываются; пустой разряд "
                                          "пропускается.");
    case Breakdown::LowestPlaceFirst:
        return Translated("PracticeRule", "Разряды идут от младшего к старшему: сначала единицы и десятки, потом "
                                          "сотни и дальше; значения складываются.");
    }
    return {};
}

} // namespace practice
