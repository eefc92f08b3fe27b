// SPDX-License-Identifier: GPL-3.0-or-later
// The bottom bar: the label "Число", the input box ze1 with its spin button,
// the message line l3, the lines beside it, the buttons at its end and the
// hidden image holder zI2. The box leaves the window's shortcuts to the
// window, says why a text it took became "0", and Ctrl+Z then brings that
// text's forerunner back.
#pragma once

#include "app/widgets/image_strip.h"

#include <QWidget>

#include <memory>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWheelEvent;
class SpinButton;

class InputBar : public QWidget
{
    Q_OBJECT

public:
    explicit InputBar(QWidget *parent = nullptr);
    ~InputBar() override;

    QLineEdit *input() const { return m_input; }
    SpinButton *spinButton() const { return m_spinButton; }
    // The buttons that open the guide to the systems and the practice.
    QPushButton *guideButton() const { return m_guideButton; }
    QPushButton *practiceButton() const { return m_practiceButton; }
    // The button that opens the menu of everything the window does.
    QPushButton *menuButton() const { return m_menuButton; }

    QString text() const;
    // Writing the text the box already holds changes nothing and fires no event.
    void writeText(const QString &text);
    void setMessage(const QString &text);
    // A line beside the message line for what keeps rows from being drawn.
    void showNotice(const QString &text);
    // Replaces the text, which does not convert, by "0" and says so on the
    // notice line until the next edit; Ctrl+Z until then brings back the text
    // the box had before the edit.
    void resetToZero(const QString &replaced);
    // Shown for a few seconds beside the message line: how a numeral was read.
    void showReadResult(const QString &text);

    // The hidden holder that every numeral image passes through on its way into a strip.
    pictures::ImageHolder &imageHolder();

signals:
    // Up or Down in the box, or a notch of the wheel over the box or the spin
    // button: one step, as a click on a half of the spin button.
    void stepUp();
    void stepDown();
    // Page Up or Page Down in the box.
    void pageUp();
    void pageDown();
    // A plain paste into the box brought a text that became "0".
    void pasteRefused(const QString &pasted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *addButton(const QString &text, const char *name, const QRect &geometry);
    bool boxKey(const QKeyEvent &key);
    bool stepByKey(const QKeyEvent &key);
    void boxEdited(const QString &text);
    void stepByWheel(const QWheelEvent &wheel);

    class LabelHolder;

    QLineEdit *m_input = nullptr;
    SpinButton *m_spinButton = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_readResult = nullptr;
    QTimer *m_readResultTimer = nullptr;
    QPushButton *m_guideButton = nullptr;
    QPushButton *m_practiceButton = nullptr;
    QPushButton *m_menuButton = nullptr;
    QLabel *m_holderLabel = nullptr;
    std::unique_ptr<LabelHolder> m_holder;
    int m_wheelTurn = 0;           // eighths of a degree turned since the last whole notch
    QString m_standingNotice;      // the notice that stays, shown again after a reset's
    QString m_lastText;            // the box's text after its last change
    QString m_textBeforeEdit;      // and before it
    std::optional<QString> m_undo; // what Ctrl+Z brings back after a reset
    bool m_pasting = false;
};
