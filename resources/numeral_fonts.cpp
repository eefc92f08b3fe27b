// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/numeral_fonts.h"

#include "resources/embedded.h"
#include "resources/log.h"

#include <QFontDatabase>

#include <algorithm>

namespace resources {

namespace {

constexpr std::array<FontSlot, 4> kSlots{
    {{"Selko08", "selko08"}, {"Selko08b", "selko08b"}, {"Selko08c", "selko08c"}, {"Selko08d", "selko08d"}}};

// The size a font is loaded at; the sizes drawn are derived from it.
constexpr int kLoadedPixelSize = 12;

const FontSlot *SlotOf(QStringView family)
{
    const auto slot = std::ranges::find_if(kSlots, [family](const FontSlot &s) {
        return family.compare(QLatin1StringView(s.family), Qt::CaseInsensitive) == 0;
    });
    return slot == kSlots.end() ? nullptr : &*slot;
}

} // namespace

NumeralFonts::NumeralFonts()
    : m_slots(kSlots)
{ }

bool IsEmbeddedFamily(QStringView family)
{
    return SlotOf(family) != nullptr;
}

QRawFont EmbeddedRawFont(QStringView family)
{
    const FontSlot *slot = SlotOf(family);
    if (!slot)
        return {};
    QRawFont font;
    const QByteArray data = EmbeddedData(FindEmbedded(u"fonts", QString::fromLatin1(slot->resourceName)));
    if (!data.isEmpty())
        font.loadFromData(data, kLoadedPixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        qCWarning(lcResources) << "cannot load the embedded font" << slot->family << "for drawing";
    return font;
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
    const QByteArray data = EmbeddedData(path);
    if (data.isEmpty()) {
        qCWarning(lcResources) << "cannot read the embedded font" << path;
        return false;
    }
    m_slots[slot].handle = QFontDatabase::addApplicationFontFromData(data);
    if (m_slots[slot].handle == -1)
        qCWarning(lcResources) << "the platform did not register the font" << m_slots[slot].family;
    return m_slots[slot].handle != -1;
}

} // namespace resources
