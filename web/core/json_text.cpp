// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/json_text.h"

#include "numerals/readings.h"

#include <cstdio>

namespace web {

// Appends JSON to one growing string, with the flag m_first deciding whether the next item needs a
// comma before it. Opening a container or writing a key sets the flag; writing a value or closing
// a container clears it. The caller keeps begins and ends paired and, inside an object, puts a key
// before each value. The free functions at the end build arrays through the same calls and convert
// between UTF-16 and UTF-8.
JsonText &JsonText::beginObject()
{
    separate();
    m_text += '{';
    m_first = true;
    return *this;
}

JsonText &JsonText::endObject()
{
    m_text += '}';
    // The closed object, even an empty one, is an item of its parent, so a sibling after it needs
    // a comma.
    m_first = false;
    return *this;
}

JsonText &JsonText::beginArray()
{
    separate();
    m_text += '[';
    m_first = true;
    return *this;
}

JsonText &JsonText::endArray()
{
    m_text += ']';
    m_first = false;
    return *this;
}

JsonText &JsonText::key(std::string_view name)
{
    separate();
    quoted(name);
    m_text += ':';
    m_first = true; // the value follows without a comma
    return *this;
}

JsonText &JsonText::value(std::string_view utf8)
{
    separate();
    quoted(utf8);
    return *this;
}

JsonText &JsonText::value(std::u16string_view utf16)
{
    // The temporary string lives until the whole call returns, so the view into it stays valid.
    return value(std::string_view(Utf8Of(utf16)));
}

JsonText &JsonText::value(long long number)
{
    separate();
    m_text += std::to_string(number);
    return *this;
}

JsonText &JsonText::value(bool flag)
{
    separate();
    m_text += flag ? "true" : "false";
    return *this;
}

JsonText &JsonText::null()
{
    separate();
    m_text += "null";
    return *this;
}

void JsonText::separate()
{
    // For [1,2], the bracket sets the flag, 1 goes in bare and clears it, and 2 gets the comma.
    if (!m_first)
        m_text += ',';
    m_first = false;
}

void JsonText::quoted(std::string_view utf8)
{
    m_text += '"';
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            m_text += escaped;
        } else {
            m_text += c;
        }
    }
    m_text += '"';
}

void CodesOf(JsonText &json, const numerals::GlyphText &text)
{
    json.beginArray();
    for (const char16_t code : text)
        json.value(int(code));
    json.endArray();
}

void ImagesOf(JsonText &json, const std::optional<pictures::ImageList> &images)
{
    // An absent list gives null, while a list that is present but empty gives [].
    if (!images) {
        json.null();
        return;
    }
    json.beginArray();
    for (const pictures::PlacedImage &image : *images)
        json.beginArray().value(image.name).value(image.x).value(image.y).endArray();
    json.endArray();
}

std::string Utf8Of(std::u16string_view utf16)
{
    std::string utf8;
    utf8.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        const bool high = c >= 0xD800 && c < 0xDC00;
        // A pair is joined and its low half skipped by ++i: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. A high half at the very end fails the bounds test and falls to the
        // replacement branch.
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        numerals::AppendUtf8(utf8, c);
    }
    return utf8;
}

std::u16string Utf16Of(std::string_view utf8)
{
    std::u16string utf16;
    for (const char32_t c : numerals::Utf32(utf8)) {
        if (c >= 0x10000) {
            // The reverse split: 0x1F600 less 0x10000 is 0xF600, whose upper bits give D83D and
            // lower ten bits DE00.
            utf16 += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            utf16 += static_cast<char16_t>(c);
        }
    }
    return utf16;
}

} // namespace web
