// SPDX-License-Identifier: GPL-3.0-or-later
// The window's refresh cycle without a window, for the page: the box's
// text, the message line, the Roman label, what every row shows and which
// sheet is in front. The sequence is the desktop's own (rows/refresh_plan.h);
// this keeps what it decides for the page to draw, and repaints the picture
// rows as the desktop's platform does.
#pragma once

#include "numerals/primitives.h"
#include "pictures/placed_image.h"
#include "rows/refresh_plan.h"
#include "rows/row_table.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace web {

class PageCycle final : private rows::RefreshView
{
public:
    PageCycle();

    // The start-up step: the day count into the box.
    void start(int days);
    // The box's whole text replaced by typing or pasting, as a user does it:
    // a text longer than the box holds is refused with a message.
    void type(const std::u16string &text);
    // A step of the spin button or of the box's keys.
    void step(int by);
    // Ctrl+Z: the text that a reset to 0 replaced goes back into the box;
    // nothing once the box was edited since.
    void undo();
    // A sheet brought to the front repaints its picture rows.
    void showTab(int tab);
    // The platform repaints a picture row; a row on the sheet behind is not painted.
    void repaint(const rows::RowSpec &row);

    const std::u16string &box() const { return m_box; }
    // What the notice of the last reset quotes, while Ctrl+Z can take it back.
    std::optional<std::u16string> refused() const;
    const std::string &message() const { return m_message; }
    int tab() const { return m_tab; }
    // What a text row shows (its converter's codes; "-" before the first cycle).
    numerals::GlyphText rowText(const rows::RowSpec &row, std::size_t codes = std::u16string::npos) const;
    // What a picture row shows, or nothing where it is blank.
    std::optional<pictures::ImageList> shownImages(const rows::RowSpec &row) const;

    // What a row was last drawn from: the box's text and its value, or
    // nothing while it shows nothing.
    struct Drawn {
        std::u16string raw;
        int n = 0;
    };
    std::optional<Drawn> drawnFrom(const rows::RowSpec &row) const;

private:
    std::u16string_view boxText() override { return m_box; }
    void writeBox(std::u16string_view text) override;
    void resetToZero(std::u16string_view replaced) override;
    void showMessage(const std::string &text) override { m_message = text; }
    void drawPicture(const rows::RowSpec &row, int n) override { m_pictures[&row] = n; }
    // The text rows are drawn from the kept text when the page asks for them.
    void showText(const rows::RowSpec &, const numerals::BoxText &,
                  const std::shared_ptr<const std::u16string> &) override
    { }
    void textRowsDrawn(const std::shared_ptr<const std::u16string> &kept, int n) override;

    std::u16string m_box = u"0";
    std::u16string m_beforeEdit; // the box's text before the edit at hand
    struct Reset {
        std::u16string before;
        std::u16string refused;
    };
    std::optional<Reset> m_reset; // the last reset, until the box is edited again
    std::string m_message;
    int m_tab = 1;
    std::shared_ptr<const std::u16string> m_textRows; // the text the text rows were written for
    int m_textValue = 0;
    std::map<const rows::RowSpec *, int> m_pictures; // picture rows not blank: the number drawn
    rows::RefreshPlan m_plan{*this};
};

} // namespace web
