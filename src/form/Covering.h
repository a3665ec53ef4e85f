// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a pupil can see of an item, given the panels shown over it. Panels, buttons and edits lie
// above everything their parent draws itself, and later siblings above earlier ones, so a shown
// panel can hide items beside it. Of all the places where one item lies over another on the form,
// two show together: lesson 4's Panel12 lies over the whole of Panel2, and each sub-panel of lessons
// 5 and 6 over Panel2's answer edit MaskEdit1, wherever the last task put it, and over the task
// lines of lessons 1 to 3 (which stay as they were). The explanation panels lie over one another
// too, but only one of them shows at a time. The pairs are written down here
// (`coverings`); a test holds them against the form's places and stacking and against every
// lesson's screens. The window and the tests' model of it both ask here.

#include "FormDescription.h"

#include <cstdint>
#include <span>

namespace zarnilo::form {

/// A rectangle in pixels; right and bottom are one past the last column and row.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(const Rect &inner) const;
    bool intersects(const Rect &other) const;
    Rect intersected(const Rect &other) const;
};

/// The window as it stands, as far as covering goes: each item's own visible property and its
/// place and size inside its parent.
class Arrangement {
public:
    virtual ~Arrangement() = default;
    virtual bool visibleFlag(Item item) const = 0;
    virtual Rect rect(Item item) const = 0;
};

/// A panel and the items beside it, in the same parent, that it lies over when both show.
struct Covering {
    Item panel;
    std::span<const Item> below;
};

/// Every pair of the form where a shown panel may hide what lies below it.
std::span<const Covering> coverings();

enum class Sight : std::uint8_t {
    Clear,   // no shown panel lies over any of it
    Partly,  // a shown panel lies over part of it
    Covered, // a shown panel lies over all of it: a pupil cannot see it
};

Parent parentOf(Item item);

/// Whether `item` lies inside `panel`, directly or in a panel of it.
bool isInside(Item item, Item panel);

/// The item and every panel around it are visible.
bool isShown(Item item, const Arrangement &now);

/// How much of the item the panels shown over it, or over a panel holding it, hide.
Sight sightOf(Item item, const Arrangement &now);

/// Whether showing or hiding `upper` repaints part of `lower`: it lies over `lower` or over a
/// panel holding it.
bool liesOver(Item upper, Item lower);

/// The panels that may come to lie over the item itself; and, the other way round, the items
/// that a panel may come to cover, with all they hold.
std::span<const Item> panelsOver(Item item);
std::span<const Item> itemsUnder(Item panel);

} // namespace zarnilo::form
