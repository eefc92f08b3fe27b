// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language/language.h"

#include "app/language/option_value.h"
#include "numerals/translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace app {

namespace {

constexpr std::string_view kOption = "--lang";

struct Translators {
    Language language = Language::Russian;
    std::unique_ptr<QTranslator> own; // none for Russian: the source texts are Russian
    std::unique_ptr<QTranslator> qt;
};

Translators &InUse()
{
    static Translators translators;
    return translators;
}

QSettings Settings()
{
    return QSettings(QStringLiteral("xantira"), QStringLiteral("xantira"));
}

const QString kLanguageKey = QStringLiteral("language");

QString CodeOf(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::unique_ptr<QTranslator> Loaded(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator;
}

// A source text of the context in the language in use, with or without an
// application object: the converters' prose is asked for before one exists.
std::string TranslatedUtf8(const char *context, const char *text)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, text).toStdString();
    const std::unique_ptr<QTranslator> &own = InUse().own;
    const QString translated = own ? own->translate(context, text) : QString();
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

void Install(const std::unique_ptr<QTranslator> &translator)
{
    if (translator && QCoreApplication::instance())
        QCoreApplication::installTranslator(translator.get());
}

// Russian for a Russian desktop and where no language is set (C, POSIX),
// English for any other.
Language DesktopLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    // Qt names the C and POSIX locales "C", or gives no language at all.
    if (languages.isEmpty())
        return Language::Russian;
    const QString first = languages.first();
    if (first == u"C" || first.startsWith(u"ru"))
        return Language::Russian;
    return Language::English;
}

} // namespace

std::optional<Language> LanguageNamed(std::string_view name)
{
    if (name == "ru")
        return Language::Russian;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

std::optional<Language> LanguageOption(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (const OptionValue lang = TakeOptionValue(kOption, argc, argv, i); lang.value)
            return LanguageNamed(*lang.value);
    }
    return std::nullopt;
}

std::optional<Language> StoredLanguage()
{
    return LanguageNamed(Settings().value(kLanguageKey).toString().toStdString());
}

void StoreLanguage(Language language)
{
    Settings().setValue(kLanguageKey, CodeOf(language));
}

Language ChooseLanguage(std::optional<Language> option)
{
    if (option)
        return *option;
    if (const std::optional<Language> stored = StoredLanguage())
        return *stored;
    return DesktopLanguage();
}

void UseLanguage(Language language)
{
    Translators &inUse = InUse();
    if (inUse.language != language || (!inUse.own && !inUse.qt)) {
        inUse = Translators{language, nullptr, nullptr};
        if (language == Language::English)
            inUse.own = Loaded(QStringLiteral(":/i18n/xantira_en.qm"), {});
        else
            inUse.qt = Loaded(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    Install(inUse.own);
    Install(inUse.qt);
    numerals::SetTranslator(language == Language::Russian ? nullptr : &TranslatedUtf8);
}

Language CurrentLanguage()
{
    return InUse().language;
}

} // namespace app
