// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language/language_choice.h"

#include "app/language/language.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>

LanguageChoice::LanguageChoice(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("languageChoice"));
    auto *label = new QLabel(tr("Язык программы:"), this);
    m_languages = new QComboBox(this);
    m_languages->setObjectName(QStringLiteral("languages"));
    // Each language by its own name, so that a reader finds theirs whatever the window speaks.
    m_languages->addItem(QStringLiteral("Русский"), int(app::Language::Russian));
    m_languages->addItem(QStringLiteral("English"), int(app::Language::English));
    m_languages->setCurrentIndex(m_languages->findData(int(app::CurrentLanguage())));
    label->setBuddy(m_languages);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("languageNote"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label);
    layout->addWidget(m_languages);
    layout->addWidget(m_note, 1);
    connect(m_languages, &QComboBox::activated, this, &LanguageChoice::chosen);
}

void LanguageChoice::chosen(int index)
{
    m_note->setText(choose(app::Language(m_languages->itemData(index).toInt())));
}

QString LanguageChoice::choose(app::Language language)
{
    if (!app::StoreLanguage(language))
        return tr("Выбор не сохранён: файл настроек %1 не записывается")
            .arg(QDir::toNativeSeparators(app::StoredChoicesPath()));
    return language == app::CurrentLanguage() ? QString() : tr("Язык сменится при следующем запуске программы");
}
