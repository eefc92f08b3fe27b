// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a picture row: each numeral image is loaded from the program's
// resources into an image holder and copied from there into a white strip the
// size of the row's paint box. Each image is decoded once per run. On a
// screen with more than one device pixel to a logical pixel the strip has that
// many pixels and is made from the images drawn at twice the size, placed at
// the same logical positions.
#pragma once

#include "pictures/placed_image.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <string_view>

namespace pictures {

// Keeps the image last loaded; its size is that image's.
class ImageHolder
{
public:
    virtual void hold(const QImage &image) = 0;
    virtual QImage picture() const = 0;

protected:
    ~ImageHolder() = default;
};

// A holder away from any widget, for pictures drawn off the window.
class HeldImage final : public ImageHolder
{
public:
    void hold(const QImage &image) override { m_image = image; }
    QImage picture() const override { return m_image; }

private:
    QImage m_image;
};

// Loads the GIF of that name (any letter case) into the holder; false, with
// the holder untouched, when there is no such image or it cannot be decoded.
// Above a device pixel ratio of 1 it is the twice-size drawing, which says so
// by its own ratio of 2 and so keeps the logical size of the original.
bool LoadGifResource(ImageHolder &holder, std::string_view name, qreal devicePixelRatio = 1);

// The off-screen bitmap of one paint: the size of the paint box, white, with
// the device pixels of the screen it is shown on.
class ImageStrip
{
public:
    explicit ImageStrip(QSize box, qreal devicePixelRatio = 1);

    // Copies the holder's picture, opaque, with its top-left corner at the
    // logical point at: pixel for pixel where the ratios agree.
    void place(const ImageHolder &holder, QPoint at);

    const QImage &bitmap() const { return m_bitmap; }

private:
    QImage m_bitmap;
};

// The strip of a laid-out row: every image loaded into the holder and placed
// where the layout put it. Nothing when an image cannot be loaded.
std::optional<QImage> DrawStrip(QSize box, const ImageList &images, ImageHolder &holder, qreal devicePixelRatio = 1);

} // namespace pictures
