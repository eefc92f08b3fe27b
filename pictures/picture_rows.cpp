// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_rows.h"

#include "numerals/readings.h"

#include <algorithm>
#include <array>

namespace pictures {

std::u16string MayaDigits(int n)
{
    std::u16string digits;
    for (int digit : numerals::LongCountDigits(n))
        digits += char16_t(32 + digit);
    return digits;
}

namespace {

void AppendMayaDigit(StripLayout &strip, int d)
{
    constexpr int kTenGap = 2; // between the dots-and-bar of d - 10 and the two bars of 11 to 19
    if (d <= 10) {
        strip.append(ImageName("ma", d));
    } else {
        strip.append(ImageName("ma", d - 10));
        strip.skip(kTenGap);
        strip.append("ma10");
    }
}

// A place of sixty: its tens signs, then its units or, where the place
// writes it, the zero sign.
void AppendAssyrianPlace(StripLayout &strip, int digit, bool writesZero)
{
    for (int tens = digit / 10; tens > 0; --tens)
        strip.append("ass10");
    if (const int units = digit % 10; units >= 1 || writesZero)
        strip.append(ImageName("ass", units));
}

} // namespace

StripLayout LayOutMaya(int n)
{
    constexpr int kDigitGap = 8;
    StripLayout strip;
    for (const char16_t code : MayaDigits(n)) {
        AppendMayaDigit(strip, code - 32);
        strip.skip(kDigitGap);
    }
    return strip;
}

StripLayout LayOutKorean(int n)
{
    struct Place {
        int value;
        int word; // the number of the image of the place word
    };
    static constexpr std::array kPlaces{Place{10000, 12}, Place{1000, 11}, Place{100, 10}, Place{10, 9}};

    StripLayout strip;
    for (const Place &place : kPlaces) {
        const int d = n / place.value;
        n %= place.value;
        if (d >= 1) {
            // A place word stands alone for one of its units.
            if (d >= 2)
                strip.append(ImageName("korea", d - 1));
            strip.append(ImageName("korea", place.word));
        }
    }
    if (n >= 1)
        strip.append(ImageName("korea", n - 1));
    return strip;
}

StripLayout LayOutHieratic(int n)
{
    StripLayout strip(Placement::CentredOnBox, kPictureBoxHeight);
    // The ten-thousands: the sign of their count, then the ten-thousand sign.
    if (const int t = n / 10000; t >= 1) {
        strip.append(ImageName("h", t));
        strip.append("h10000");
    }
    n %= 10000;
    static constexpr std::array<std::pair<int, std::string_view>, 4> kPlaces{
        {{1000, "000"}, {100, "00"}, {10, "0"}, {1, ""}}};
    for (const auto &[value, zeros] : kPlaces) {
        const int d = n / value;
        n %= value;
        if (d >= 1)
            strip.append(ImageName("h", d, zeros));
    }
    return strip;
}

StripLayout LayOutAssyrian(int n)
{
    constexpr int kGroupGap = 4;
    const auto places = numerals::SexagesimalPlaces(n);
    StripLayout strip;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const numerals::SexagesimalPlace &place = places[i];
        if (i > 0)
            strip.skip(kGroupGap);
        AppendAssyrianPlace(strip, place.digit, place.writesZero);
    }
    return strip;
}

ImageList MayaImages(int n)
{
    return LayOutMaya(n).images();
}

ImageList KoreanImages(int n)
{
    return LayOutKorean(n).images();
}

ImageList HieraticImages(int n)
{
    return LayOutHieratic(n).images();
}

ImageList AssyrianImages(int n)
{
    return LayOutAssyrian(n).images();
}

ImageList MayaSignImages(int digit)
{
    StripLayout strip;
    AppendMayaDigit(strip, digit);
    return std::move(strip).images();
}

ImageList AssyrianSignImages(int digit)
{
    StripLayout strip;
    AppendAssyrianPlace(strip, digit, digit == 0);
    return std::move(strip).images();
}

} // namespace pictures
