// SPDX-License-Identifier: GPL-3.0-or-later
// A list of items under titles, some hidden by a search, as a screen reader
// meets it: its items are those it shows that can be chosen, so that the
// count it says is of these; a title is a heading, a hidden item is none of
// them. Children keep the places of the list's rows, as Qt's own events
// name them.
#pragma once

class QListWidget;

void MakeShownItemsAccessible(QListWidget *list);
