// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The covering rule on its own: the pairs it knows held against the form's places and stacking,
// and what a shown panel hides of them.

#include "Covering.h"
#include "FormStacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace zarnilo::form {
namespace {

using enum zarnilo::Item;
using testing::stackedAbove;

/// The window as designed, every item shown unless a test hides it.
class DesignedWindow final : public Arrangement {
public:
    DesignedWindow()
    {
        const auto note = [this](Item item, Place place, Size size) {
            m_rects[item] = {place.left, place.top, size.width, size.height};
        };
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
        m_visible.fill(true);
    }

    bool visibleFlag(Item item) const override { return m_visible[item]; }
    Rect rect(Item item) const override { return m_rects[item]; }

    void place(Item item, int left, int top)
    {
        Rect &r = m_rects[item];
        r.left = left;
        r.top = top;
    }
    /// Only these of the panels are shown.
    void showPanels(std::initializer_list<Item> shown)
    {
        for (const auto &panel : panels())
            m_visible[panel.item] = std::ranges::find(shown, panel.item) != shown.end();
    }

private:
    ItemArray<bool> m_visible{};
    ItemArray<Rect> m_rects{};
};

// The tests' own reading of the form's stacking, which the pairs are held against.
TEST(FormStacking, stacksAsTheFormCreatesItsItems)
{
    struct Case {
        Item upper, lower;
        bool above;
    };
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

// Each pair is a panel over items beside it, in the same parent, below it in the stacking, which it
// overlaps as the form places them (MaskEdit1 and the task lines where their lessons put them).
TEST(Covering, eachPairIsAPanelOverSiblingsStackedBelowIt)
{
    const DesignedWindow window;
    for (const Covering &covering : coverings()) {
        SCOPED_TRACE(nameOf(covering.panel));
        EXPECT_NE(std::ranges::find(panels(), covering.panel, &PanelEntry::item), panels().end());
        EXPECT_FALSE(covering.below.empty());
        for (Item below : covering.below) {
            EXPECT_EQ(parentOf(below), parentOf(covering.panel)) << nameOf(below);
            EXPECT_TRUE(stackedAbove(covering.panel, below)) << nameOf(below);
            EXPECT_TRUE(window.rect(covering.panel).intersects(window.rect(below))) << nameOf(below);
        }
    }
}

TEST(Covering, aShownPanelHidesWhatLiesWhollyUnderIt)
{
    DesignedWindow window;
    window.showPanels({Panel2, Panel12});
    for (Item item : {Panel2, Label1, PaintBox1, MaskEdit1, BitBtn3, BitBtn4})
        EXPECT_EQ(sightOf(item, window), Sight::Covered) << nameOf(item) << ", with Panel2 under Panel12";
    EXPECT_EQ(sightOf(Panel12, window), Sight::Clear);
    EXPECT_EQ(sightOf(MaskEdit6, window), Sight::Clear);

    window.showPanels({Panel2, Panel10});
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Covered) << "at its start place, under every sub-panel";
    EXPECT_EQ(sightOf(Label2, window), Sight::Covered) << "lesson 1's task line";
    EXPECT_EQ(sightOf(Label1, window), Sight::Clear) << "the prompt lies above the sub-panel";
    EXPECT_EQ(sightOf(BitBtn4, window), Sight::Clear);
    EXPECT_EQ(sightOf(MaskEdit4, window), Sight::Clear) << "its own edit";
}

TEST(Covering, aPanelCoversOnlyWhileItAndEveryPanelAroundItAreShown)
{
    DesignedWindow window;
    window.showPanels({Panel2});
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Clear);
    window.showPanels({Panel10});
    EXPECT_EQ(sightOf(MaskEdit1, window), Sight::Clear) << "Panel10 lies in the hidden Panel2";
    window.showPanels({Panel12});
    EXPECT_EQ(sightOf(Panel2, window), Sight::Covered) << "hidden itself, it is covered all the same";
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

TEST(Covering, liesOverWhatItCoversAndWhatThatHolds)
{
    EXPECT_TRUE(liesOver(Panel12, Panel2));
    EXPECT_TRUE(liesOver(Panel12, PaintBox1)) << "in Panel2";
    EXPECT_TRUE(liesOver(Panel10, MaskEdit1));
    EXPECT_FALSE(liesOver(Panel10, PaintBox1)) << "the sub-panels end above the face box";
    EXPECT_FALSE(liesOver(Panel2, PaintBox2)) << "Panel2 lies below Panel12";
    EXPECT_FALSE(liesOver(Panel12, PaintBox2)) << "its own face box";
    EXPECT_TRUE(panelsOver(BitBtn11).empty()) << "no panel reaches the About button";
}

} // namespace
} // namespace zarnilo::form
