// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EngineRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace zarnilo {

// Failures name items and timers as the form does, not by their numbers.
inline void PrintTo(Item item, std::ostream *out) { *out << nameOf(item); }
inline void PrintTo(Timer timer, std::ostream *out) { *out << nameOf(timer); }
inline void PrintTo(ImageSet set, std::ostream *out) { *out << (set == ImageSet::buzia1 ? "buzia1" : "buzia2"); }

} // namespace zarnilo

namespace zarnilo::testing {

/// The main window started up as the program starts, with its clock at 0 ms.
class AnimationTest : public ::testing::Test {
protected:
    EngineRig app{Draws::FromTheClock};

    /// Moves simulated time on to `milliseconds` since start-up, delivering the ticks due on the way.
    void advanceTo(std::int64_t milliseconds)
    {
        ASSERT_GE(milliseconds, app.timers.now());
        app.advance(milliseconds - app.timers.now());
    }

    /// Answers the task on screen right or wrong and clicks the tick button of its panel.
    void check(bool right)
    {
        if (app.state.ExerciseKind == 4) {
            app.type(Item::MaskEdit6, right ? app.display.caption(Item::Label117) : "x");
            app.type(Item::MaskEdit7, right ? app.display.caption(Item::Label119) : "x");
            app.click(Item::BitBtn10);
        } else {
            app.type(Item::MaskEdit1, right ? app.state.ExpectedAnswer : "x");
            app.click(Item::BitBtn4);
        }
    }

    /// Those of `items` whose own visible property is set, in the order given.
    std::vector<Item> visibleOf(const std::vector<Item> &items) const
    {
        std::vector<Item> visible;
        std::copy_if(items.begin(), items.end(), std::back_inserter(visible),
                     [this](Item item) { return app.display.visibleFlag(item); });
        return visible;
    }
};

} // namespace zarnilo::testing
