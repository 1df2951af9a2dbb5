#pragma once

#include "platform/clock.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

/// Local dates and times as the player's calendar shows them: daily limits start again at local midnight, and the log
/// stamps its lines with local time. Dates are stored as one text form, "2026-12-28 23:05:09", the same in every
/// locale.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Midnight at the start of the same day.
    LocalDateTime date() const { return {year, month, day}; }

    auto operator<=>(const LocalDateTime&) const = default;
};

LocalDateTime toLocal(TimePoint moment, const Clock& clock = gameClock());
TimePoint fromLocal(const LocalDateTime& local, const Clock& clock = gameClock());
LocalDateTime localNow(const Clock& clock = gameClock());

/// "2026-12-28 23:05:09".
std::string dateTimeText(const LocalDateTime& local);

/// Reads the stored form; a "T" between date and time, or a date alone (as midnight), is taken too. A text that is
/// not a real date and time ("2026-02-30", "25:00", another locale's form) gives nothing, and the caller treats the
/// date as missing.
std::optional<LocalDateTime> parseDateTime(std::string_view text);

} // namespace zorvak
