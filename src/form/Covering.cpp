// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Covering.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zarnilo::form {

namespace {

using enum Item;

// Panel12 has Panel2's place and size and lies over it whole: what Panel2 holds goes with it.
constexpr Item underPanel12[] = {Panel2};
// The answer edit moves with each lesson's task; the task lines keep whatever the last of lessons
// 1 to 3 showed.
constexpr Item underSubPanels[] = {MaskEdit1, Label2, Label22, Label23, Label36, Label37, Label38};

constexpr Covering coveringTable[] = {
    {Panel12, underPanel12},
    {Panel10, underSubPanels},
    {Panel11, underSubPanels},
    {Panel8, underSubPanels},
    {Panel9, underSubPanels},
};

template <class Entry>
void noteParents(ItemArray<Parent> &parents, std::span<const Entry> table)
{
    for (const Entry &entry : table)
        parents[entry.item] = entry.parent;
}

const ItemArray<Parent> &parents()
{
    static const ItemArray<Parent> table = [] {
        ItemArray<Parent> parents{};
        noteParents(parents, labels());
        noteParents(parents, shapes());
        noteParents(parents, pictures());
        noteParents(parents, paintBoxes());
        noteParents(parents, panels());
        noteParents(parents, buttons());
        noteParents(parents, edits());
        return parents;
    }();
    return table;
}

const ItemArray<std::vector<Item>> &panelsOverEach()
{
    static const ItemArray<std::vector<Item>> table = [] {
        ItemArray<std::vector<Item>> over;
        for (const Covering &covering : coveringTable)
            for (Item item : covering.below)
                over[item].push_back(covering.panel);
        return over;
    }();
    return table;
}

/// The item's rectangle in the window, cut to the panels that hold it and to the client area.
Rect onScreen(Item item, const Arrangement &now)
{
    std::vector<Item> chain{item}; // the item and the panels around it, outermost first
    for (Parent p = parentOf(item); p; p = parentOf(*p))
        chain.insert(chain.begin(), *p);
    Rect seen{0, 0, clientSize.width, clientSize.height};
    int left = 0;
    int top = 0;
    for (Item link : chain) {
        const Rect r = now.rect(link);
        left += r.left;
        top += r.top;
        seen = seen.intersected({left, top, r.width, r.height});
    }
    return seen;
}

} // namespace

std::span<const Covering> coverings()
{
    return coveringTable;
}

bool Rect::contains(const Rect &inner) const
{
    return inner.left >= left && inner.top >= top && inner.right() <= right() && inner.bottom() <= bottom();
}

bool Rect::intersects(const Rect &other) const
{
    return !intersected(other).isEmpty();
}

Rect Rect::intersected(const Rect &other) const
{
    const int l = std::max(left, other.left), t = std::max(top, other.top);
    const int r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

Parent parentOf(Item item)
{
    return parents()[item];
}

bool isInside(Item item, Item panel)
{
    for (Parent p = parentOf(item); p; p = parentOf(*p))
        if (*p == panel)
            return true;
    return false;
}

bool isShown(Item item, const Arrangement &now)
{
    for (Parent p = item; p; p = parentOf(*p))
        if (!now.visibleFlag(*p))
            return false;
    return true;
}

// A panel over an item lies over all the item holds as well.
Sight sightOf(Item item, const Arrangement &now)
{
    Sight sight = Sight::Clear;
    std::optional<Rect> seen;
    for (Parent link = item; link; link = parentOf(*link)) {
        for (Item panel : panelsOver(*link)) {
            if (!isShown(panel, now))
                continue;
            if (!seen)
                seen = onScreen(item, now);
            const Rect cover = onScreen(panel, now);
            if (seen->isEmpty())
                return Sight::Clear;
            if (cover.contains(*seen))
                return Sight::Covered;
            if (cover.intersects(*seen))
                sight = Sight::Partly;
        }
    }
    return sight;
}

bool liesOver(Item upper, Item lower)
{
    return std::ranges::any_of(itemsUnder(upper), [lower](Item below) { return below == lower || isInside(lower, below); });
}

std::span<const Item> panelsOver(Item item)
{
    return panelsOverEach()[item];
}

std::span<const Item> itemsUnder(Item panel)
{
    const auto found = std::ranges::find(coveringTable, panel, &Covering::panel);
    return found == std::end(coveringTable) ? std::span<const Item>{} : found->below;
}

} // namespace zarnilo::form
