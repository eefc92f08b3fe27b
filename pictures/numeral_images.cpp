#include "pictures/numeral_images.h"

#include <algorithm>
#include <array>

namespace pictures {

namespace {

constexpr auto kImages = std::to_array<NumeralImage>({
    {"MA0", 18, 12}, {"MA1", 5, 5}, {"MA2", 5, 11}, {"MA3", 5, 17}, {"MA4", 5, 23}, {"MA5", 4, 23},
    {"MA6", 11, 23}, {"MA7", 11, 23}, {"MA8", 11, 23}, {"MA9", 11, 23}, {"MA10", 10, 23},

    {"KOREA0", 24, 26}, {"KOREA1", 24, 26}, {"KOREA2", 26, 26}, {"KOREA3", 26, 26}, {"KOREA4", 26, 26},
    {"KOREA5", 26, 26}, {"KOREA6", 24, 26}, {"KOREA7", 26, 26}, {"KOREA8", 26, 26}, {"KOREA9", 24, 26},
    {"KOREA10", 24, 26}, {"KOREA11", 24, 26}, {"KOREA12", 26, 26},

    {"ASS0", 14, 24}, {"ASS1", 13, 36}, {"ASS2", 25, 37}, {"ASS3", 37, 37}, {"ASS4", 42, 32}, {"ASS5", 37, 38},
    {"ASS6", 36, 36}, {"ASS7", 36, 37}, {"ASS8", 36, 37}, {"ASS9", 37, 37}, {"ASS10", 13, 37},

    {"H1", 4, 16}, {"H2", 9, 16}, {"H3", 12, 16}, {"H4", 16, 6}, {"H5", 16, 16},
    {"H6", 14, 17}, {"H7", 25, 12}, {"H8", 16, 10}, {"H9", 28, 24},
    {"H10", 18, 20}, {"H20", 16, 23}, {"H30", 19, 21}, {"H40", 23, 13}, {"H50", 10, 18},
    {"H60", 31, 14}, {"H70", 16, 20}, {"H80", 31, 24}, {"H90", 31, 18},
    {"H100", 38, 12}, {"H200", 38, 17}, {"H300", 38, 17}, {"H400", 39, 19}, {"H500", 41, 28},
    {"H600", 42, 30}, {"H700", 38, 22}, {"H800", 42, 22}, {"H900", 44, 20},
    {"H1000", 22, 29}, {"H2000", 45, 28}, {"H3000", 34, 26}, {"H4000", 34, 27}, {"H5000", 50, 22},
    {"H6000", 31, 22}, {"H7000", 32, 24}, {"H8000", 33, 23}, {"H9000", 34, 33},
    {"H10000", 31, 29},
});

bool SameLetters(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    return std::ranges::equal(a, b, {}, upper, upper);
}

} // namespace

std::span<const NumeralImage> NumeralImages()
{
    return kImages;
}

const NumeralImage *FindNumeralImage(std::string_view name)
{
    const auto found = std::ranges::find_if(kImages, [name](const NumeralImage &image) { return SameLetters(image.name, name); });
    return found == kImages.end() ? nullptr : &*found;
}

} // namespace pictures
