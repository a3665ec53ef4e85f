// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The face is painted on the panel's surface and kept nowhere: whatever comes to lie over a face
// box, or goes away from over it, repaints that area without the face.

#include "AnimationTest.h"

#include <gtest/gtest.h>

namespace zarnilo::testing {
namespace {

using enum Item;

class FaceUnderPanelTest : public AnimationTest {};

// Lesson 3 answered right; lesson 4 chosen while the face shows; lesson 3 again after its end.
TEST_F(FaceUnderPanelTest, panel12ComingAndGoingWipesTheFaceOnPanel2)
{
    app.click(BitBtn5);
    advanceTo(1050);
    check(true);
    advanceTo(1050 + 1000); // full colour
    ASSERT_FALSE(app.display.facePixels(PaintBox1).empty());

    app.click(BitBtn6);
    EXPECT_TRUE(app.display.facePixels(PaintBox1).empty()) << "Panel12 came over it";
    advanceTo(1050 + 2500); // the face's two seconds are over, on Panel12's box

    app.click(BitBtn5);
    EXPECT_TRUE(app.display.isSeen(PaintBox1));
    EXPECT_TRUE(app.display.facePixels(PaintBox1).empty()) << "Panel12 went away from over it";
    advanceTo(1050 + 4000);
    EXPECT_TRUE(app.display.facePixels(PaintBox1).empty()) << "at rest nothing is drawn";
}

// While Panel12 covers Panel2, a face drawn into PaintBox1 reaches no pixel a pupil could see
// when Panel12 goes.
TEST_F(FaceUnderPanelTest, aFaceDrawnUnderPanel12LeavesNoTrace)
{
    app.click(BitBtn6);
    app.display.drawFrame(PaintBox1, ImageSet::buzia1, 0);
    app.display.hide(Panel12);
    EXPECT_TRUE(app.display.facePixels(PaintBox1).empty());
}

} // namespace
} // namespace zarnilo::testing
