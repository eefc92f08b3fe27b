// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/numeral_images.h"

#include "pictures/numeral_image_sizes.h"

#include <algorithm>

namespace pictures {

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

std::optional<NumeralImage> FindNumeralImage(std::string_view name)
{
    std::string upper(name);
    std::ranges::transform(upper, upper.begin(), Upper);
    const std::span<const NumeralImageSize> sizes = NumeralImageSizes();
    const auto found = std::ranges::lower_bound(sizes, std::string_view(upper), {}, &NumeralImageSize::name);
    if (found == sizes.end() || found->name != upper)
        return std::nullopt;
    return NumeralImage{std::move(upper), found->width, found->height};
}

} // namespace pictures
