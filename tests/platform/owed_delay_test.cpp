// Owed delays: a pass whose picture could not be shown before its delay ends runs at
// once, and the next delay sleeps both, ending where the two would have.
#include <gtest/gtest.h>

#include <vector>

#include "platform/owed_delay.h"

namespace zar {
namespace {

TEST(OwedDelay, OwedOnlyWhenThePresentationFallsDueAfterTheDeadline) {
    struct Case {
        uint64_t now;
        int ms;
        uint64_t presentDue;
        bool owed;
    };
    const Case cases[] = {
        {0, 10, 17, true},     // shown 7 ms after the end at the soonest
        {0, 10, 11, true},
        {0, 10, 10, false},    // due at the end: shown at the end, so waited for
        {0, 10, 3, false},
        {100, 10, 17, false},  // long due
        {100, 0, 101, true},
        {100, -5, 101, true},  // a negative delay is one of 0
        {100, 150, 117, false},
    };
    for (const Case& c : cases) {
        OwedDelay owed;
        const uint64_t deadline = DelayDeadline(owed, c.now, c.ms);
        EXPECT_EQ(deadline, c.now + static_cast<uint64_t>(c.ms < 0 ? 0 : c.ms));
        EXPECT_EQ(OweDelay(owed, deadline, c.presentDue), c.owed) << c.now << " " << c.ms << " " << c.presentDue;
        EXPECT_EQ(owed.until, c.owed ? deadline : 0);
    }
}

TEST(OwedDelay, TheNextDelaySleepsFromTheEndOfTheOwedOneOnlyOnce) {
    OwedDelay owed;
    EXPECT_TRUE(OweDelay(owed, DelayDeadline(owed, 0, 10), 17));
    EXPECT_EQ(DelayDeadline(owed, 1, 10), 20u);  // the pass took 1 ms, still inside the owed 10
    EXPECT_EQ(DelayDeadline(owed, 21, 10), 31u);  // paid: from now again
    // A loop that overran what it owed starts from now.
    EXPECT_TRUE(OweDelay(owed, DelayDeadline(owed, 40, 10), 57));
    EXPECT_EQ(DelayDeadline(owed, 55, 10), 65u);
}

// The about box's loop on a display refreshed every 17 ms: a frame, then Delay(10). A
// presentation comes at the first wait's end at or after its due time. Owing, the loop
// wakes half as often, and the presentations show the same frames at the same times.
struct Shown {
    uint64_t at;
    int frame;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> AboutBoxFrames(bool owing, int& wakeups) {
    constexpr uint64_t Interval = 17;
    OwedDelay owed;
    std::vector<Shown> shown{{0, 0}};
    uint64_t now = 0;
    wakeups = 0;
    for (int frame = 1; frame <= 100; ++frame) {
        const uint64_t deadline = DelayDeadline(owed, now, 10);
        if (owing && OweDelay(owed, deadline, shown.back().at + Interval)) continue;
        now = deadline;
        ++wakeups;
        if (now >= shown.back().at + Interval) shown.push_back({now, frame});
    }
    return shown;
}

TEST(OwedDelay, TheAboutBoxShowsTheSameFramesAtTheSameTimesWithHalfTheWakeups) {
    int plainWakeups = 0, owingWakeups = 0;
    const std::vector<Shown> plain = AboutBoxFrames(false, plainWakeups);
    const std::vector<Shown> owing = AboutBoxFrames(true, owingWakeups);
    EXPECT_EQ(plain, owing);
    ASSERT_GE(plain.size(), 3u);
    EXPECT_EQ(plain[1], (Shown{20, 2}));
    EXPECT_EQ(plain[2], (Shown{40, 4}));
    EXPECT_EQ(plainWakeups, 100);
    EXPECT_EQ(owingWakeups, 50);
}

}  // namespace
}  // namespace zar
