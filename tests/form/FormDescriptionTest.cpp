// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Consistency of the main window's form description: the tables must agree with one another and
// with the rules by which the window is put together, so that a mistyped row shows up here rather
// than as a misplaced item on the screen.

#include "FormDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zarnilo::form {
namespace {

using enum zarnilo::Item;

constexpr Size clientArea{731, 489};

enum class Kind { Label,
                  Shape,
                  Panel,
                  Button,
                  Edit,
                  Picture,
                  PaintBox };

/// What every table says about an item: where it lies and in what.
struct Row {
    Item item;
    Parent parent;
    Place place;
    Size size;
    Kind kind;
};

Size sizeOf(const LabelEntry &label) { return label.designedSize; }
template <class Entry>
Size sizeOf(const Entry &entry)
{
    return entry.size;
}

template <class Entry>
void collect(std::span<const Entry> table, Kind kind, std::vector<Row> &rows)
{
    for (const Entry &entry : table)
        rows.push_back({entry.item, entry.parent, entry.place, sizeOf(entry), kind});
}

std::vector<Row> allRows()
{
    std::vector<Row> rows;
    collect(labels(), Kind::Label, rows);
    collect(shapes(), Kind::Shape, rows);
    collect(panels(), Kind::Panel, rows);
    collect(buttons(), Kind::Button, rows);
    collect(edits(), Kind::Edit, rows);
    collect(pictures(), Kind::Picture, rows);
    collect(paintBoxes(), Kind::PaintBox, rows);
    return rows;
}

/// Every item's row, by item; the first test makes sure there is exactly one.
std::array<std::optional<Row>, itemCount> rowsByItem()
{
    std::array<std::optional<Row>, itemCount> byItem;
    for (const Row &row : allRows())
        byItem[indexOf(row.item)] = row;
    return byItem;
}

std::string nameOf(Parent parent) { return parent ? std::string(zarnilo::nameOf(*parent)) : "the window"; }

std::vector<std::string> namesOf(const std::set<Item> &items)
{
    std::vector<std::string> names;
    for (Item item : items)
        names.emplace_back(zarnilo::nameOf(item));
    return names;
}

struct Rect {
    int left, top, right, bottom; // right and bottom exclusive
};

Rect rectOf(Place place, Size size)
{
    return {place.left, place.top, place.left + size.width, place.top + size.height};
}

/// The rectangle that a parent offers its items, in its own coordinates.
Rect innerRectOf(Parent parent)
{
    if (!parent)
        return rectOf({}, clientArea);
    const auto panel = std::ranges::find(panels(), *parent, &PanelEntry::item);
    return panel == panels().end() ? Rect{} : rectOf({}, panel->size); // nothing fits in a non-panel
}

bool contains(const Rect &outer, const Rect &inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlaps(const Rect &a, const Rect &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(FormDescription, EveryItemIsInExactlyOneTable)
{
    std::array<int, itemCount> rowsPerItem{};
    for (const Row &row : allRows())
        ++rowsPerItem[indexOf(row.item)];
    for (int i = 0; i < itemCount; ++i)
        EXPECT_EQ(rowsPerItem[i], 1) << zarnilo::nameOf(static_cast<Item>(i));
}

TEST(FormDescription, EveryTableListsItsItemsInCreationOrder)
{
    const std::vector<Row> rows = allRows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].kind == rows[i - 1].kind) {
            EXPECT_LT(indexOf(rows[i - 1].item), indexOf(rows[i].item))
                << zarnilo::nameOf(rows[i - 1].item) << " is listed before " << zarnilo::nameOf(rows[i].item);
        }
    }
}

TEST(FormDescription, ParentsArePanelsCreatedBeforeTheirContentWhichIsCreatedInOneRun)
{
    const auto byItem = rowsByItem();
    std::map<Parent, std::vector<int>> contentOf;
    for (const Row &row : allRows()) {
        contentOf[row.parent].push_back(indexOf(row.item));
        if (!row.parent)
            continue;
        const auto &parent = byItem[indexOf(*row.parent)];
        ASSERT_TRUE(parent.has_value()) << zarnilo::nameOf(row.item);
        EXPECT_EQ(parent->kind, Kind::Panel) << zarnilo::nameOf(row.item) << " lies in " << nameOf(row.parent);
        EXPECT_LT(indexOf(*row.parent), indexOf(row.item))
            << zarnilo::nameOf(row.item) << " in " << nameOf(row.parent);
    }
    // Each parent's items are created together, one after another; an item given the wrong parent
    // breaks its parent's run and the run of the parent it was taken from.
    for (auto &[parent, indices] : contentOf) {
        const auto [first, last] = std::ranges::minmax(indices);
        EXPECT_EQ(last - first + 1, static_cast<int>(indices.size()))
            << "the items of " << nameOf(parent) << " are not created in one run";
    }
    EXPECT_EQ(std::ranges::min(contentOf[window]), 0) << "the window's own items come first";
}

TEST(FormDescription, EveryLabelIsOneLineOfItsFontHigh)
{
    for (const LabelEntry &label : labels())
        EXPECT_EQ(label.designedSize.height, lineHeight(label.font)) << zarnilo::nameOf(label.item);
}

TEST(FormDescription, LabelsWithTheSameTextInTheSameFontAreEquallyWide)
{
    // Digits are all equally wide in Arial, so captions that differ only in their digits count as
    // the same text; a caption that extends another is wider than it.
    const auto withDigitsAlike = [](std::string_view caption) {
        std::string text(caption);
        std::ranges::replace_if(
            text, [](unsigned char c) { return std::isdigit(c) != 0; }, '0');
        return text;
    };
    std::map<std::tuple<int, FontStyle, std::string>, const LabelEntry *> byText;
    int comparisons = 0;
    for (const LabelEntry &label : labels()) {
        const auto [entry, isNew] =
            byText.try_emplace({label.font.height, label.font.style, withDigitsAlike(label.caption)}, &label);
        if (isNew)
            continue;
        ++comparisons;
        EXPECT_EQ(label.designedSize.width, entry->second->designedSize.width)
            << zarnilo::nameOf(label.item) << " and " << zarnilo::nameOf(entry->second->item);
    }
    for (const auto &[shorterKey, shorter] : byText) {
        for (const auto &[longerKey, longer] : byText) {
            const std::string &shorterText = std::get<2>(shorterKey);
            const std::string &longerText = std::get<2>(longerKey);
            const bool sameFont = std::get<0>(shorterKey) == std::get<0>(longerKey) &&
                                  std::get<1>(shorterKey) == std::get<1>(longerKey);
            if (!sameFont || longerText.size() <= shorterText.size() || !longerText.starts_with(shorterText))
                continue;
            ++comparisons;
            EXPECT_LT(shorter->designedSize.width, longer->designedSize.width)
                << zarnilo::nameOf(shorter->item) << " and " << zarnilo::nameOf(longer->item);
        }
    }
    EXPECT_GT(comparisons, 0);
}

TEST(FormDescription, OnlyTheDiscsAndTheOffsetSubPanelHatchesRunOutOfTheirParents)
{
    // The three discs reach beyond the client area, and a sub-panel's hatch that starts right of or
    // below its corner is cut off at the far edges; everything else lies wholly inside its parent.
    const std::set<Item> designedToRunOut{Shape2, Shape3, Shape1, Shape14, Shape15, Shape12};
    std::set<Item> runningOut;
    for (const Row &row : allRows()) {
        const Rect parent = innerRectOf(row.parent);
        const Rect item = rectOf(row.place, row.size);
        if (!contains(parent, item))
            runningOut.insert(row.item);
        EXPECT_TRUE(overlaps(parent, item))
            << zarnilo::nameOf(row.item) << " lies wholly outside " << nameOf(row.parent);
    }
    EXPECT_EQ(namesOf(runningOut), namesOf(designedToRunOut));
}

TEST(FormDescription, EveryPanelIsFirstFilledByAHatchedShape)
{
    const auto fillingOf = [&](Item panel) -> const ShapeEntry * {
        std::optional<Item> first;
        for (const Row &row : allRows())
            if (row.parent == panel && (!first || indexOf(row.item) < indexOf(*first)))
                first = row.item;
        if (!first)
            return nullptr;
        const auto shape = std::ranges::find(shapes(), *first, &ShapeEntry::item);
        return shape == shapes().end() ? nullptr : &*shape;
    };
    for (const PanelEntry &panel : panels()) {
        SCOPED_TRACE(zarnilo::nameOf(panel.item));
        const ShapeEntry *filling = fillingOf(panel.item);
        ASSERT_NE(filling, nullptr) << "the first item is not a shape";
        EXPECT_EQ(filling->figure, Figure::Rectangle);
        EXPECT_NE(filling->brush, Brush::Solid);
        EXPECT_EQ(filling->colour, panelHatchColour);
        EXPECT_EQ(filling->size.width, panel.size.width - (panel.bevelled ? 4 : 0));
        EXPECT_EQ(filling->size.height, panel.size.height - (panel.bevelled ? 4 : 0));
        // The window's panels carry bevels and fill the inside of them; the sub-panels are flat.
        EXPECT_EQ(panel.bevelled, !panel.parent.has_value());
        if (panel.bevelled) {
            EXPECT_EQ(filling->place.left, 2);
            EXPECT_EQ(filling->place.top, 2);
        } else {
            // A sub-panel's hatch carries on its parent's without a seam: the same lines, laid out
            // from a corner on the parent's 8-pixel pattern.
            const ShapeEntry *parentFilling = fillingOf(*panel.parent);
            ASSERT_NE(parentFilling, nullptr);
            EXPECT_EQ(filling->brush, parentFilling->brush);
            EXPECT_EQ(panel.place.left % 8, 0);
            EXPECT_EQ(panel.place.top % 8, 0);
        }
    }
}

TEST(FormDescription, TabVisitsEveryButtonAndEditOncePanelByPanel)
{
    std::multiset<Item> focusable;
    for (const ButtonEntry &button : buttons())
        focusable.insert(button.item);
    for (const EditEntry &edit : edits())
        focusable.insert(edit.item);
    const std::span<const Item> path = tabOrder();
    EXPECT_EQ(namesOf(std::set<Item>(path.begin(), path.end())),
              namesOf(std::set<Item>(focusable.begin(), focusable.end())));
    EXPECT_EQ(path.size(), focusable.size()) << "an item is visited twice";
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), BitBtn1) << "the focus starts at the first lesson button";

    // Tab walks a panel's items together, sub-panels included, before it moves on, and goes down
    // the column of buttons on the window itself from top to bottom.
    const auto byItem = rowsByItem();
    std::optional<Row> above;
    for (Item item : path) {
        ASSERT_TRUE(byItem[indexOf(item)].has_value()) << zarnilo::nameOf(item);
        const Row &row = *byItem[indexOf(item)];
        if (row.parent)
            continue;
        if (above) {
            EXPECT_LT(above->place.top, row.place.top)
                << "Tab goes up from " << zarnilo::nameOf(above->item) << " to " << zarnilo::nameOf(item);
        }
        above = row;
    }
    const auto liesIn = [&](Item item, Item panel) {
        for (Parent parent = byItem[indexOf(item)]->parent; parent; parent = byItem[indexOf(*parent)]->parent) {
            if (*parent == panel)
                return true;
            if (!byItem[indexOf(*parent)])
                break;
        }
        return false;
    };
    for (const PanelEntry &panel : panels()) {
        std::vector<std::size_t> steps;
        for (std::size_t step = 0; step < path.size(); ++step)
            if (liesIn(path[step], panel.item))
                steps.push_back(step);
        if (!steps.empty()) {
            EXPECT_EQ(steps.back() - steps.front() + 1, steps.size())
                << "Tab leaves " << zarnilo::nameOf(panel.item) << " and comes back";
        }
    }
}

TEST(FormDescription, EveryButtonHasOneNameForAScreenReader)
{
    // A button says its caption; a button with a glyph only says its spoken name, the same for every
    // button with that glyph, since they give the same command.
    std::map<Picture, std::string_view> nameOfGlyph;
    for (const ButtonEntry &button : buttons()) {
        SCOPED_TRACE(zarnilo::nameOf(button.item));
        EXPECT_NE(button.caption.empty(), button.spokenName.empty());
        if (button.caption.empty()) {
            EXPECT_EQ(nameOfGlyph.try_emplace(button.glyph, button.spokenName).first->second, button.spokenName);
        }
    }
}

} // namespace
} // namespace zarnilo::form
