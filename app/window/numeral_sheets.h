// SPDX-License-Identifier: GPL-3.0-or-later
// The two tab sheets of numeral rows, built from the row table: each row's
// strip, caption and value control. A sheet's rows are made when it is first
// shown; until then the sheets keep what those rows are to show. The sheets
// show what they are given; when the platform repaints a picture row they
// ask for its drawing.
#pragma once

#include "app/widgets/image_strip.h"
#include "rows/row_table.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTabWidget;
class RowFocus;

class NumeralSheets : public QWidget
{
    Q_OBJECT

public:
    explicit NumeralSheets(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }

    // A sheet's rows are built when it is first shown. These give a row's
    // value control, building its sheet first when need be.
    QWidget *valueControl(const rows::RowSpec &row);
    // The row's value control, or nothing while its sheet is not built.
    QWidget *builtControl(const rows::RowSpec &row) const;

    // Shows a text row's value for the box; a row is only touched when what
    // it shows changes. A row that writes a sign for every character typed is
    // converted only as far as it can be seen; its whole text is made from
    // kept, the box's characters, when it is asked for. A row of a sheet not
    // built yet keeps the text it is to show.
    void showText(const rows::RowSpec &row, const numerals::BoxText &box,
                  const std::shared_ptr<const std::u16string> &kept);
    // Draws a picture row for n, every image passing through holder; a row of
    // a sheet not built yet keeps the number it is to show. False when an
    // image cannot be loaded: the row then stays as it was.
    bool showPicture(const rows::RowSpec &row, int n, pictures::ImageHolder &holder);
    // The number a picture row of a sheet just built is to be drawn for.
    std::optional<int> keptPicture(const rows::RowSpec &row) const;

    // What a row shows, whether or not its sheet is built: the whole text of
    // a text row, the images of a picture row (nothing when it shows none).
    numerals::GlyphText rowText(const rows::RowSpec &row) const;
    std::optional<pictures::ImageList> shownImages(const rows::RowSpec &row) const;

    // The keyboard's way into the rows (app/window/row_focus.h): the first
    // row of the sheet in front takes the focus, or its last.
    void focusFirstRow();
    void focusLastRow();

    // Gives each value panel its family from the row table, among the installed ones.
    void applyRowFonts(const QStringList &installedFamilies);

    // The text of a row's tooltip, lines separated by '\n', asked for when the
    // tooltip is about to show; it is shown as TooltipText lays it out.
    void setTooltipSource(std::function<QString(const rows::RowSpec &)> source) { m_tooltip = std::move(source); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The platform repaints a picture row: its drawing is wanted now.
    void pictureRowPaint(const rows::RowSpec &row);
    // The user asks for a row's context menu at a global position.
    void rowMenuRequested(const rows::RowSpec &row, QPoint globalPos);
    // A numeral family can be drawn neither by name nor from the program's data.
    void numeralFontUnavailable(const QString &family);
    // Ctrl+C in a focused row.
    void rowCopyRequested(const rows::RowSpec &row);
    // Esc or Tab in a focused row: the focus is wanted back where it came from.
    void rowsLeft();
    // The rows of a sheet now exist, showing what they kept.
    void sheetBuilt(int tab);

private:
    void buildSheet(int tab);
    void buildColumn(QWidget *sheet, int tab, rows::Column column);
    void buildRow(QWidget *column, const rows::RowSpec &row, int width);
    QWidget *buildValueControl(QWidget *strip, const rows::RowSpec &row, const QRect &area);
    void applyRowFont(const rows::RowSpec &row);

    QTabWidget *m_tabs = nullptr;
    QLabel *m_romanLabel = nullptr;
    RowFocus *m_rowFocus = nullptr;
    std::vector<QWidget *> m_valueControls; // one per entry of rows::Rows()
    std::array<bool, 2> m_sheetBuilt{};     // per tab sheet, the first at 0
    QHash<const QObject *, const rows::RowSpec *> m_strips;
    std::function<QString(const rows::RowSpec &)> m_tooltip;
    std::optional<QStringList> m_installedFamilies;
    std::shared_ptr<const std::u16string> m_keptText;    // what the text rows were last written from
    std::map<const rows::RowSpec *, int> m_keptPictures; // picture rows of a sheet not built yet
};
