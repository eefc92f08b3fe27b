// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the JSON that the page reads from the core: objects and arrays
// built in order, texts given in UTF-8 or UTF-16.
#pragma once

#include "numerals/primitives.h"
#include "pictures/placed_image.h"

#include <optional>
#include <string>
#include <string_view>

namespace web {

class JsonText
{
public:
    JsonText &beginObject();
    JsonText &endObject();
    JsonText &beginArray();
    JsonText &endArray();
    // The name of the next member of an object.
    JsonText &key(std::string_view name);
    JsonText &value(std::string_view utf8);
    JsonText &value(std::u16string_view utf16);
    JsonText &value(const char *utf8) { return value(std::string_view(utf8)); }
    JsonText &value(long long number);
    JsonText &value(int number) { return value(static_cast<long long>(number)); }
    JsonText &value(bool flag);
    JsonText &null();

    const std::string &text() const { return m_text; }

private:
    void separate();
    void quoted(std::string_view utf8);

    std::string m_text;
    bool m_first = true;
};

// A text row's codes as an array of numbers.
void CodesOf(JsonText &json, const numerals::GlyphText &text);
// A picture row's images as [name, x, y] arrays; null where there are none.
void ImagesOf(JsonText &json, const std::optional<pictures::ImageList> &images);

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8Of(std::u16string_view utf16);
// UTF-8 as UTF-16.
std::u16string Utf16Of(std::string_view utf8);

} // namespace web
