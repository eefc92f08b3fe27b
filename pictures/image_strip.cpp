#include "pictures/image_strip.h"

#include "resources/embedded.h"
#include "resources/log.h"

#include <QImageReader>
#include <QPainter>

namespace pictures {

namespace {

constexpr qreal kZoomedRatio = 2;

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
    QImageReader reader(path, "gif");
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        qCWarning(lcResources) << "cannot decode the embedded image" << path << reader.errorString();
        return false;
    }
    QImage picture = decoded.convertToFormat(QImage::Format_RGB32);
    if (zoomed)
        picture.setDevicePixelRatio(kZoomedRatio);
    holder.hold(picture);
    return true;
}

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
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // only a ratio between 1 and 2 scales
    painter.drawImage(at, holder.picture());
}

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
