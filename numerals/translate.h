// SPDX-License-Identifier: GPL-3.0-or-later
// The prose of the converters in the reader's language. The library stays
// free of Qt: its texts are Russian UTF-8, marked for Qt's lupdate, and each
// one passes through a translator that the program sets once it has chosen
// its language. Until then, and in the library's own tests, every text is
// its Russian self.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// lupdate reads this mark in the source; a table keeps the Russian text and
// its user translates it with the same context where the text is shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace numerals {

// Turns a Russian source text of a context into the reader's language, UTF-8.
using Translator = std::string (*)(const char *context, const char *text);

// nullptr restores the Russian texts.
void SetTranslator(Translator translator);

// Changes whenever the translator is set: a text made once for many uses is
// made again when it differs from the one it was made for.
unsigned TranslatorGeneration();

// The text of the context in the reader's language. lupdate takes a call of
// this function as it takes QCoreApplication::translate, so both arguments
// are written as string literals at the call.
std::string Translated(const char *context, const char *text);

// A text that a table marks with QT_TRANSLATE_NOOP(context, …), in the
// reader's language.
std::string FromTable(const char *context, const char *text);

// The pattern with %1, %2, … %9 replaced by the arguments in turn, so that a
// translation may put them in its own order.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace numerals
