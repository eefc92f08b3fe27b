// SPDX-License-Identifier: GPL-3.0-or-later
// The name and pixel size of every numeral image the program carries,
// generated from the images themselves by tools/images/make_image_sizes.py.
#pragma once

#include <span>
#include <string_view>

namespace pictures {

struct NumeralImageSize {
    std::string_view name; // upper case, as stored among the resources, without its extension
    int width = 0;
    int height = 0;
};

// Sorted by name.
std::span<const NumeralImageSize> NumeralImageSizes();

} // namespace pictures
