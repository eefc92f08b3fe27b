// SPDX-License-Identifier: GPL-3.0-or-later
// A widget drawn into a document: as it renders itself, or through a paint
// engine that passes every drawing on to the document's painter but turns
// text into outlines, for SVG and for printers.
#pragma once

#include "app/export/export_output.h"

#include <QPoint>
#include <QRegion>

class QPainter;
class QWidget;

// Draws the area of the widget onto the painter with its top-left corner at
// `at`, as QWidget::render does; with Outlines, and always on a printer,
// every text becomes paths.
void RenderWidget(QWidget &widget, QPainter &painter, QPoint at, const QRegion &area, TextDrawing text);
