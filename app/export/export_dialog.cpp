// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_dialog.h"

#include "app/export/export_file_dialog.h"
#include "app/export/export_print_dialog.h"
#include "app/widgets/qt_text.h"
#include "numerals/primitives.h"
#include "rows/number_list.h"
#include "rows/row_readings.h"
#include "rows/table_plan.h"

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
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kCountedNumbers = 100; // a new range runs from the number in the box over this many
constexpr int kFirstSampleSize = 20;

QSettings Settings()
{
    return QSettings(QStringLiteral("xantira"), QStringLiteral("xantira"));
}

// The choices kept from the last table made.
const QString kListChosen = QStringLiteral("export/listChosen");
const QString kList = QStringLiteral("export/list");
const QString kSystems = QStringLiteral("export/systems");
const QString kSample = QStringLiteral("export/sample");
const QString kSampleSize = QStringLiteral("export/sampleSize");
const QString kShuffle = QStringLiteral("export/shuffle");
const QString kWorksheet = QStringLiteral("export/worksheet");
const QString kBlankSide = QStringLiteral("export/blankSide");
const QString kSheetPerSystem = QStringLiteral("export/sheetPerSystem");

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
    recallChoices();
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

    m_listChoice = new QRadioButton(tr("&Список"), group);
    m_list = new QLineEdit(group);
    m_list->setObjectName(QStringLiteral("exportList"));
    m_list->setPlaceholderText(tr("например: 7, 12, 1984, 2000..2010"));
    m_list->setEnabled(false);
    connect(m_listChoice, &QRadioButton::toggled, m_list, &QWidget::setEnabled);
    connect(m_rangeChoice, &QRadioButton::toggled, m_from, &QWidget::setEnabled);
    connect(m_rangeChoice, &QRadioButton::toggled, m_to, &QWidget::setEnabled);
    form->addRow(m_listChoice, m_list);

    m_sample = new QCheckBox(tr("С&лучайные:"), group);
    m_sample->setObjectName(QStringLiteral("exportSample"));
    m_sampleSize = new QSpinBox(group);
    m_sampleSize->setObjectName(QStringLiteral("exportSampleSize"));
    m_sampleSize->setRange(1, rows::kLargestSeed);
    m_sampleSize->setValue(kFirstSampleSize);
    m_sampleSize->setEnabled(false);
    connect(m_sample, &QCheckBox::toggled, m_sampleSize, &QWidget::setEnabled);
    auto *sample = new QHBoxLayout;
    sample->addWidget(m_sampleSize);
    sample->addWidget(new QLabel(tr("чисел, взятых наугад из этих"), group));
    sample->addStretch();
    form->addRow(m_sample, sample);

    m_shuffle = new QCheckBox(tr("П&еремешать, номер:"), group);
    m_shuffle->setObjectName(QStringLiteral("exportShuffle"));
    m_seed = new QSpinBox(group);
    m_seed->setObjectName(QStringLiteral("exportSeed"));
    m_seed->setRange(0, rows::kLargestSeed);
    m_seed->setValue(int(QRandomGenerator::global()->bounded(rows::kLargestSeed + 1)));
    m_seed->setToolTip(tr("С тем же номером те же числа выйдут в том же порядке; ответы его называют"));
    auto *shuffle = new QHBoxLayout;
    shuffle->addWidget(m_seed);
    shuffle->addStretch();
    form->addRow(m_shuffle, shuffle);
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
        const bool first = std::ranges::find(rows::kFirstTableChoice, std::string_view(row->id))
                           != std::end(rows::kFirstTableChoice);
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
    m_sheetPerSystem = new QCheckBox(tr("по листу на &каждую систему"), group);
    m_sheetPerSystem->setObjectName(QStringLiteral("exportSheetPerSystem"));
    m_sheetPerSystem->setEnabled(false);
    for (QWidget *part : std::initializer_list<QWidget *>{m_blankSide, m_sheetPerSystem})
        connect(m_worksheet, &QCheckBox::toggled, part, &QWidget::setEnabled);
    layout->addWidget(m_worksheet);
    layout->addWidget(m_blankSide, 1);
    layout->addWidget(m_sheetPerSystem);
    return group;
}

void ExportDialog::showProblem(const QString &problem)
{
    m_problem->setText(problem);
}

std::optional<TableRequest> ExportDialog::request()
{
    TableRequest request;
    const QString numbers = m_rangeChoice->isChecked()
                                ? QStringLiteral("%1..%2").arg(m_from->value()).arg(m_to->value())
                                : m_list->text();
    std::string listError;
    request.numbers = rows::ParseNumberList(View(numbers), listError);
    QString error = FromUtf8(listError);
    // A sample comes in the order it was drawn in.
    if (m_sample->isChecked() || m_shuffle->isChecked()) {
        const auto seed = std::uint32_t(m_seed->value());
        const std::optional<std::size_t> sample
            = m_sample->isChecked() ? std::optional(std::size_t(m_sampleSize->value())) : std::nullopt;
        request.numbers = rows::ShuffledNumbers(std::move(request.numbers), seed, sample);
        request.shuffleSeed = seed;
    }
    for (int i = 0; i < m_systems->count(); ++i) {
        const QListWidgetItem *item = m_systems->item(i);
        if (item->checkState() == Qt::Checked)
            request.rows.push_back(rows::FindRowById(item->data(Qt::UserRole).toString().toStdString()));
    }
    if (error.isEmpty() && request.rows.empty())
        error = tr("Отметьте хотя бы одну систему");
    if (m_worksheet->isChecked()) {
        request.worksheet = BlankSide(m_blankSide->currentData().toInt());
        request.sheetPerSystem = m_sheetPerSystem->isChecked();
    }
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
    keepChoices();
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
    keepChoices();
    const RangeTable drawn(std::move(*table));
    if (const QString tooCostly = drawn.tooCostly(file->format); !tooCostly.isEmpty())
        showProblem(tooCostly);
    else if (const ExportError error = ExportOutput::save(drawn, file->name, file->format))
        showProblem(*error);
    else
        showProblem(tr("Сохранено: %1").arg(file->name));
}

// The range itself follows the number in the box; all else is as the last table had it.
void ExportDialog::recallChoices()
{
    const QSettings settings = Settings();
    if (!settings.contains(kSystems))
        return;
    const QStringList systems = settings.value(kSystems).toStringList();
    for (int i = 0; i < m_systems->count(); ++i) {
        QListWidgetItem *item = m_systems->item(i);
        item->setCheckState(systems.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
    if (settings.value(kListChosen).toBool())
        m_listChoice->setChecked(true);
    m_list->setText(settings.value(kList).toString());
    m_sample->setChecked(settings.value(kSample).toBool());
    m_sampleSize->setValue(settings.value(kSampleSize, kFirstSampleSize).toInt());
    m_shuffle->setChecked(settings.value(kShuffle).toBool());
    m_worksheet->setChecked(settings.value(kWorksheet).toBool());
    m_blankSide->setCurrentIndex(std::max(0, m_blankSide->findData(settings.value(kBlankSide))));
    m_sheetPerSystem->setChecked(settings.value(kSheetPerSystem).toBool());
}

void ExportDialog::keepChoices() const
{
    QSettings settings = Settings();
    QStringList systems;
    for (int i = 0; i < m_systems->count(); ++i) {
        if (m_systems->item(i)->checkState() == Qt::Checked)
            systems.append(m_systems->item(i)->data(Qt::UserRole).toString());
    }
    settings.setValue(kSystems, systems);
    settings.setValue(kListChosen, !m_rangeChoice->isChecked());
    settings.setValue(kList, m_list->text());
    settings.setValue(kSample, m_sample->isChecked());
    settings.setValue(kSampleSize, m_sampleSize->value());
    settings.setValue(kShuffle, m_shuffle->isChecked());
    settings.setValue(kWorksheet, m_worksheet->isChecked());
    settings.setValue(kBlankSide, m_blankSide->currentData());
    settings.setValue(kSheetPerSystem, m_sheetPerSystem->isChecked());
}
