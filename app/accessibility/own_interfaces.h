// SPDX-License-Identifier: GPL-3.0-or-later
// The objects that this program's accessibility factories give interfaces of
// their own: each factory keeps the objects it answers for, with what it
// needs to know of each, until they are destroyed.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QObject>

template<typename Info>
using OwnInterfaces = QHash<const QObject *, Info>;

// For a factory that needs to know nothing but the object.
struct NothingToKnow { };

template<typename Info>
void GiveOwnInterface(OwnInterfaces<Info> &owned, QAccessible::InterfaceFactory factory, QObject *object,
                      Info info = {})
{
    QAccessible::installFactory(factory); // a factory installed already is not added again
    // An interface Qt made while the object was being built, for accessibility
    // was on already, is dropped: the next question gets the factory's.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    owned.insert(object, std::move(info));
    QObject::connect(object, &QObject::destroyed, [&owned, object] { owned.remove(object); });
}
