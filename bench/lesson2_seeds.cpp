// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Lesson 2's generator draws again while its task would need exponent form, reseeding from the
// millisecond clock each time; a rejected seed therefore repeats until the clock moves on, and a
// next command blocks for as many clock milliseconds as rejected seeds follow one another from the
// moment of the click. This tool runs the real generator over every millisecond of a day (or the
// first N seeds given on the command line) and prints how long those runs of rejected seeds are.
#include "Clock.h"
#include "Display.h"
#include "Generators.h"
#include "LessonState.h"
#include "RandomSource.h"

#include <cstdio>
#include <cstdlib>
#include <map>

using namespace zarnilo;

namespace {

constexpr std::uint32_t msPerDay = 86'400'000;

class NoDisplay final : public Display {
public:
    void setVisible(Item, bool) override {}
    bool visibleFlag(Item) const override { return false; }
    void setCaption(Item, std::string_view) override {}
    std::string caption(Item) const override { return {}; }
    int left(Item) const override { return 0; }
    void setLeft(Item, int) override {}
    void setTop(Item, int) override {}
    int width(Item) const override { return 0; }
    void copyPicture(Item, Item) override {}
    void drawFrame(Item, ImageSet, int) override {}
    void wipeFace(Item) override {}
    void showHeld(Item, bool) override {}
    void setAccessibleName(Item, std::string_view) override {}
    void setAccessibleDescription(Item, std::string_view) override {}
    void announce(std::string_view) override {}
};

// A clock that moves on by one millisecond each time it is read: the seeds the generator tries
// after a click at `next` are exactly those its spinning would see on the real clock.
class SteppingClock final : public Clock {
public:
    std::uint32_t next = 0;
    int reads = 0;
    std::uint32_t millisecondsSinceMidnightUtc() override
    {
        ++reads;
        const std::uint32_t now = next;
        next = (next + 1) % msPerDay;
        return now;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const std::uint32_t seeds = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : msPerDay;

    LessonState state;
    NoDisplay display;
    SeededRandom random;
    SteppingClock clock;
    Generators generators(state, display, random, clock);

    std::map<int, long long> clicksByRejections; // rejected seeds in a row from the click's seed
    long long rejectedSeeds = 0;
    int longest = 0;
    std::uint32_t longestAt = 0;
    for (std::uint32_t seed = 0; seed < seeds;) {
        clock.next = seed;
        clock.reads = 0;
        generators.NewExponentShiftTask();
        const int rejections = clock.reads - 1;
        if (rejections > longest) {
            longest = rejections;
            longestAt = seed;
        }
        // The seeds inside this run start shorter runs of the same rejected seeds.
        for (int r = rejections; r >= 0 && seed < seeds; --r, ++seed) {
            ++clicksByRejections[r];
            if (r > 0)
                ++rejectedSeeds;
        }
    }

    std::printf("seeds %u\n", seeds);
    std::printf("rejected %lld\n", rejectedSeeds);
    for (const auto &[rejections, clicks] : clicksByRejections)
        std::printf("run %d %lld\n", rejections, clicks);
    std::printf("longest %d %u\n", longest, longestAt);
}
