// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/choice_panel.h"

#include "app/widgets/qt_text.h"
#include "rows/practice_system.h"
#include "rows/row_readings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QListWidget>

#include <algorithm>
#include <utility>

using numerals::SystemKind;
using practice::Direction;

namespace {

constexpr int kRowIdRole = Qt::UserRole;

const char *KindText(SystemKind kind)
{
    switch (kind) {
    case SystemKind::Historical:
        return QT_TRANSLATE_NOOP("ChoicePanel", "Исторические");
    case SystemKind::LivingDigits:
        return QT_TRANSLATE_NOOP("ChoicePanel", "Живые цифры");
    case SystemKind::Code:
        return QT_TRANSLATE_NOOP("ChoicePanel", "Коды");
    case SystemKind::Invented:
        return QT_TRANSLATE_NOOP("ChoicePanel", "Вымышленные");
    }
    Q_UNREACHABLE();
}

// The range as the learner reads it: 79 999 with a thin gap.
QString RangeText(int range)
{
    QString digits = QString::number(range);
    for (qsizetype at = digits.size() - 3; at > 0 && range >= 10000; at -= 3)
        digits.insert(at, QChar(0x00A0));
    if (range == 1000)
        digits.insert(1, QChar(0x00A0));
    return digits;
}

std::vector<Direction> DirectionsAt(int index)
{
    if (index == 0)
        return {Direction::Read};
    if (index == 1)
        return {Direction::Write};
    return {Direction::Read, Direction::Write};
}

int DirectionIndex(const std::vector<Direction> &directions)
{
    if (directions.size() > 1)
        return 2;
    return directions.front() == Direction::Read ? 0 : 1;
}

// Qt's combo box offers a screen reader no selection to say its value by,
// so its name carries the value, and a new name is said on a change.
void NameWithValue(QComboBox *box, const QString &label)
{
    const auto name = [box, label = QString(label).remove(u'&').remove(u':')] {
        box->setAccessibleName(label + QStringLiteral(": ") + box->currentText());
    };
    QObject::connect(box, &QComboBox::currentIndexChanged, box, name);
    name();
}

std::string RowIdOf(const QListWidgetItem &item)
{
    return item.data(kRowIdRole).toString().toStdString();
}

} // namespace

ChoicePanel::ChoicePanel(QWidget *parent)
    : QGroupBox(tr("Что упражнять"), parent)
{
    auto *layout = new QVBoxLayout(this);
    for (const SystemKind kind : numerals::kSystemKinds) {
        auto *box = new QCheckBox(tr(KindText(kind)), this);
        connect(box, &QCheckBox::clicked, this, [this, kind](bool on) { kindToggled(kind, on); });
        layout->addWidget(box);
        m_kinds.append(box);
    }
    m_systems = new QListWidget(this);
    m_systems->setAccessibleName(tr("Системы"));
    m_systems->setObjectName(QStringLiteral("practiceSystems"));
    fillSystemList();
    connect(m_systems, &QListWidget::itemChanged, this, &ChoicePanel::controlsEdited);
    layout->addWidget(m_systems, 1);

    auto *form = new QFormLayout;
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("practiceRange"));
    for (int range : practice::kRanges)
        m_range->addItem(tr("до %1").arg(RangeText(range)), range);
    m_direction = new QComboBox(this);
    m_direction->setObjectName(QStringLiteral("practiceDirection"));
    m_direction->addItems({tr("Читать числа"), tr("Писать числа"), tr("Читать и писать")});
    m_length = new QComboBox(this);
    m_length->setObjectName(QStringLiteral("practiceLength"));
    for (int length : practice::kSessionLengths)
        m_length->addItem(tr("%1 вопросов").arg(length), length); // 5, 10, 20, 50: one form
    const std::pair<QComboBox *, QString> fields[]
        = {{m_range, tr("&Числа:")}, {m_direction, tr("&Направление:")}, {m_length, tr("&Серия:")}};
    for (const auto &[box, label] : fields) {
        form->addRow(label, box);
        NameWithValue(box, label);
    }
    // Under a larger desktop font the labels and lists take the room they need.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addLayout(form);
    for (QComboBox *box : {m_range, m_direction, m_length})
        connect(box, &QComboBox::currentIndexChanged, this, &ChoicePanel::controlsEdited);
    setFixedWidth(std::max(260, sizeHint().width()));
}

// The systems grouped by kind, each a box to tick.
void ChoicePanel::fillSystemList()
{
    for (const SystemKind kind : numerals::kSystemKinds) {
        for (const rows::RowSpec &row : rows::Rows()) {
            if (rows::NoteOf(row).kind != kind)
                continue;
            auto *item = new QListWidgetItem(CaptionOf(row), m_systems);
            item->setData(kRowIdRole, QString::fromLatin1(row.id));
            item->setToolTip(QString::fromStdString(numerals::NameOf(rows::NoteOf(row))));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
    }
}

// The controls set to a choice without a new choice at each change.
void ChoicePanel::showChoice(const practice::Choice &choice)
{
    m_showingChoice = true;
    for (int i = 0; i < m_systems->count(); ++i) {
        QListWidgetItem *item = m_systems->item(i);
        const std::string id = RowIdOf(*item);
        const bool chosen = std::ranges::any_of(choice.systems, [&](const auto &system) { return system.id == id; });
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    for (qsizetype k = 0; k < m_kinds.size(); ++k) {
        bool all = true;
        for (const rows::RowSpec &row : rows::Rows()) {
            if (rows::NoteOf(row).kind == numerals::kSystemKinds[k])
                all = all && std::ranges::find(choice.systems, rows::PracticeSystemOf(row)) != choice.systems.end();
        }
        m_kinds[k]->setChecked(all);
    }
    m_range->setCurrentIndex(std::max(0, m_range->findData(choice.range)));
    m_direction->setCurrentIndex(DirectionIndex(choice.directions));
    m_length->setCurrentIndex(std::max(0, m_length->findData(choice.sessionLength)));
    m_showingChoice = false;
}

void ChoicePanel::kindToggled(SystemKind kind, bool on)
{
    m_showingChoice = true;
    for (int i = 0; i < m_systems->count(); ++i) {
        QListWidgetItem *item = m_systems->item(i);
        if (numerals::FindRowNote(RowIdOf(*item))->kind == kind)
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    m_showingChoice = false;
    controlsEdited();
}

void ChoicePanel::controlsEdited()
{
    if (m_showingChoice)
        return;
    practice::Choice choice;
    for (int i = 0; i < m_systems->count(); ++i) {
        if (m_systems->item(i)->checkState() == Qt::Checked)
            choice.systems.push_back(rows::PracticeSystemOf(*rows::FindRowById(RowIdOf(*m_systems->item(i)))));
    }
    choice.range = m_range->currentData().toInt();
    choice.directions = DirectionsAt(m_direction->currentIndex());
    choice.sessionLength = m_length->currentData().toInt();
    // The kinds all of whose systems are now ticked, or no longer.
    showChoice(choice);
    emit choiceEdited(choice);
}
