#include "resources/numeral_fonts.h"

#include "resources/embedded.h"
#include "resources/log.h"

#include <QFile>
#include <QFontDatabase>

namespace resources {

NumeralFonts::NumeralFonts()
    : m_slots{{{"Selko08", "selko08"}, {"Selko08b", "selko08b"}, {"Selko08c", "selko08c"}, {"Selko08d", "selko08d"}}}
{
}

void NumeralFonts::RegisterMissing(const QStringList &installedFamilies)
{
    for (int slot = 0; slot < int(m_slots.size()); ++slot) {
        m_slots[slot].registered = false;
        if (!installedFamilies.contains(QLatin1StringView(m_slots[slot].family), Qt::CaseInsensitive))
            m_slots[slot].registered = LoadNumeralFont(QString::fromLatin1(m_slots[slot].resourceName), slot);
    }
}

void NumeralFonts::RemoveRegistered()
{
    for (FontSlot &slot : m_slots) {
        if (slot.registered)
            QFontDatabase::removeApplicationFont(slot.handle);
        slot.registered = false;
        slot.handle = -1;
    }
}

bool NumeralFonts::LoadNumeralFont(QStringView resourceName, int slot)
{
    const QString path = FindEmbedded(u"fonts", resourceName);
    if (path.isEmpty()) {
        qCWarning(lcResources) << "no embedded font named" << resourceName;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcResources) << "cannot read the embedded font" << path << file.errorString();
        return false;
    }
    m_slots[slot].handle = QFontDatabase::addApplicationFontFromData(file.readAll());
    if (m_slots[slot].handle == -1)
        qCWarning(lcResources) << "the platform did not register the font" << m_slots[slot].family;
    return m_slots[slot].handle != -1;
}

} // namespace resources
