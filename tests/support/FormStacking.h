// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the form stacks its items, worked out from its tables alone, for the tests to hold the
// window's written-down covering pairs against: panels, buttons and edits are windows of their own
// and lie above whatever their parent draws itself (labels, shapes, pictures, face boxes); of two
// alike, the later-created one lies above; nothing lies above what holds it.

#include "Covering.h"
#include "FormDescription.h"

#include <algorithm>
#include <vector>

namespace zarnilo::testing {

/// A window of its own on the form.
inline bool isWindowed(Item item)
{
    const auto in = [item](const auto &table) {
        return std::ranges::any_of(table, [item](const auto &entry) { return entry.item == item; });
    };
    return in(form::panels()) || in(form::buttons()) || in(form::edits());
}

/// The item and the panels around it, outermost first.
inline std::vector<Item> chainTo(Item item)
{
    std::vector<Item> chain{item};
    for (form::Parent p = form::parentOf(item); p; p = form::parentOf(*p))
        chain.insert(chain.begin(), *p);
    return chain;
}

/// Whether `upper` is stacked above `lower`, compared where their chains part: there the two items
/// (or the panels holding them) are siblings. Items are numbered in creation order.
inline bool stackedAbove(Item upper, Item lower)
{
    if (upper == lower || form::isInside(lower, upper) || form::isInside(upper, lower))
        return false;
    const std::vector<Item> u = chainTo(upper), l = chainTo(lower);
    std::size_t i = 0;
    while (u[i] == l[i])
        ++i;
    if (isWindowed(u[i]) != isWindowed(l[i]))
        return isWindowed(u[i]);
    return indexOf(u[i]) > indexOf(l[i]);
}

/// The item's rectangle in the window as `now` places it, cut to the panels that hold it and to
/// the client area.
inline form::Rect onScreen(Item item, const form::Arrangement &now)
{
    form::Rect seen{0, 0, form::clientSize.width, form::clientSize.height};
    int left = 0;
    int top = 0;
    for (Item link : chainTo(item)) {
        const form::Rect r = now.rect(link);
        left += r.left;
        top += r.top;
        seen = seen.intersected({left, top, r.width, r.height});
    }
    return seen;
}

} // namespace zarnilo::testing
