// SPDX-License-Identifier: GPL-3.0-or-later
// A picture row's drawing surface. What its handler draws stays on screen;
// only a repaint that the platform asks for (the box uncovered or shown
// again) blanks it and runs the handler anew.
#pragma once

#include "pictures/placed_image.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

    // Puts a drawn strip on the box at the given offset; the images it holds
    // are what the box now shows.
    void showStrip(const QImage &strip, QPoint at, pictures::ImageList images);

    // The images of the strip last drawn, or nothing when the box shows no
    // drawing of its handler.
    const std::optional<pictures::ImageList> &shownImages() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void blank();

    std::function<void()> m_handler;
    QImage m_surface;
    std::optional<pictures::ImageList> m_shown;
    bool m_presentPending = false; // our own update: put the surface on screen only
    bool m_inPlatformRepaint = false;
};
