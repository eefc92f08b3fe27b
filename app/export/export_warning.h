// SPDX-License-Identifier: GPL-3.0-or-later
// The message box that says why a document could not be printed or saved.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

class ExportWarning
{
    Q_DECLARE_TR_FUNCTIONS(ExportWarning)

public:
    static void show(QWidget *parent, const QString &error);
};
