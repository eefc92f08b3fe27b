// Fonts the window asks for by name that a system may lack, such as
// "Verdana" and "Symbol" on Linux.
#pragma once

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>

// The family itself when it is among the installed ones, otherwise DejaVu
// Sans, which every fontconfig system has and which draws the Morse dot and
// dash.
QString SystemFamily(QStringView family, const QStringList &installed = QFontDatabase::families());
