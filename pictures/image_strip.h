// Drawing a picture row: each numeral image is loaded from the program's
// resources into an image holder and copied from there into a white strip the
// size of the row's paint box. Each image is decoded once per run.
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

// Loads the GIF of that name (any letter case) into the holder; false, with
// the holder untouched, when there is no such image or it cannot be decoded.
bool LoadGifResource(ImageHolder &holder, std::string_view name);

// The off-screen bitmap of one paint: the size of the paint box, white.
class ImageStrip
{
public:
    explicit ImageStrip(QSize box);

    // Copies the holder's picture, unscaled and opaque, with its top-left corner at.
    void place(const ImageHolder &holder, QPoint at);

    const QImage &bitmap() const { return m_bitmap; }

private:
    QImage m_bitmap;
};

// The strip of a laid-out row: every image loaded into the holder and placed
// where the layout put it. Nothing when an image cannot be loaded.
std::optional<QImage> DrawStrip(QSize box, const ImageList &images, ImageHolder &holder);

} // namespace pictures
