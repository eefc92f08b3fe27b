// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/paint_box.h"

#include "app/widgets/window_layout.h"

#include <QPainter>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::blank()
{
    // The surface has the screen's device pixels, so that a strip drawn for them stays sharp.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_surface.size() != pixels || m_surface.devicePixelRatio() != ratio) {
        m_surface = QImage(pixels, QImage::Format_RGB32);
        m_surface.setDevicePixelRatio(ratio);
    }
    m_surface.fill(app::layout::kRowColour);
    m_shown.reset();
}

void PaintBox::showStrip(const QImage &strip, QPoint at, pictures::ImageList images)
{
    blank();
    QPainter(&m_surface).drawImage(at, strip);
    m_shown = std::move(images);
    if (!m_inPlatformRepaint && isVisible()) {
        m_presentPending = true;
        update();
    }
}

void PaintBox::showEvent(QShowEvent *event)
{
    // Shown again (a tab sheet brought to the front): the next paint is the platform's.
    m_presentPending = false;
    QWidget::showEvent(event);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    if (m_presentPending) {
        m_presentPending = false;
    } else {
        blank();
        m_inPlatformRepaint = true;
        if (m_handler)
            m_handler();
        m_inPlatformRepaint = false;
    }
    QPainter(this).drawImage(0, 0, m_surface);
}
