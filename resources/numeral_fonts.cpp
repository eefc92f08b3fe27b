#include "resources/numeral_fonts.h"

#include "resources/embedded.h"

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
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    m_slots[slot].handle = QFontDatabase::addApplicationFontFromData(file.readAll());
    return m_slots[slot].handle != -1;
}

} // namespace resources
