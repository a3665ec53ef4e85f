// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The covering rule on its own: which items lie above which, and what a shown panel hides.

#include "Covering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace zarnilo::form {
namespace {

using enum zarnilo::Item;

/// The window as designed, every item shown unless a test hides it.
class DesignedWindow final : public Arrangement {
public:
    // Each form list has its own entry type, so the constructor walks them one by one and copies
    // the designed geometry into arrays this object owns. Tests can then move or hide items
    // without touching the form description. An item found in no list would keep an all-zero
    // rectangle.
    DesignedWindow()
    {
        // The item's index is its slot in m_rects, the same slot rect() reads. The order left,
        // top, width, height must match the members of Rect, since the braces fill them by
        // position.
        const auto note = [this](Item item, Place place, Size size) {
            m_rects[static_cast<std::size_t>(indexOf(item))] = {place.left, place.top, size.width, size.height};
        };
        // Labels carry their size as designedSize, where the other lists call it size.
        for (const auto &e : labels())
            note(e.item, e.place, e.designedSize);
        for (const auto &e : shapes())
            note(e.item, e.place, e.size);
        for (const auto &e : panels())
            note(e.item, e.place, e.size);
        for (const auto &e : buttons())
            note(e.item, e.place, e.size);
        for (const auto &e : edits())
            note(e.item, e.place, e.size);
        for (const auto &e : pictures())
            note(e.item, e.place, e.size);
        for (const auto &e : paintBoxes())
            note(e.item, e.place, e.size);
        // The flags start out false, so without this fill each item would count as hidden.
        m_visible.fill(true);
    }

    // Gives the item's own flag only; a hidden parent does not change it. The covering rule has to
    // look at the surrounding panels itself.
    bool visibleFlag(Item item) const override { return m_visible[static_cast<std::size_t>(indexOf(item))]; }
    Rect rect(Item item) const override { return m_rects[static_cast<std::size_t>(indexOf(item))]; }

    void set(Item item, bool visible) { m_visible[static_cast<std::size_t>(indexOf(item))] = visible; }
    // Moves the item but keeps its width and height. The position is counted within the panel that
    // holds the item, as in the designed places.
    void place(Item item, int left, int top)
    {
        Rect &r = m_rects[static_cast<std::size_t>(indexOf(item))];
        r.left = left;
        r.top = top;
    }
    /// Only these of the panels are shown.
    void showPanels(std::initializer_list<Item> shown)
    {
        // Writes the flag of each panel, listed or not, so a second call replaces the first
        // instead of adding to it. Flags of other items stay as they were.
        for (const auto &panel : panels())
            set(panel.item, std::ranges::find(shown, panel.item) != shown.end());
    }

private:
    std::array<bool, itemCount> m_visible{};
    std::array<Rect, itemCount> m_rects{};
};

TEST(Covering, stacksAsTheFormCreatesItsItems)
{
    struct Case {
        Item upper, lower;
        bool above;
    };
    // Several pairs appear in both directions, so a rule that ignored the order of its arguments
    // would fail. An item and the panel holding it give false both ways.
    for (const Case c : {
             Case{Panel12, Panel2, true},
             Case{Panel2, Panel12, false},
             Case{Panel12, MaskEdit1, true}, // through Panel2, which lies lower
             Case{Panel10, MaskEdit1, true}, // created later, in the same panel
             Case{Panel9, Panel8, true},
             Case{Panel10, Panel11, false},
             Case{MaskEdit1, Label38, true}, // windowed over drawn (and created later)
             Case{Label38, MaskEdit1, false},
             Case{Label4, PaintBox1, true},  // both drawn: the later one
             Case{Panel2, PaintBox1, false}, // nothing lies above what holds it
             Case{PaintBox1, Panel2, false},
             Case{Panel1, Panel6, true},
             Case{Panel7, Panel1, false},
             Case{BitBtn1, Shape8, true},
             Case{Label6, Label5, true},
         })
        EXPECT_EQ(stackedAbove(c.upper, c.lower), c.above) << nameOf(c.upper) << " over " << nameOf(c.lower);
}

// Every drawn item of this form was created before its windowed siblings, so the order alone
// would stack them right too; the rule is pinned on a drawn item created after MaskEdit1.
TEST(Covering, aWindowedItemLiesAboveDrawnSiblingsWhateverTheOrder)
{
    // The made-up layers below stand for real items only if layerOf sorts the real ones into
    // windowed and drawn as expected here.
    for (Item item : {Panel10, BitBtn3, MaskEdit1})
        EXPECT_TRUE(layerOf(item).windowed) << nameOf(item);
    for (Item item : {Label38, Shape5, PaintBox1, Image1})
        EXPECT_FALSE(layerOf(item).windowed) << nameOf(item);

    // Numbers one below and one above the edit's own give neighbours on both sides in creation
    // order. drawnAfter has the higher number yet must lose to the edit, because the windowed flag
    // is compared first; windowedAfter has the same number and wins, because both are windowed.
    const Layer edit = layerOf(MaskEdit1);
    const Layer drawnBefore{false, edit.created - 1}, drawnAfter{false, edit.created + 1};
    const Layer windowedAfter{true, edit.created + 1};
    struct Case {
        const char *what;
        Layer upper, lower;
        bool above;
    };
    for (const Case &c : {
             Case{"the edit over a label created before it", edit, drawnBefore, true},
             Case{"the edit over a label created after it", edit, drawnAfter, true},
             Case{"a label created after the edit, over it", drawnAfter, edit, false},
             Case{"of two labels, the later one over the earlier", drawnAfter, drawnBefore, true},
             Case{"of two labels, the earlier one over the later", drawnBefore, drawnAfter, false},
             Case{"of two windowed items, the later one over the earlier", windowedAfter, edit, true},
             Case{"of two windowed items, the earlier one over the later", edit, windowedAfter, false},
         })
        EXPECT_EQ(liesAbove(c.upper, c.lower), c.above) << c.what;
}

TEST(Covering, aShownPanelHidesWhatLiesWhollyUnderIt)
{
    DesignedWindow window;
    // Panel12 lies above Panel2, so it covers Panel2 itself and the listed items inside it.
    window.showPanels({Panel2, Panel12});
    for (Item item : {Panel2, Label1, PaintBox1, MaskEdit1, BitBtn3, BitBtn4})
        EXPECT_EQ(sightOf(item, window), Sight::Covered) << nameOf(item);
    EXPECT_EQ(sightOf(Panel12, window), Sight::Clear);
    EXPECT_EQ(sightOf(MaskEdit6, window), Sight::Clear);

    // This also hides Panel12 again, leaving Panel10 as the only shown panel that could cover
    // something in Panel2.
    window.showPanels({Panel2, Panel10});
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Covered) << "at its start place, under every sub-panel";
    EXPECT_EQ(sightOf(Label1, window), Sight::Clear) << "the prompt lies above the sub-panel";
    EXPECT_EQ(sightOf(BitBtn4, window), Sight::Clear);
    EXPECT_EQ(sightOf(MaskEdit4, window), Sight::Clear) << "its own edit";
}

TEST(Covering, aPanelCoversOnlyWhileItAndEveryPanelAroundItAreShown)
{
    DesignedWindow window;
    // A panel does not cover its own contents, so with Panel2 alone the edit stays clear.
    window.showPanels({Panel2});
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Clear);
    // Panel10's own flag is true here, but its parent's is false, so it covers nothing. The edit
    // is inside the hidden Panel2 too and still reads Clear: sightOf tells of covering, not of
    // whether the item is shown.
    window.showPanels({Panel10});
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Clear) << "Panel10 lies in the hidden Panel2";
}

TEST(Covering, anItemPartlyUnderAPanelIsPartlyCovered)
{
    DesignedWindow window;
    // Panel8 spans 40 to 337 across and 56 to 161 down. At 320 the edit reaches 361 and so crosses
    // the right edge.
    window.showPanels({Panel2, Panel8}); // 40, 56 in Panel2, 297 x 105
    window.place(MaskEdit1, 320, 64);    // 41 wide: its right part beyond the sub-panel's edge at 337
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Partly);
    // Starting at 338, the edit lies wholly past the edge at 337.
    window.place(MaskEdit1, 338, 64);
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Clear);
    // From 290 the edit ends at 331, inside the panel's right edge.
    window.place(MaskEdit1, 290, 64);
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Covered);
}

TEST(Covering, liesOverWhatItOverlapsBelowIt)
{
    DesignedWindow window;
    // Both conditions are needed: the first item must be stacked above the second, and their
    // rectangles must overlap. The refusals below each break one of them.
    EXPECT_TRUE(liesOver(Panel12, PaintBox1, window));
    EXPECT_FALSE(liesOver(Panel10, PaintBox1, window)) << "the sub-panels end above the face box";
    EXPECT_FALSE(liesOver(Panel2, PaintBox2, window)) << "Panel2 lies below Panel12";
    EXPECT_FALSE(liesOver(Panel12, PaintBox2, window)) << "its own face box";
}

TEST(Covering, everyPanelKnowsWhatItMayComeToCover)
{
    // No window is passed, so the answer cannot depend on what a test has shown or moved.
    // MaskEdit4 sits inside Panel10, which is inside Panel2, so nested items must be found too.
    const auto below = itemsBelow(Panel12);
    for (Item item : {Panel2, MaskEdit1, PaintBox1, Label22, MaskEdit4})
        EXPECT_NE(std::ranges::find(below, item), below.end()) << nameOf(item);
    EXPECT_EQ(std::ranges::find(below, MaskEdit6), below.end());
    // The same relation asked from the other side: Panel12 must be listed here, just as MaskEdit1
    // is among the items below Panel12. Only membership is checked, so further panels in the list
    // would not fail the test.
    const auto above = panelsAbove(MaskEdit1);
    for (Item panel : {Panel10, Panel11, Panel8, Panel9, Panel12})
        EXPECT_NE(std::ranges::find(above, panel), above.end()) << nameOf(panel);
    EXPECT_TRUE(panelsAbove(BitBtn11).empty()) << "no panel reaches the About button";
}

} // namespace
} // namespace zarnilo::form
