// Fonts the window asks for by name that a system may lack, such as
// "Verdana" and "Symbol" on Linux.
#pragma once

#include <QString>
#include <QStringView>

// The family itself when the system knows it, otherwise DejaVu Sans, which
// every fontconfig system has and which draws the Morse dot and dash.
QString SystemFamily(QStringView family);
