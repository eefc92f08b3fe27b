#include "pictures/image_strip.h"

#include "resources/embedded.h"
#include "resources/log.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace pictures {

namespace {

// Each embedded image is decoded once per run; the pixels never change.
QImage Decoded(const QString &path)
{
    static QHash<QString, QImage> decoded;
    if (const auto found = decoded.constFind(path); found != decoded.cend())
        return *found;
    QImageReader reader(path, "gif");
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        qCWarning(lcResources) << "cannot decode the embedded image" << path << reader.errorString();
    decoded.insert(path, image);
    return image;
}

} // namespace

bool LoadGifResource(ImageHolder &holder, std::string_view name)
{
    const QString wanted = QString::fromLatin1(name.data(), qsizetype(name.size()));
    const QString path = resources::FindEmbedded(u"images", wanted);
    if (path.isEmpty()) {
        qCWarning(lcResources) << "no embedded image named" << wanted;
        return false;
    }
    const QImage image = Decoded(path);
    if (image.isNull())
        return false;
    holder.hold(image);
    return true;
}

ImageStrip::ImageStrip(QSize box)
    : m_bitmap(box, QImage::Format_RGB32)
{
    m_bitmap.fill(Qt::white);
}

void ImageStrip::place(const ImageHolder &holder, QPoint at)
{
    QPainter painter(&m_bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, holder.picture());
}

std::optional<QImage> DrawStrip(QSize box, const ImageList &images, ImageHolder &holder)
{
    ImageStrip strip(box);
    for (const PlacedImage &image : images) {
        if (!LoadGifResource(holder, image.name))
            return std::nullopt;
        strip.place(holder, QPoint(image.x, image.y));
    }
    return strip.bitmap();
}

} // namespace pictures
