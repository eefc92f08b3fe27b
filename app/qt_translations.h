// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the language of the program, Russian: the context menu
// of the input box, the buttons of Qt's dialogs, the names Qt gives its
// controls for screen readers. Where the system has no translation of Qt
// they stay English.
#pragma once

class QCoreApplication;

void LoadQtTranslations(QCoreApplication &application);
