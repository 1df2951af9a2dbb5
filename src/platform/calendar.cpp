#include "platform/calendar.h"

#include <fmt/core.h>

#include <charconv>

namespace zorvak {
namespace {

using namespace std::chrono;

constexpr std::size_t kDateLength = 10;
constexpr std::size_t kDateTimeLength = 19;

sys_seconds asIfUtc(const LocalDateTime& local)
{
    const sys_days day{year{local.year} / month{static_cast<unsigned>(local.month)} /
                       std::chrono::day{static_cast<unsigned>(local.day)}};
    return day + hours{local.hour} + minutes{local.minute} + seconds{local.second};
}

/// Reads exactly `width` digits at `at`.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t width)
{
    int value = 0;
    const char* first = text.data() + at;
    const char* last = first + width;
    for (const char* digit = first; digit != last; ++digit) {
        if (*digit < '0' || *digit > '9')
            return std::nullopt;
    }
    std::from_chars(first, last, value);
    return value;
}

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
    return date.ok() && local.hour < 24 && local.minute < 60 && local.second < 60;
}

} // namespace

LocalDateTime toLocal(TimePoint moment, const Clock& clock)
{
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
    const bool withTime = text.size() == kDateTimeLength;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = withTime ? digitsAt(text, 11, 2) : 0;
    const auto minute = withTime ? digitsAt(text, 14, 2) : 0;
    const auto second = withTime ? digitsAt(text, 17, 2) : 0;
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const LocalDateTime local{*year, *month, *day, *hour, *minute, *second};
    if (!isReal(local))
        return std::nullopt;
    return local;
}

} // namespace zorvak
