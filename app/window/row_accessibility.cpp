// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/row_accessibility.h"

#include "app/accessibility/accessible_text.h"
#include "app/accessibility/own_interfaces.h"
#include "app/widgets/qt_text.h"
#include "app/window/shown_readings.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace {

// Presents each row strip to a screen reader as a single object. MakeRowAccessible registers a
// strip with its row and readings, and the factory builds a RowAccessible for the objects it finds
// in that table. The object keeps no text of its own: each query asks the readings, so the answer
// follows what the row shows at that moment. The row and the readings are held by pointer and must
// outlive the strip's entry.
struct SpokenRow {
    const rows::RowSpec *row = nullptr;
    const ShownReadings *readings = nullptr;
};

// A static inside the function is made at first use, so registration and factory share one table
// whatever the order of static initialisation.
OwnInterfaces<SpokenRow> &SpokenRows()
{
    static OwnInterfaces<SpokenRow> rows;
    return rows;
}

class RowAccessible final : public QAccessibleWidget, public ShownTextInterface
{
public:
    RowAccessible(QWidget *strip, SpokenRow spoken)
        : QAccessibleWidget(strip, QAccessible::ListItem)
        , m_spoken(spoken)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the text interface only through this answer. With two base classes the cast
        // matters: it moves the pointer to the text interface's part of the object, which a plain
        // void pointer to this would miss.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The caption and the value are the row itself, not parts of it.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return QCoreApplication::translate("RowAccessible", "%1. %2").arg(CaptionOf(*m_spoken.row), spokenText());
        case QAccessible::Value:
            return m_spoken.readings->reading(*m_spoken.row);
        default:
            return QAccessibleWidget::text(kind);
        }
    }

protected:
    // The reading with the number it stands for.
    QString shownText() const override
    {
        // The number is tested first because it alone tells whether anything is drawn. An empty
        // reading may still belong to a drawn number: for 0 without a sign the result is "нет
        // записи — число 0", not "пусто".
        const QString number = m_spoken.readings->number(*m_spoken.row);
        if (number.isEmpty())
            return QCoreApplication::translate("RowAccessible", "пусто");
        QString reading = m_spoken.readings->reading(*m_spoken.row);
        if (reading.isEmpty()) // the system has no sign for the number, as many have none for 0
            reading = QCoreApplication::translate("RowAccessible", "нет записи");
        return QCoreApplication::translate("RowAccessible", "%1 — число %2").arg(reading, number);
    }

private:
    // "число 1984. M 1000, CM 900, …": what speech says of the row after its caption.
    QString spokenText() const
    {
        const QString number = m_spoken.readings->number(*m_spoken.row);
        if (number.isEmpty())
            return QCoreApplication::translate("RowAccessible", "пусто");
        return QCoreApplication::translate("RowAccessible", "число %1. %2")
            .arg(number, m_spoken.readings->spokenForm(*m_spoken.row));
    }

    SpokenRow m_spoken;
};

QAccessibleInterface *RowAccessibleFactory(const QString &, QObject *object)
{
    const auto spoken = SpokenRows().constFind(object);
    // Null leaves the object to Qt's other factories.
    if (spoken == SpokenRows().cend())
        return nullptr;
    return new RowAccessible(static_cast<QWidget *>(object), *spoken);
}

} // namespace

void MakeRowAccessible(QWidget *valueControl, const rows::RowSpec &row, const ShownReadings &readings)
{
    // The strip is found as the control's parent, so the control must already sit in its strip
    // when this is called.
    GiveOwnInterface(SpokenRows(), &RowAccessibleFactory, valueControl->parentWidget(), SpokenRow{&row, &readings});
}
