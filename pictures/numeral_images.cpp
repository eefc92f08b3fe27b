#include "pictures/numeral_images.h"

#include "resources/embedded.h"

#include <QFileInfo>
#include <QImageReader>

namespace pictures {

std::optional<NumeralImage> FindNumeralImage(std::string_view name)
{
    const QString path = resources::FindEmbedded(u"images", QString::fromLatin1(name.data(), qsizetype(name.size())));
    if (path.isEmpty())
        return std::nullopt;
    // The header gives the size without decoding the picture.
    const QSize size = QImageReader(path, "gif").size();
    return NumeralImage{QFileInfo(path).completeBaseName().toStdString(), size.width(), size.height()};
}

} // namespace pictures
