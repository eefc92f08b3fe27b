// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/spin_button.h"

#include "app/widgets/window_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

namespace {

constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
constexpr QSizeF kTriangle(9, 6);

} // namespace

SpinHalf::SpinHalf(Direction direction, QWidget *parent)
    : QAbstractButton(parent)
    , m_direction(direction)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(true);
    setAutoRepeatDelay(kRepeatDelayMs);
    setAutoRepeatInterval(kRepeatIntervalMs);
}

void SpinHalf::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);

    const QRectF box(QPointF(0, 0), kTriangle);
    const QRectF triangle = box.translated(QRectF(rect()).center() - box.center());
    QPainterPath path;
    if (m_direction == Direction::Up) {
        path.moveTo(triangle.left(), triangle.bottom());
        path.lineTo(triangle.center().x(), triangle.top());
        path.lineTo(triangle.right(), triangle.bottom());
    } else {
        path.moveTo(triangle.left(), triangle.top());
        path.lineTo(triangle.center().x(), triangle.bottom());
        path.lineTo(triangle.right(), triangle.top());
    }
    path.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, app::layout::kSpinArrowColour);
}

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent)
    , m_up(new SpinHalf(SpinHalf::Direction::Up, this))
    , m_down(new SpinHalf(SpinHalf::Direction::Down, this))
{
    setFocusPolicy(Qt::NoFocus);
    m_up->setAccessibleName(tr("Увеличить число на 1"));
    m_down->setAccessibleName(tr("Уменьшить число на 1"));
    connect(m_up, &QAbstractButton::clicked, this, &SpinButton::upClick);
    connect(m_down, &QAbstractButton::clicked, this, &SpinButton::downClick);
}

void SpinButton::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}
