// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/refresh_cycle.h"

#include "app/widgets/qt_text.h"
#include "app/window/input_bar.h"
#include "app/window/numeral_sheets.h"
#include "app/window/shown_readings.h"

using rows::RowSpec;

// Joins the refresh plan to the window. Calls from the widgets go into m_plan, and the plan calls
// back through the RefreshView overrides to read and write the box, show the rows and record what
// was drawn. The bar, the sheets and the readings are held by pointer and not owned, so they must
// outlive this object.
RefreshCycle::RefreshCycle(InputBar &inputBar, NumeralSheets &sheets, ShownReadings &readings)
    : m_inputBar(&inputBar)
    , m_sheets(&sheets)
    , m_readings(&readings)
{ }

void RefreshCycle::ze1Change()
{
    RefreshAll();
}

void RefreshCycle::RefreshAll()
{
    m_plan.refreshAll();
}

void RefreshCycle::SpinButton1UpClick()
{
    stepBy(+1);
}

void RefreshCycle::SpinButton1DownClick()
{
    stepBy(-1);
}

void RefreshCycle::stepBy(int step)
{
    m_plan.stepBy(step);
}

void RefreshCycle::paintRow(const RowSpec &row)
{
    m_plan.paintRow(row);
}

void RefreshCycle::PaintBox11Paint()
{
    m_plan.refreshText();
}

void RefreshCycle::drawPicture(const RowSpec &row, int n)
{
    // The readings are told only after a successful drawing. When an image cannot be loaded the
    // row keeps its old picture, and the number recorded for it must stay the one that picture
    // shows.
    if (m_sheets->showPicture(row, n, m_inputBar->imageHolder()))
        m_readings->pictureDrawn(row, n);
}

std::u16string_view RefreshCycle::boxText()
{
    // The returned view points into m_read, so the text has to live in a member. The next call
    // replaces it, and views handed out earlier must not be used after that.
    m_read = m_inputBar->text();
    return View(m_read);
}

// Through the box's textChanged, which runs the nested cycle.
void RefreshCycle::writeBox(std::u16string_view text)
{
    m_inputBar->writeText(QStringView(text).toString());
}

// The bar says why and offers the text back; copied before the nested cycle reads the box anew.
void RefreshCycle::resetToZero(std::u16string_view replaced)
{
    m_inputBar->resetToZero(QStringView(replaced).toString());
}

void RefreshCycle::showMessage(const std::string &text)
{
    m_inputBar->setMessage(FromUtf8(text));
}

void RefreshCycle::showText(const RowSpec &row, const numerals::BoxText &box,
                            const std::shared_ptr<const std::u16string> &kept)
{
    m_sheets->showText(row, box, kept);
}

void RefreshCycle::textRowsDrawn(const std::shared_ptr<const std::u16string> &kept, int n)
{
    m_readings->textRowsDrawn(kept, n);
}
