// SPDX-License-Identifier: GPL-3.0-or-later
// A spin button of two halves, each stepping on click and repeating while
// held. It never takes the keyboard focus, so typing goes on in the box.
#pragma once

#include <QAbstractButton>
#include <QWidget>

class SpinHalf : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Direction { Up, Down };
    SpinHalf(Direction direction, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Direction m_direction;
};

class SpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit SpinButton(QWidget *parent = nullptr);

    SpinHalf *upHalf() const { return m_up; }
    SpinHalf *downHalf() const { return m_down; }

signals:
    void upClick();
    void downClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    SpinHalf *m_up;
    SpinHalf *m_down;
};
