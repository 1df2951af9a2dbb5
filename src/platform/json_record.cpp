/*
 * Checks numbers and words the failures when JSON is read into records; the decode templates call
 * in here. When a value is refused, the problem is set at that spot, and each caller on the way
 * out puts its own field name or index in front, so the path of a JsonFault grows from the inside
 * out.
 */
#include "platform/json_record.h"

#include <fmt/core.h>

#include <cfloat>

namespace zorvak::json_detail {
namespace {

std::string_view kindOf(const JsonValue& json)
{
    // Indexed by the variant's alternative number, so the order must follow JsonValue::Data.
    constexpr std::string_view kKinds[] = {"null",     "a bool", "a number", "a number",
                                           "a number", "a text", "a list",   "an object"};
    return kKinds[json.data.index()];
}

} // namespace

std::string mismatch(const JsonValue& json, std::string_view expected)
{
    return fmt::format("expected {}, found {}", expected, kindOf(json));
}

void JsonFault::insideField(std::string_view field)
{
    // An index attaches without a dot: heroLv, then item 2, then skillList builds
    // skillList[2].heroLv.
    const bool joined = path.empty() || path.starts_with('[');
    path = fmt::format("{}{}{}", field, joined ? "" : ".", path);
}

void JsonFault::insideItem(std::size_t index)
{
    const bool joined = path.empty() || path.starts_with('[');
    path = fmt::format("[{}]{}{}", index, joined ? "" : ".", path);
}

std::string JsonFault::message() const
{
    if (path.empty())
        return problem;
    return fmt::format("{}: {}", path, problem);
}

bool readWhole(const JsonValue& json, std::int64_t minimum, std::int64_t maximum, std::int64_t& whole, JsonFault& fault)
{
    if (const auto* integer = json.as<std::int64_t>()) {
        whole = *integer;
    } else if (const auto* real = json.as<double>();
               real != nullptr && std::trunc(*real) == *real && std::abs(*real) < 0x1p62) {
        // Below 2^62 the cast cannot overflow. 3.0 becomes 3, while 3.5, NaN and infinity fail the
        // test above.
        whole = static_cast<std::int64_t>(*real);
    } else {
        fault.problem =
            json.as<double>() != nullptr ? std::string("expected a whole number") : mismatch(json, "a number");
        return false;
    }
    if (whole < minimum || whole > maximum) {
        fault.problem = fmt::format("{} is out of range", whole);
        return false;
    }
    return true;
}

bool readReal(const JsonValue& json, double& real, JsonFault& fault)
{
    if (const auto* integer = json.as<std::int64_t>())
        real = static_cast<double>(*integer);
    else if (const auto* number = json.as<double>())
        real = *number;
    else if (const auto* single = json.as<float>())
        real = static_cast<double>(*single);
    else {
        fault.problem = mismatch(json, "a number");
        return false;
    }
    return true;
}

bool fitsFloat(double real)
{
    // Half a unit in the last place above the largest float still rounds down to it.
    constexpr double kHalfTopStep = 0x1p103;
    // Strictly less, because the exact midpoint ties to even, which here means up to infinity.
    // Infinity and NaN pass, as a float can hold both.
    return !std::isfinite(real) || std::abs(real) < static_cast<double>(FLT_MAX) + kHalfTopStep;
}

JsonStatus failedParse(const JsonParseResult& parsed)
{
    return JsonStatus::failure(parsed.error);
}

} // namespace zorvak::json_detail
