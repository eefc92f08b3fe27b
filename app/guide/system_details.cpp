// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guide/system_details.h"

#include "app/guide/guide_look.h"
#include "app/guide/sign_table.h"
#include "app/widgets/flat_frames.h"
#include "app/widgets/label_text.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/row_drawing.h"
#include "app/widgets/shown_text.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "app/window/row_clipboard.h"
#include "app/window/shown_readings.h"
#include "numerals/row_notes.h"
#include "numerals/standard_forms.h"
#include "rows/row_readings.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using numerals::SystemKind;
using rows::RowSpec;
using namespace app::guide;
using namespace app::layout;

namespace {

// The row drawn for study, the room around it, and around the details.
constexpr qreal kStudyScale = 1.5;
constexpr int kDrawingMargin = 6;
constexpr int kDetailsMargin = 12;
// The most characters a text of the details shows: a box of leading zeros
// makes readings tens of thousands of signs long. The copy buttons copy all.
constexpr qsizetype kLongestShown = 500;

// Pixel heights of the details' texts besides the guide's own.
constexpr int kTitlePixels = 22;
constexpr int kHeadingPixels = 15;
constexpr int kReadingPixels = 20;

// The word for one system of a kind.
QString OneOf(SystemKind kind)
{
    switch (kind) {
    case SystemKind::Historical:
        return SystemDetails::tr("Система прошлого");
    case SystemKind::LivingDigits:
        return SystemDetails::tr("Цифры наших дней");
    case SystemKind::Code:
        return SystemDetails::tr("Код");
    case SystemKind::Invented:
        return SystemDetails::tr("Вымышленное письмо");
    }
    Q_UNREACHABLE();
}

// The page the details scroll. The scroll area fits the page to its own
// width and asks the page's size hint only for its own hint, which it
// bounds to a few lines; the page is not laid out again at the width of
// its hint, where each wrapped text would be laid out once more.
class DetailsPage : public QWidget
{
public:
    using QWidget::QWidget;

    QSize sizeHint() const override { return layout()->sizeHint(); }
};

} // namespace

SystemDetails::SystemDetails(const ShownReadings &readings, const RowClipboard &clipboard, QWidget *parent)
    : QScrollArea(parent)
    , m_readings(readings)
    , m_clipboard(clipboard)
{
    setObjectName(QStringLiteral("guideDetails"));
    setAccessibleName(tr("Описание системы"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawFlat(*verticalScrollBar());
    auto *details = new DetailsPage(this);
    // Its parts stand from the top: where a new number makes a text longer or
    // shorter, the page is not painted all again at its new height.
    details->setAttribute(Qt::WA_StaticContents);
    auto *layout = new QVBoxLayout(details);
    layout->setContentsMargins(kDetailsMargin, 4, kDetailsMargin, kDetailsMargin);

    m_title = NewTextLabel(details, kTitlePixels, true);
    m_title->setObjectName(QStringLiteral("guideTitle"));
    MakeReadable(*m_title);
    layout->addWidget(m_title);
    m_where = NewTextLabel(details, kTextPixels);
    InkWith(m_where, kQuietColour);
    m_where->setObjectName(QStringLiteral("guideWhere"));
    MakeReadable(*m_where);
    layout->addWidget(m_where);
    m_number = NewTextLabel(details, kTextPixels);
    m_number->setObjectName(QStringLiteral("guideNumber"));
    MakeReadable(*m_number);
    layout->addSpacing(6);
    layout->addWidget(m_number);

    m_drawingArea = new QScrollArea(details);
    m_drawingArea->setObjectName(QStringLiteral("guideDrawingArea"));
    m_drawingArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawFlat(*m_drawingArea->horizontalScrollBar());
    m_drawingArea->setWidgetResizable(true);
    m_drawingArea->setFocusPolicy(Qt::NoFocus);
    FillWith(m_drawingArea->viewport(), kRowColour);
    layout->addWidget(m_drawingArea);

    m_reading
        = addSection(layout, tr("Запись"), "guideReading", tr("Запись числа в этой системе, как её показывает строка"));
    m_reading->setFont(WindowFont(*this, kReadingPixels));
    m_copyReading = addCopyButton(
        layout, tr("Копировать запись"), "guideCopyReading",
        [this](const rows::RowSpec &row) { m_clipboard.copyRow(row); }, tr("Запись скопирована"));

    m_standard
        = addSection(layout, tr("Обычная запись"), "guideStandard", tr("Как это число обычно пишут в этой системе"));
    m_standard->setFont(WindowFont(*this, kReadingPixels));
    m_standardWhy = addTextLabel(layout, "guideStandardWhy", tr("Чем обычная запись отличается от строки"));
    InkWith(m_standardWhy, kQuietColour);
    m_copyStandard = addCopyButton(
        layout, tr("Копировать обычную запись"), "guideCopyStandard",
        [this](const rows::RowSpec &row) { m_clipboard.copyStandardForm(row); }, tr("Обычная запись скопирована"));

    m_breakdown = addSection(layout, tr("По знакам"), "guideBreakdown", tr("Число, разобранное по знакам"));
    m_about = addSection(layout, tr("История"), "guideAbout", tr("История системы"));
    m_source = addTextLabel(layout, "guideSource", tr("Источник"));
    InkWith(m_source, kQuietColour);

    addHeading(layout, tr("Знаки системы"));
    m_signs = new SignTable(details);
    layout->addWidget(m_signs);
    layout->addStretch(1);

    setWidget(details);
}

void SystemDetails::addHeading(QVBoxLayout *layout, const QString &title)
{
    QLabel *heading = NewTextLabel(layout->parentWidget(), kHeadingPixels, true);
    heading->setText(title);
    InkWith(heading, kCaptionColour);
    layout->addSpacing(12);
    layout->addWidget(heading);
}

// A heading and the text below it.
QLabel *SystemDetails::addSection(QVBoxLayout *layout, const QString &title, const char *name,
                                  const QString &description)
{
    addHeading(layout, title);
    return addTextLabel(layout, name, description);
}

QLabel *SystemDetails::addTextLabel(QVBoxLayout *layout, const char *name, const QString &description)
{
    QLabel *label = NewTextLabel(layout->parentWidget(), kTextPixels);
    label->setObjectName(QString::fromLatin1(name));
    MakeReadable(*label);
    label->setAccessibleDescription(description);
    layout->addWidget(label);
    return label;
}

// A button that copies a text of the row shown, as the row's menu does, and says that it did.
QPushButton *SystemDetails::addCopyButton(QVBoxLayout *layout, const QString &text, const char *name, CopyText copy,
                                          const QString &done)
{
    auto *button = new QPushButton(text, layout->parentWidget());
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, [this, copy = std::move(copy), done] {
        copy(*m_row);
        emit copied(done);
    });
    layout->addWidget(button, 0, Qt::AlignLeft);
    return button;
}

void SystemDetails::focusTitle()
{
    m_title->setFocus(Qt::TabFocusReason);
}

void SystemDetails::showSystem(const RowSpec &row, std::optional<int> boxNumber)
{
    if (m_row == &row) {
        showNumber(boxNumber);
        return;
    }
    m_row = &row;
    const numerals::RowNote &note = rows::NoteOf(row);
    SetLeftToRight(*m_title, QString::fromStdString(numerals::NameOf(note)));
    m_where->setText(
        tr("%1 · строка «%2» на листе «Ксантира %3»").arg(OneOf(note.kind), CaptionOf(row)).arg(row.place.tab));
    SetLeftToRight(*m_about, QString::fromStdString(numerals::AboutOf(note)));
    SetLeftToRight(*m_source, tr("Источник: %1").arg(QString::fromStdString(numerals::SourceOf(note))));
    showDrawing(row);
    m_signs->showSigns(row, signRoom());
    showNumber(boxNumber);
    verticalScrollBar()->setValue(0);
}

void SystemDetails::showDrawing(const RowSpec &row)
{
    delete m_drawingArea->takeWidget();
    auto *ground = new QWidget;
    FillWith(ground, kRowColour);
    auto *margins = new QHBoxLayout(ground);
    margins->setContentsMargins(kDrawingMargin, kDrawingMargin, kDrawingMargin, kDrawingMargin);
    m_drawing = new RowDrawing(row, kStudyScale, ground);
    m_drawing->setObjectName(QStringLiteral("guideDrawing"));
    m_drawing->setFocusPolicy(Qt::TabFocus);
    margins->addWidget(m_drawing);
    margins->addStretch(1);
    m_drawingArea->setWidget(ground);
    const int scrollBar = m_drawingArea->horizontalScrollBar()->sizeHint().height();
    m_drawingArea->setFixedHeight(m_drawing->sizeHint().height() + 2 * kDrawingMargin + scrollBar
                                  + 2 * m_drawingArea->frameWidth());
}

void SystemDetails::showNumber(std::optional<int> boxNumber)
{
    const RowSpec &row = *m_row;
    const QString shown = m_readings.number(row);
    const bool drawn = !shown.isEmpty();
    m_drawingArea->setVisible(drawn);
    m_copyReading->setEnabled(drawn);
    if (!drawn) {
        m_number->setText(tr("Строка пока ничего не показывает: введите число от 0 до 79999."));
        for (QLabel *label : {m_reading, m_standard, m_standardWhy, m_breakdown})
            label->clear();
        m_copyStandard->setEnabled(false);
        return;
    }
    const int n = shown.toInt();
    if (!boxNumber)
        m_number->setText(
            tr("Число %1. В поле сейчас нет числа, которое можно нарисовать: показано последнее.").arg(n));
    else if (n != *boxNumber)
        m_number->setText(tr("Число %1 — последнее, что нарисовала строка: число в поле она не показывает.").arg(n));
    else
        m_number->setText(tr("Число %1").arg(n));

    m_drawing->setNumber(n);
    FitToInk(*m_drawing);
    const QString reading = Shortened(m_readings.reading(row), kLongestShown);
    SetLeftToRight(*m_reading, reading);
    m_drawing->setAccessibleName(tr("Строка «%1» для числа %2").arg(CaptionOf(row)).arg(n));
    m_drawing->setAccessibleDescription(reading);

    const QString standard = m_readings.standardForm(row);
    const numerals::StandardForm form = numerals::StandardFormOf(row.id, row.convert, n);
    m_copyStandard->setEnabled(!standard.isEmpty());
    m_standard->setVisible(!standard.isEmpty());
    if (!standard.isEmpty()) {
        SetLeftToRight(*m_standard, Shortened(standard, kLongestShown));
        SetLeftToRight(*m_standardWhy, QString::fromStdString(numerals::WhyOf(form)));
    } else {
        m_standard->clear();
        m_standardWhy->setText(form.why.empty()
                                   ? tr("Другой обычной записи у этой системы нет: пишут так, как в строке.")
                                   : tr("Для этого числа она совпадает с записью строки."));
    }

    SetLeftToRight(*m_breakdown, Shortened(m_readings.breakdown(row), kLongestShown));
}

// The signs take as many to a line as the details have room for.
int SystemDetails::signRoom() const
{
    return viewport()->width() - 2 * kDetailsMargin;
}

bool SystemDetails::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        m_signs->place(signRoom());
    return QScrollArea::viewportEvent(event);
}
