// SPDX-License-Identifier: GPL-3.0-or-later
// The four picture rows: for a number from 0 to 79999, which numeral images
// each row shows and where they go in its strip.
#pragma once

#include "pictures/placed_image.h"
#include "pictures/strip_layout.h"

#include <string>

namespace pictures {

// The paint boxes of the picture rows are one row high.
inline constexpr int kPictureBoxHeight = 38;

// The Maya digits of n, most significant first, each as the code 32 + digit.
// The places are worth 1, 20, 360 and 7200 (the second place wraps at 18),
// and at least three digits are written.
std::u16string MayaDigits(int n);

StripLayout LayOutMaya(int n);
StripLayout LayOutKorean(int n);
StripLayout LayOutHieratic(int n);
StripLayout LayOutAssyrian(int n);

ImageList MayaImages(int n);
ImageList KoreanImages(int n);
ImageList HieraticImages(int n);
ImageList AssyrianImages(int n);

// One sign alone, as the guide's table shows it: a Maya digit from 0 to 19,
// a cuneiform place from 0 (the zero sign) to 59, its tens and units.
ImageList MayaSignImages(int digit);
ImageList AssyrianSignImages(int digit);

} // namespace pictures
