// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the window asks for by name, and the colours of its widgets.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QStringView>
#include <QWidget>

// The family itself when it is among the installed ones, otherwise DejaVu
// Sans, which every fontconfig system has and which draws the Morse dot and
// dash. Systems may lack "Verdana" and "Symbol".
QString SystemFamily(QStringView family, const QStringList &installed = QFontDatabase::families());

// The installed families that can draw Cyrillic letters: those of every
// caption, tab and message. With none, fontconfig has nothing to fall back on.
QStringList CyrillicFamilies();

QFont PixelFont(const QString &family, int pixelHeight, bool bold = false);

// Gives font a row's numeral family. A family of the program's own keeps its
// name even when it is not installed, for its signs are drawn from the
// program's data then, not from another family; the others are SystemFamily's.
void SetNumeralFamily(QFont &font, const QString &family, const QStringList &installed);

// The window's own font: Verdana, or its substitute, at the window's size.
// Set for the whole application before the window is built, so that no
// widget is first laid out in another font.
QFont WindowBaseFont();
void UseWindowFontForApplication();

// The family of the widget's font at another pixel height.
QFont WindowFont(const QWidget &widget, int pixelHeight, bool bold = false);

// The window's palette: every role from the window's own colours, so that a
// desktop palette cannot show through.
QPalette WindowPalette();

void FillWith(QWidget *widget, QColor colour);

// The colour of the text a widget draws.
void InkWith(QWidget *widget, QColor colour);
