// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Covering.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zarnilo::form {

namespace {

constexpr Rect clientArea{0, 0, clientSize.width, clientSize.height};

struct Facts {
    Parent parent;
    Rect designed;         // in the parent
    bool windowed = false; // a window of its own: above everything its parent draws itself
};

template <class Entry>
Size sizeOf(const Entry &entry)
{
    return entry.size;
}
Size sizeOf(const LabelEntry &entry) { return entry.designedSize; }

template <class Entry>
void note(std::array<Facts, itemCount> &facts, std::span<const Entry> table, bool windowed)
{
    for (const Entry &entry : table) {
        const Size size = sizeOf(entry);
        facts[static_cast<std::size_t>(indexOf(entry.item))] = {
            entry.parent, {entry.place.left, entry.place.top, size.width, size.height}, windowed};
    }
}

const std::array<Facts, itemCount> &facts()
{
    static const std::array<Facts, itemCount> table = [] {
        std::array<Facts, itemCount> facts{};
        note(facts, labels(), false);
        note(facts, shapes(), false);
        note(facts, pictures(), false);
        note(facts, paintBoxes(), false);
        note(facts, panels(), true);
        note(facts, buttons(), true);
        note(facts, edits(), true);
        return facts;
    }();
    return table;
}

const Facts &factsOf(Item item)
{
    return facts()[static_cast<std::size_t>(indexOf(item))];
}

/// The item and the panels around it, outermost first.
std::vector<Item> chainTo(Item item)
{
    std::vector<Item> chain{item};
    for (Parent p = parentOf(item); p; p = parentOf(*p))
        chain.insert(chain.begin(), *p);
    return chain;
}

/// The item's rectangle in the window, cut to the panels that hold it and to the client area,
/// where `rectInParent` gives each link of the chain its rectangle in its parent.
template <class RectInParent>
Rect cutToHolders(Item item, RectInParent rectInParent)
{
    Rect seen = clientArea;
    Rect holder = clientArea;
    for (Item link : chainTo(item)) {
        holder = rectInParent(link).translated(holder.left, holder.top);
        seen = seen.intersected(holder);
    }
    return seen;
}

/// The item's designed rectangle in the window, cut to the panels that hold it.
Rect designedRect(Item item)
{
    return cutToHolders(item, [](Item link) { return factsOf(link).designed; });
}

/// Where the item may come to lie in the window, moved or resized: anywhere in what holds it.
Rect designedArea(Item item)
{
    const Parent holder = parentOf(item);
    return holder ? designedRect(*holder) : clientArea;
}

struct Neighbours {
    std::array<std::vector<Item>, itemCount> above; // panels that may cover the item
    std::array<std::vector<Item>, itemCount> below; // items that the panel may cover
};

const Neighbours &neighbours()
{
    static const Neighbours table = [] {
        Neighbours n;
        for (int i = 0; i < itemCount; ++i) {
            const Item item = static_cast<Item>(i);
            const Rect area = designedArea(item);
            for (const PanelEntry &panel : panels()) {
                if (stackedAbove(panel.item, item) && designedRect(panel.item).intersects(area)) {
                    n.above[static_cast<std::size_t>(i)].push_back(panel.item);
                    n.below[static_cast<std::size_t>(indexOf(panel.item))].push_back(item);
                }
            }
        }
        return n;
    }();
    return table;
}

} // namespace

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
    return factsOf(item).parent;
}

bool isInside(Item item, Item panel)
{
    for (Parent p = parentOf(item); p; p = parentOf(*p))
        if (*p == panel)
            return true;
    return false;
}

Layer layerOf(Item item)
{
    return {factsOf(item).windowed, indexOf(item)}; // items are numbered in creation order
}

bool liesAbove(Layer upper, Layer lower)
{
    if (upper.windowed != lower.windowed)
        return upper.windowed;
    return upper.created > lower.created;
}

// Compared where the two chains part: there the two items (or the panels holding them) are
// siblings.
bool stackedAbove(Item upper, Item lower)
{
    if (upper == lower || isInside(lower, upper) || isInside(upper, lower))
        return false;
    const std::vector<Item> u = chainTo(upper), l = chainTo(lower);
    std::size_t i = 0;
    while (u[i] == l[i])
        ++i;
    return liesAbove(layerOf(u[i]), layerOf(l[i]));
}

bool isShown(Item item, const Arrangement &now)
{
    for (Parent p = item; p; p = parentOf(*p))
        if (!now.visibleFlag(*p))
            return false;
    return true;
}

Rect onScreen(Item item, const Arrangement &now)
{
    return cutToHolders(item, [&now](Item link) { return now.rect(link); });
}

Sight sightOf(Item item, const Arrangement &now)
{
    const Rect seen = onScreen(item, now);
    if (seen.isEmpty())
        return Sight::Clear;
    Sight sight = Sight::Clear;
    for (Item panel : panelsAbove(item)) {
        if (!isShown(panel, now))
            continue;
        const Rect cover = onScreen(panel, now);
        if (cover.contains(seen))
            return Sight::Covered;
        if (cover.intersects(seen))
            sight = Sight::Partly;
    }
    return sight;
}

bool liesOver(Item upper, Item lower, const Arrangement &now)
{
    return stackedAbove(upper, lower) && onScreen(upper, now).intersects(onScreen(lower, now));
}

std::span<const Item> panelsAbove(Item item)
{
    return neighbours().above[static_cast<std::size_t>(indexOf(item))];
}

std::span<const Item> itemsBelow(Item panel)
{
    return neighbours().below[static_cast<std::size_t>(indexOf(panel))];
}

} // namespace zarnilo::form
