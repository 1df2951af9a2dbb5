/*
 * Converts between moments and local date and time through a clock's UTC offset, and reads and
 * writes the one stored text form. toLocal adds the offset, fromLocal takes it away again.
 * parseDateTime checks length, separators, digits and calendar in that order, since the later
 * checks rely on the earlier ones.
 */
#include "platform/calendar.h"

#include <fmt/core.h>

#include <charconv>
#include <span>

namespace zorvak {
namespace {

using namespace std::chrono;

constexpr std::size_t kDateLength = 10;
constexpr std::size_t kDateTimeLength = 19;

// Counts the local fields as though they were UTC, which leaves the result off by the clock's
// offset until fromLocal removes it.
sys_seconds asIfUtc(const LocalDateTime& local)
{
    const sys_days day{year{local.year} / month{static_cast<unsigned>(local.month)} /
                       std::chrono::day{static_cast<unsigned>(local.day)}};
    return day + hours{local.hour} + minutes{local.minute} + seconds{local.second};
}

/// Where each part of "2026-12-28 23:05:09" stands.
struct DigitField {
    std::size_t at;
    std::size_t width;
    int LocalDateTime::*part;
};

constexpr DigitField kDateFields[] = {
    {.at = 0, .width = 4, .part = &LocalDateTime::year},
    {.at = 5, .width = 2, .part = &LocalDateTime::month},
    {.at = 8, .width = 2, .part = &LocalDateTime::day},
};

constexpr DigitField kTimeFields[] = {
    {.at = 11, .width = 2, .part = &LocalDateTime::hour},
    {.at = 14, .width = 2, .part = &LocalDateTime::minute},
    {.at = 17, .width = 2, .part = &LocalDateTime::second},
};

/// Reads each field's digits into its part; false when one is not all digits.
bool readFields(std::string_view text, std::span<const DigitField> fields, LocalDateTime& local)
{
    for (const DigitField& field : fields) {
        const std::string_view digits = text.substr(field.at, field.width);
        // from_chars alone would take a minus sign, so "-1" could be read as a month. Two or four
        // plain digits always fit an int, so the result of the call needs no check.
        if (digits.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        std::from_chars(digits.data(), digits.data() + digits.size(), local.*field.part);
    }
    return true;
}

// Indexes without a bounds check: the text must have 10 or 19 characters.
bool hasSeparators(std::string_view text)
{
    if (text[4] != '-' || text[7] != '-')
        return false;
    if (text.size() == kDateLength)
        return true;
    return (text[10] == ' ' || text[10] == 'T') && text[13] == ':' && text[16] == ':';
}

bool isReal(const LocalDateTime& local)
{
    const year_month_day date{year{local.year}, month{static_cast<unsigned>(local.month)},
                              day{static_cast<unsigned>(local.day)}};
    // ok() knows month lengths and leap years. The digits cannot give a negative number, so upper
    // limits are enough for the time; 24:00 and a leap second of 60 are refused.
    return date.ok() && local.hour < 24 && local.minute < 60 && local.second < 60;
}

} // namespace

LocalDateTime toLocal(TimePoint moment, const Clock& clock)
{
    // The offset goes in before the day is cut off, so 23:30 UTC at two hours east becomes 01:30
    // of the next day. floor rounds down, which keeps the time of day from going negative before
    // 1970.
    const auto shifted = floor<seconds>(moment) + clock.utcOffset(moment);
    const auto day = floor<days>(shifted);
    const year_month_day date{day};
    const hh_mm_ss time{shifted - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

TimePoint fromLocal(const LocalDateTime& local, const Clock& clock)
{
    const sys_seconds naive = asIfUtc(local);
    // The offset belongs to the moment sought, which is not known yet: a second look settles a daylight-saving edge.
    const TimePoint guess = naive - clock.utcOffset(naive);
    return naive - clock.utcOffset(guess);
}

LocalDateTime localNow(const Clock& clock)
{
    return toLocal(clock.now(), clock);
}

std::string dateTimeText(const LocalDateTime& local)
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.year, local.month, local.day, local.hour,
                       local.minute, local.second);
}

std::optional<LocalDateTime> parseDateTime(std::string_view text)
{
    if ((text.size() != kDateLength && text.size() != kDateTimeLength) || !hasSeparators(text))
        return std::nullopt;
    LocalDateTime local;
    if (!readFields(text, kDateFields, local))
        return std::nullopt;
    // A date alone leaves hour, minute and second at their defaults of 0, which is midnight.
    if (text.size() == kDateTimeLength && !readFields(text, kTimeFields, local))
        return std::nullopt;
    if (!isReal(local))
        return std::nullopt;
    return local;
}

} // namespace zorvak
