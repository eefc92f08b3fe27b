// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/page_texts.h"

#include "numerals/translate.h"
#include "web/core/json_text.h"

namespace web {

namespace {

// Pairs each JSON key of a page-only text with its Russian source and writes them all out as one
// object, translated at the time of the call.
struct PageText {
    const char *key;
    const char *text;
};

constexpr PageText kPageTexts[] = {
    {"language", QT_TRANSLATE_NOOP("WebPage", "Язык")},
    {"check", QT_TRANSLATE_NOOP("WebPage", "Проверить")},
    {"next", QT_TRANSLATE_NOOP("WebPage", "Дальше")},
    {"storageRefused",
     QT_TRANSLATE_NOOP("WebPage", "Браузер не даёт сохранить успехи: они останутся только до закрытия страницы")},
};

} // namespace

std::string PageTextsJson()
{
    JsonText json;
    json.beginObject();
    // QT_TRANSLATE_NOOP only marks the literals, so the lookup happens here, under the same
    // "WebPage" context.
    for (const PageText &text : kPageTexts)
        json.key(text.key).value(numerals::FromTable("WebPage", text.text));
    json.endObject();
    return json.text();
}

} // namespace web
