// The numeral images the program carries: their stored names and pixel sizes.
// The rows lay out their pictures from these sizes before anything is drawn.
#pragma once

#include <span>
#include <string_view>

namespace pictures {

struct NumeralImage {
    std::string_view name;  // upper case, as stored among the resources
    int width = 0;
    int height = 0;
};

std::span<const NumeralImage> NumeralImages();

// The image of that name without regard to case, or null when there is none.
const NumeralImage *FindNumeralImage(std::string_view name);

} // namespace pictures
