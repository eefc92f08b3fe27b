// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language/language.h"

#include "app/language/option_value.h"
#include "numerals/translate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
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

const QString kLanguageKey = QStringLiteral("language");
// Far more than the settings take; the rest of a larger file is not read.
constexpr qint64 kLargestSettings = 64 * 1024;

// The settings as plain "key=value" lines of text. Qt's own format turns a
// value written as @Variant(...) into the object it names, a picture too,
// which cannot exist before the application object and ends the program; a
// value here is only ever text, and one that names no choice is ignored.
bool ReadPlain(QIODevice &device, QSettings::SettingsMap &map)
{
    for (const QByteArray &line : device.read(kLargestSettings).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('['))
            map.insert(QString::fromUtf8(line.left(equals).trimmed()),
                       QString::fromUtf8(line.mid(equals + 1).trimmed()));
    }
    return true;
}

bool WritePlain(QIODevice &device, const QSettings::SettingsMap &map)
{
    QByteArray text = "[General]\n";
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().typeId() == QMetaType::QString)
            text += it.key().toUtf8() + '=' + it.value().toString().toUtf8() + '\n';
    }
    return device.write(text) == text.size();
}

QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/xantira/xantira.conf");
}

// The settings, where the place holds a file or nothing: a FIFO would never end.
std::optional<QSettings> Settings()
{
    static const QSettings::Format plain = QSettings::registerFormat(QStringLiteral("conf"), ReadPlain, WritePlain);
    const QFileInfo file(SettingsPath());
    if (file.exists() && !file.isFile())
        return std::nullopt;
    return std::optional<QSettings>(std::in_place, SettingsPath(), plain);
}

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
    const std::optional<QSettings> settings = Settings();
    return settings ? LanguageNamed(settings->value(kLanguageKey).toString().toStdString()) : std::nullopt;
}

bool StoreLanguage(Language language)
{
    std::optional<QSettings> settings = Settings();
    if (!settings)
        return false;
    settings->setValue(kLanguageKey, CodeOf(language));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString StoredChoicesPath()
{
    return SettingsPath();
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
