// SPDX-License-Identifier: GPL-3.0-or-later
// The children of a widget's accessible object that no widget stands for,
// one for each place the widget shows (a tab, an item): each made when it
// is first asked for, kept by its place and dropped with the object.
#pragma once

#include <QAccessible>

#include <vector>

template<typename Part>
class NumberedParts
{
public:
    NumberedParts() = default;
    NumberedParts(const NumberedParts &) = delete;
    NumberedParts &operator=(const NumberedParts &) = delete;
    ~NumberedParts()
    {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The part at index, a place the owner shows: a Part made of the owner and its place.
    template<typename Owner>
    QAccessibleInterface *at(Owner *owner, int index) const
    {
        while (int(m_ids.size()) <= index)
            m_ids.push_back(QAccessible::registerAccessibleInterface(new Part(owner, int(m_ids.size()))));
        return QAccessible::accessibleInterface(m_ids[std::size_t(index)]);
    }

    // -1 for an interface that is none of the parts.
    int indexOf(const QAccessibleInterface *part) const
    {
        for (int index = 0; index < int(m_ids.size()); ++index) {
            if (QAccessible::accessibleInterface(m_ids[std::size_t(index)]) == part)
                return index;
        }
        return -1;
    }

private:
    mutable std::vector<QAccessible::Id> m_ids;
};
