// The program's one window: the two tab sheets of numeral rows, the input box
// with its spin button and message line, and the refresh cycle that brings
// every row up to date whenever the text of the box changes.
#pragma once

#include "app/row_table.h"
#include "resources/numeral_fonts.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class GlyphPanel;
class PaintBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class SpinButton;

class Tquelt : public QWidget
{
    Q_OBJECT

public:
    using DateSource = std::function<QDate()>;

    // today gives the local date that the start-up steps turn into the starting value.
    explicit Tquelt(DateSource today = &QDate::currentDate, QWidget *parent = nullptr);
    ~Tquelt() override;

    const resources::NumeralFonts &numeralFonts() const { return m_fonts; }
    QWidget *valueControl(const app::RowSpec &row) const;

    // Start-up and shut-down.
    void FormActivate();
    void FormClose();

    // The input box and its spin button.
    void ze1Change();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void schl1Click();

    // The refresh cycle and the paint handlers of the picture rows.
    void RefreshAll();
    void PaintBox11Paint();
    void PB1Paint();
    void PB2Paint();
    void PB9Paint();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    using Handler = void (Tquelt::*)();
    static Handler PaintHandler(const app::RowSpec &row);

    void buildBottomBar();
    void buildSheets();
    void buildColumn(QWidget *sheet, app::Column column, int tab);
    void buildRow(QWidget *column, const app::RowSpec &row, int width);
    void applyRowFonts();
    // The window's own family (Verdana or its substitute) at another size.
    QFont baseFont(int pixelHeight, bool bold = false) const;

    std::optional<int> pictureRowGuard(bool reportsRange);
    void showRangeMessage();
    void setMessage(const QString &text);
    void writeBox(const QString &text);
    void stepBy(int step);
    void writeTextRow(const app::RowSpec &row, std::u16string_view raw, int n);
    void drawPicture(const app::RowSpec &row, int n);

    DateSource m_today;
    bool m_started = false;
    resources::NumeralFonts m_fonts;

    QLineEdit *m_ze1 = nullptr;
    QLabel *m_l2 = nullptr;
    QLabel *m_l3 = nullptr;
    QLabel *m_zI2 = nullptr;
    SpinButton *m_spinButton = nullptr;
    QTabWidget *m_PG1 = nullptr;
    std::vector<QWidget *> m_valueControls;  // one per entry of app::Rows()
};
