/*
 * Checks the conversion between clock time and local calendar fields, and the writing and parsing
 * of dates. Virtual clocks fixed at one late evening make the results repeatable, and that moment
 * is chosen so that an offset or a short advance crosses midnight.
 */
#include "platform/calendar.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

using namespace std::chrono;

// 2026-12-28 23:30:00 UTC.
const TimePoint kLateEvening = sys_days{2026y / December / 28} + 23h + 30min;

TEST(Calendar, LocalTimeFollowsTheClocksOffset)
{
    // 23:30 plus 8 hours is 07:30 on the next day, so the date has to carry as well as the hour.
    const VirtualClock beijing(kLateEvening, hours{8});
    EXPECT_EQ(localNow(beijing), (LocalDateTime{2026, 12, 29, 7, 30, 0}));
    const VirtualClock west(kLateEvening, -hours{5});
    EXPECT_EQ(localNow(west), (LocalDateTime{2026, 12, 28, 18, 30, 0}));
    EXPECT_EQ(fromLocal(localNow(beijing), beijing), kLateEvening);
}

TEST(Calendar, VirtualClockMovesOnlyWhenTold)
{
    VirtualClock clock(kLateEvening);
    // Installs the clock for the whole process, which calls without a clock argument then read.
    useClock(&clock);
    EXPECT_EQ(gameClock().now(), kLateEvening);
    clock.advance(minutes{90});
    // 23:30 plus 90 minutes passes midnight into the 29th; this clock was given no offset.
    EXPECT_EQ(localNow(), (LocalDateTime{2026, 12, 29, 1, 0, 0}));
    EXPECT_EQ(localNow().date(), (LocalDateTime{2026, 12, 29}));
    // Must come before the test ends, as the installed pointer refers to a local clock.
    useClock(nullptr);
    EXPECT_NE(gameClock().now(), clock.now());
}

TEST(Calendar, DateTextRoundTrips)
{
    const LocalDateTime moment{2026, 3, 7, 9, 5, 2};
    EXPECT_EQ(dateTimeText(moment), "2026-03-07 09:05:02");
    EXPECT_EQ(parseDateTime(dateTimeText(moment)), moment);
}

TEST(Calendar, UnreadableDatesAreMissing)
{
    // A date alone means midnight, and a space or a T may stand before the time. Seconds are
    // required once a time is given, and impossible days are refused: 2024 has a 29 February, 2026
    // has none.
    const std::vector<std::pair<const char*, std::optional<LocalDateTime>>> cases{
        {"2026-12-28 23:05:09", LocalDateTime{2026, 12, 28, 23, 5, 9}},
        {"2026-12-28T23:05:09", LocalDateTime{2026, 12, 28, 23, 5, 9}},
        {"2026-12-28", LocalDateTime{2026, 12, 28}},
        {"2024-02-29 00:00:00", LocalDateTime{2024, 2, 29}},
        {"2026-02-29 00:00:00", std::nullopt},
        {"2026-13-01 00:00:00", std::nullopt},
        {"2026-12-28 24:00:00", std::nullopt},
        {"2026-12-28 23:60:00", std::nullopt},
        {"12/28/2026 11:05:09 PM", std::nullopt},
        {"2026/12/28 23:05:09", std::nullopt},
        {"2026-12-28 23:05", std::nullopt},
        {"2026-1a-28", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseDateTime(text), expected) << text;
}

} // namespace
} // namespace zorvak
