// SPDX-License-Identifier: GPL-3.0-or-later
// The numeral images the program carries: their stored names and pixel sizes,
// from the table generated from the images (numeral_image_sizes.h). The rows
// lay out their pictures from these sizes before anything is drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pictures {

struct NumeralImage {
    std::string name; // upper case, as stored among the resources
    int width = 0;
    int height = 0;
};

// The image of that name without regard to case, or nothing when there is none.
std::optional<NumeralImage> FindNumeralImage(std::string_view name);

} // namespace pictures
