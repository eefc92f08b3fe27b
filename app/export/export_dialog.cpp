// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_dialog.h"

#include "app/export/export_file_dialog.h"
#include "app/export/export_print_dialog.h"
#include "app/widgets/qt_text.h"
#include "numerals/primitives.h"
#include "rows/row_readings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The systems of a first table: one of each kind, a picture row among them.
constexpr std::string_view kFirstChoice[] = {"roman", "maya", "egyptian", "klingon", "hieratic"};

constexpr int kCountedNumbers = 100; // a new range runs from the number in the box over this many

} // namespace

ExportDialog::ExportDialog(int number, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(tr("Таблица чисел"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildNumbers(number));
    layout->addWidget(buildSystems(), 1);
    layout->addWidget(buildWorksheet());
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("exportProblem"));
    m_problem->setWordWrap(true);
    layout->addWidget(m_problem);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    QPushButton *print = buttons->addButton(tr("Печать…"), QDialogButtonBox::ActionRole);
    QPushButton *save = buttons->addButton(tr("Сохранить…"), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("exportPrint"));
    save->setObjectName(QStringLiteral("exportSave"));
    save->setDefault(true);
    connect(print, &QPushButton::clicked, this, &ExportDialog::print);
    connect(save, &QPushButton::clicked, this, &ExportDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QWidget *ExportDialog::buildNumbers(int number)
{
    auto *group = new QGroupBox(tr("Числа"), this);
    auto *form = new QFormLayout(group);
    m_rangeChoice = new QRadioButton(tr("&Подряд"), group);
    m_rangeChoice->setChecked(true);
    m_from = new QSpinBox(group);
    m_to = new QSpinBox(group);
    for (QSpinBox *bound : {m_from, m_to}) {
        bound->setRange(numerals::kSmallestNumber, numerals::kLargestNumber);
        bound->setGroupSeparatorShown(false);
    }
    m_from->setObjectName(QStringLiteral("exportFrom"));
    m_to->setObjectName(QStringLiteral("exportTo"));
    m_from->setValue(number);
    m_to->setValue(std::min(number + kCountedNumbers - 1, numerals::kLargestNumber));
    auto *range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("от"), group));
    range->addWidget(m_from);
    range->addWidget(new QLabel(tr("до"), group));
    range->addWidget(m_to);
    range->addStretch();
    form->addRow(m_rangeChoice, range);

    auto *listChoice = new QRadioButton(tr("&Список"), group);
    m_list = new QLineEdit(group);
    m_list->setObjectName(QStringLiteral("exportList"));
    m_list->setPlaceholderText(tr("например: 7, 12, 1984, 2000..2010"));
    m_list->setEnabled(false);
    connect(listChoice, &QRadioButton::toggled, m_list, &QWidget::setEnabled);
    connect(m_rangeChoice, &QRadioButton::toggled, m_from, &QWidget::setEnabled);
    connect(m_rangeChoice, &QRadioButton::toggled, m_to, &QWidget::setEnabled);
    form->addRow(listChoice, m_list);
    return group;
}

QWidget *ExportDialog::buildSystems()
{
    auto *group = new QGroupBox(tr("Системы"), this);
    auto *layout = new QVBoxLayout(group);
    m_systems = new QListWidget(group);
    m_systems->setObjectName(QStringLiteral("exportSystems"));
    for (const rows::RowSpec *row : rows::RowsInWindowOrder()) {
        auto *item = new QListWidgetItem(CaptionOf(*row), m_systems);
        item->setData(Qt::UserRole, QString::fromLatin1(row->id));
        const bool first = std::ranges::find(kFirstChoice, std::string_view(row->id)) != std::end(kFirstChoice);
        item->setCheckState(first ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(m_systems);
    auto *buttons = new QHBoxLayout;
    for (const auto &[text, state] : {std::pair{tr("Отметить все"), Qt::Checked}, {tr("Снять все"), Qt::Unchecked}}) {
        auto *button = new QPushButton(text, group);
        connect(button, &QPushButton::clicked, this, [this, state = state] {
            for (int i = 0; i < m_systems->count(); ++i)
                m_systems->item(i)->setCheckState(state);
        });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    return group;
}

QWidget *ExportDialog::buildWorksheet()
{
    auto *group = new QWidget(this);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    m_worksheet = new QCheckBox(tr("&Рабочий лист с ответами:"), group);
    m_worksheet->setObjectName(QStringLiteral("exportWorksheet"));
    m_blankSide = new QComboBox(group);
    m_blankSide->setObjectName(QStringLiteral("exportBlankSide"));
    m_blankSide->addItem(tr("записать числа цифрами систем"), int(BlankSide::Numerals));
    m_blankSide->addItem(tr("прочитать записанные числа"), int(BlankSide::Numbers));
    m_blankSide->setEnabled(false);
    connect(m_worksheet, &QCheckBox::toggled, m_blankSide, &QWidget::setEnabled);
    layout->addWidget(m_worksheet);
    layout->addWidget(m_blankSide, 1);
    return group;
}

void ExportDialog::showProblem(const QString &problem)
{
    m_problem->setText(problem);
}

std::optional<TableRequest> ExportDialog::request()
{
    TableRequest request;
    QString error;
    const QString numbers = m_rangeChoice->isChecked()
                                ? QStringLiteral("%1..%2").arg(m_from->value()).arg(m_to->value())
                                : m_list->text();
    request.numbers = RangeTable::ParseNumbers(numbers, error);
    for (int i = 0; i < m_systems->count(); ++i) {
        const QListWidgetItem *item = m_systems->item(i);
        if (item->checkState() == Qt::Checked)
            request.rows.push_back(rows::FindRowById(item->data(Qt::UserRole).toString().toStdString()));
    }
    if (error.isEmpty() && request.rows.empty())
        error = tr("Отметьте хотя бы одну систему");
    if (m_worksheet->isChecked())
        request.worksheet = BlankSide(m_blankSide->currentData().toInt());
    showProblem(error);
    if (!error.isEmpty())
        return std::nullopt;
    return request;
}

void ExportDialog::print()
{
    std::optional<TableRequest> table = request();
    if (!table)
        return;
    if (const QString tooLarge = RangeTable::TooLarge(*table, ExportFormat::Pdf); !tooLarge.isEmpty()) {
        showProblem(tooLarge);
        return;
    }
    ExportPrintDialog::print(this, RangeTable(std::move(*table)));
}

void ExportDialog::save()
{
    std::optional<TableRequest> table = request();
    if (!table)
        return;
    const auto file = ExportFileDialog::ask(this, tr("Сохранить таблицу"), tr("Таблица чисел.pdf"));
    if (!file)
        return;
    if (const QString tooLarge = RangeTable::TooLarge(*table, file->format); !tooLarge.isEmpty()) {
        showProblem(tooLarge);
        return;
    }
    const RangeTable drawn(std::move(*table));
    if (const QString tooCostly = drawn.tooCostly(file->format); !tooCostly.isEmpty())
        showProblem(tooCostly);
    else if (const ExportError error = ExportOutput::save(drawn, file->name, file->format))
        showProblem(*error);
    else
        showProblem(tr("Сохранено: %1").arg(file->name));
}
