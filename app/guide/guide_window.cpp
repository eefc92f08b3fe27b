// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guide/guide_window.h"

#include "app/accessibility/window_accessibility.h"
#include "app/guide/guide_look.h"
#include "app/guide/system_details.h"
#include "app/guide/system_list.h"
#include "app/language/language_choice.h"
#include "app/widgets/label_text.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/window_behaviour.h"
#include "app/widgets/window_fonts.h"
#include "numerals/input_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using rows::RowSpec;

GuideWindow::GuideWindow(const ShownReadings &readings, const RowClipboard &clipboard, QLineEdit &box, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_box(box)
{
    setObjectName(QStringLiteral("guideWindow"));
    // Its own light colours, as the main window's: its inks are chosen for them, under any desktop palette.
    setPalette(WindowPalette());
    setWindowTitle(tr("Справочник по системам счисления"));
    setAccessibleName(windowTitle());
    MakeFrameAccessible(this);

    m_systems = new SystemList(this);
    m_status = NewTextLabel(this, app::guide::kTextPixels);
    m_status->setObjectName(QStringLiteral("guideStatus"));
    m_details = new SystemDetails(readings, clipboard, this);

    auto *finder = new QVBoxLayout;
    finder->addWidget(m_systems, 1);
    finder->addWidget(m_status);
    auto *columns = new QHBoxLayout;
    columns->addLayout(finder, 0);
    columns->addWidget(m_details, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(new LanguageChoice(this));

    CloseOnEscape(*this);
    FitIntoScreen(*this, QSize(1000, 720));

    connect(m_systems, &SystemList::chosen, this, &GuideWindow::showSystem);
    connect(m_systems, &SystemList::detailsAsked, m_details, &SystemDetails::focusTitle);
    connect(m_details, &SystemDetails::copied, m_status, &QLabel::setText);
    connect(&m_box, &QLineEdit::textChanged, this, &GuideWindow::followBox);
    if (const RowSpec *first = m_systems->current())
        showSystem(*first);
}

const RowSpec *GuideWindow::currentRow() const
{
    return m_details->row();
}

void GuideWindow::open(const RowSpec *row)
{
    if (row)
        m_systems->choose(*row);
    if (currentRow())
        showSystem(*currentRow());
    BringToFront(*this);
    m_systems->focusSearch(); // a guide opened again is searched by typing at once
}

// For the number in the box, where it holds one the rows draw.
void GuideWindow::showSystem(const RowSpec &row)
{
    m_details->showSystem(row, numerals::DrawnNumber(View(m_box.text())));
}

void GuideWindow::followBox()
{
    // A closed guide is brought up to date when it is opened again.
    if (isVisible() && currentRow())
        showSystem(*currentRow());
}
