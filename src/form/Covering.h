// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a pupil can see of an item, given the panels shown over it. Panels, sub-panels, buttons and
// edits lie above everything their parent draws itself, and later siblings above earlier ones, so
// a shown panel can hide items of the same window: Panel12 all of Panel2, a sub-panel of lessons 5
// and 6 the answer edit MaskEdit1 below it. The window and the tests' model of it both ask here.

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
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
};

/// The window as it stands, as far as covering goes: each item's own visible property and its
/// place and size inside its parent.
class Arrangement {
public:
    virtual ~Arrangement() = default;
    virtual bool visibleFlag(Item item) const = 0;
    virtual Rect rect(Item item) const = 0;
};

enum class Sight : std::uint8_t {
    Clear,   // no shown panel lies over any of it
    Partly,  // a shown panel lies over part of it
    Covered, // a shown panel lies over all of it: a pupil cannot see it
};

Parent parentOf(Item item);

/// Whether `item` lies inside `panel`, directly or in a panel of it.
bool isInside(Item item, Item panel);

/// Where an item lies among its siblings. Panels, buttons and edits are windows of their own and
/// lie above whatever their parent draws itself (labels, shapes, pictures, face boxes), however
/// late that was created; of two alike, the later-created one lies above.
struct Layer {
    bool windowed = false;
    int created = 0; // the place in creation order
};

Layer layerOf(Item item);

/// Whether the sibling at `upper` lies above the one at `lower`.
bool liesAbove(Layer upper, Layer lower);

/// Whether `upper` is stacked above `lower`. Nothing lies above what holds it.
bool stackedAbove(Item upper, Item lower);

/// The item and every panel around it are visible.
bool isShown(Item item, const Arrangement &now);

/// The item's rectangle in the window, cut to the panels that hold it and to the client area.
Rect onScreen(Item item, const Arrangement &now);

/// How much of the item the panels shown above it hide.
Sight sightOf(Item item, const Arrangement &now);

/// Whether `upper`, stacked above `lower`, overlaps it on the screen: showing or hiding `upper`
/// repaints part of `lower`.
bool liesOver(Item upper, Item lower, const Arrangement &now);

/// The panels that are stacked above the item and overlap the panel that holds it, so that they
/// may come to cover it; and, the other way round, the items that a panel may come to cover.
std::span<const Item> panelsAbove(Item item);
std::span<const Item> itemsBelow(Item panel);

} // namespace zarnilo::form
