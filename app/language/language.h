// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: Russian, its own, or English. The option
// --lang, else the choice the guide stored, else the desktop's language
// decides; the program's translation and Qt's own follow it.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace app {

enum class Language { Russian, English };

// "ru" or "en" as --lang takes it; nothing for any other text.
std::optional<Language> LanguageNamed(std::string_view name);

// The value of --lang in the arguments, when it names a language; a wrong
// value is the command line's to report.
std::optional<Language> LanguageOption(int argc, char *argv[]);

// The choice kept from the guide's window, if one was made; a stored value
// that names no language is no choice.
std::optional<Language> StoredLanguage();
// False when the choice cannot be kept: the settings file cannot be written.
bool StoreLanguage(Language language);
// Where the choices are kept, as a message names it.
QString StoredChoicesPath();

// The language of this run: the option, else the stored choice, else the desktop's.
Language ChooseLanguage(std::optional<Language> option);

// Loads the translations of the language, the program's own embedded ones and
// Qt's for its dialogs and context menus, and routes the converters' prose
// through them. Before the application object exists the texts already
// follow it (the command line runs then); call it again once the object
// exists, so that tr() follows it too.
void UseLanguage(Language language);

Language CurrentLanguage();

} // namespace app
