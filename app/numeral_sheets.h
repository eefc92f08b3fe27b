// The two tab sheets of numeral rows, built from the row table: each row's
// strip, caption and value control. The sheets show what they are given;
// when the platform repaints a picture row they ask for its drawing.
#pragma once

#include "app/row_table.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GlyphPanel;
class PaintBox;
class QLabel;
class QTabWidget;

class NumeralSheets : public QWidget
{
    Q_OBJECT

public:
    explicit NumeralSheets(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    QWidget *valueControl(const app::RowSpec &row) const;
    PaintBox *paintBox(const app::RowSpec &row) const;

    // Shows a text row's value for the box; a row is only touched when what
    // it shows changes. A row that writes a sign for every character typed is
    // converted only as far as it can be seen; its whole text is made from
    // kept, the box's characters, when it is asked for.
    void showText(const app::RowSpec &row, const numerals::BoxText &box,
                  const std::shared_ptr<const std::u16string> &kept);

    // Gives each value panel its family from the row table, among the installed ones.
    void applyRowFonts(const QStringList &installedFamilies);

    // The text of a row's tooltip, asked for when the tooltip is about to show.
    void setTooltipSource(std::function<QString(const app::RowSpec &)> source) { m_tooltip = std::move(source); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The platform repaints a picture row: its drawing is wanted now.
    void pictureRowPaint(const app::RowSpec &row);
    // The user asks for a row's context menu at a global position.
    void rowMenuRequested(const app::RowSpec &row, QPoint globalPos);
    // A numeral family can be drawn neither by name nor from the program's data.
    void numeralFontUnavailable(const QString &family);

private:
    void buildSheet(int tab);
    void buildColumn(QWidget *sheet, int tab, app::Column column);
    void buildRow(QWidget *column, const app::RowSpec &row, int width);
    QWidget *buildValueControl(QWidget *strip, const app::RowSpec &row, const QRect &area);

    QTabWidget *m_tabs = nullptr;
    QLabel *m_romanLabel = nullptr;
    std::vector<QWidget *> m_valueControls; // one per entry of app::Rows()
    QHash<const QObject *, const app::RowSpec *> m_strips;
    std::function<QString(const app::RowSpec &)> m_tooltip;
};
