// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/image_strip.h"

#include "resources/embedded.h"
#include "resources/log.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace pictures {

namespace {

// Each ratio above 1 uses this set: at 1.5 an image 40 pixels wide still counts as 20 logical
// pixels, and drawing it into the strip scales it to 30.
constexpr qreal kZoomedRatio = 2;

// Each embedded image is decoded once per run; the pixels never change. The
// ratio is that of the set the file belongs to.
QImage Decoded(const QString &path, qreal devicePixelRatio)
{
    // The path alone is enough as the key, since the two sets lie in different directories and so
    // a path comes with one ratio. A failed decode is kept too, as a null image, so its warning is
    // logged once.
    static QHash<QString, QImage> decoded;
    if (const auto found = decoded.constFind(path); found != decoded.cend())
        return *found;
    QImageReader reader(path, "gif");
    // Straight to the GIF plugin: guessing would load every image plugin first.
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null image, which stays null through the conversion and is caught
    // below.
    QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        qCWarning(lcResources) << "cannot decode the embedded image" << path << reader.errorString();
    image.setDevicePixelRatio(devicePixelRatio);
    decoded.insert(path, image);
    return image;
}

} // namespace

bool LoadGifResource(ImageHolder &holder, std::string_view name, qreal devicePixelRatio)
{
    const bool zoomed = devicePixelRatio > 1;
    const QString wanted = QString::fromLatin1(name.data(), qsizetype(name.size()));
    const QString path = resources::FindEmbedded(zoomed ? u"images/2x" : u"images", wanted);
    if (path.isEmpty()) {
        qCWarning(lcResources) << "no embedded image named" << wanted;
        return false;
    }
    const QImage image = Decoded(path, zoomed ? kZoomedRatio : 1);
    if (image.isNull())
        return false;
    holder.hold(image);
    return true;
}

// The size in device pixels is rounded: a box 101 wide at 1.5 gives 151.5, so 152 pixels.
ImageStrip::ImageStrip(QSize box, qreal devicePixelRatio)
    : m_bitmap((QSizeF(box) * devicePixelRatio).toSize(), QImage::Format_RGB32)
{
    m_bitmap.setDevicePixelRatio(devicePixelRatio);
    m_bitmap.fill(Qt::white);
}

void ImageStrip::place(const ImageHolder &holder, QPoint at)
{
    QPainter painter(&m_bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // only a ratio between 1 and 2 scales
    painter.drawImage(at, holder.picture());
}

// An empty list gives a plain white strip. On a failure the partial strip is dropped, while the
// holder keeps the last image that loaded.
std::optional<QImage> DrawStrip(QSize box, const ImageList &images, ImageHolder &holder, qreal devicePixelRatio)
{
    ImageStrip strip(box, devicePixelRatio);
    for (const PlacedImage &image : images) {
        if (!LoadGifResource(holder, image.name, devicePixelRatio))
            return std::nullopt;
        strip.place(holder, QPoint(image.x, image.y));
    }
    return strip.bitmap();
}

} // namespace pictures
