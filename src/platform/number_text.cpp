/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale. The fixed and plain texts first split a finite value into decimal digits and a point
 * position, then round or trim those digits as characters and lay them out. The shortest texts
 * come straight from the library, and the parse functions share one template that accepts a text
 * only when all of it was read.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zorvak {
namespace {

constexpr int kMaxDecimals = 17;
constexpr int kPlainDigits = 7;
// Beyond these decimal exponents a plain float is written with an exponent, as general number texts do.
constexpr int kPlainLowestExponent = -4;
constexpr int kPlainHighestExponent = kPlainDigits - 1;

using Buffer = std::array<char, 64>;

/// A finite number as a sign, its significant digits with no point, and where the point goes: value = 0.digits ×
/// 10^pointAt.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointAt = 0;
};

// `value` must be finite: "inf" has no 'e' to split at, and its letters would be taken for digits.
// Without a digit count, the digits are the shortest that read back as the same value. 1.25 is
// written "1.25e+00", which gives digits "125" and pointAt 1.
template <class Number>
Decimal toDecimal(Number value, std::optional<int> significantDigits)
{
    Buffer buffer{};
    // Scientific precision counts the digits after the point, hence one less than the significant
    // digits.
    const auto end = significantDigits ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                       std::chars_format::scientific, *significantDigits - 1)
                                       : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                       std::chars_format::scientific);
    const std::string_view text(buffer.data(), end.ptr);
    const auto exponentAt = text.find('e');
    Decimal decimal;
    for (const char character : text.substr(0, exponentAt)) {
        if (character == '-')
            decimal.negative = true;
        else if (character != '.')
            decimal.digits += character;
    }
    int exponent = 0;
    const auto exponentText = text.substr(exponentAt + 1);
    // from_chars takes a leading "-" but not a "+".
    const auto* exponentStart = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentStart, exponentText.data() + exponentText.size(), exponent);
    decimal.pointAt = exponent + 1;
    return decimal;
}

std::string notFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

/// Adds one unit in the last place of a string of decimal digits; "99" becomes "100".
void incrementDigits(std::string& digits)
{
    for (auto place = digits.rbegin(); place != digits.rend(); ++place) {
        if (*place != '9') {
            ++*place;
            return;
        }
        *place = '0';
    }
    // Reached when every digit was 9, and also when there was none, so an empty string becomes
    // "1".
    digits.insert(digits.begin(), '1');
}

std::string roundedFixed(const Decimal& decimal, int decimals)
{
    // How many of the digits survive. For 1.25 with one decimal it is 2: "12" stays, the next
    // digit 5 lifts it to "13", and the point makes "1.3". At 0 the first digit alone decides, so
    // 0.5 without decimals gives "1"; below 0 the value is under half a unit and becomes zero.
    const int kept = decimal.pointAt + decimals;
    const auto available = static_cast<int>(decimal.digits.size());
    std::string scaled;
    if (kept >= available) {
        scaled = decimal.digits + std::string(static_cast<std::size_t>(kept - available), '0');
    } else if (kept >= 0) {
        scaled = decimal.digits.substr(0, static_cast<std::size_t>(kept));
        if (decimal.digits[static_cast<std::size_t>(kept)] >= '5')
            incrementDigits(scaled);
    }
    // Leaves at least one digit before the point: 0.05 with two decimals goes from "5" to "005",
    // then "0.05".
    const auto minimumLength = static_cast<std::size_t>(decimals) + 1;
    if (scaled.size() < minimumLength)
        scaled.insert(0, minimumLength - scaled.size(), '0');
    // A negative value that rounds to zero loses its sign: -0.04 with one decimal gives "0.0".
    const bool isZero = std::all_of(scaled.begin(), scaled.end(), [](char digit) { return digit == '0'; });
    if (decimals > 0)
        scaled.insert(scaled.size() - static_cast<std::size_t>(decimals), ".");
    return (decimal.negative && !isZero ? "-" : "") + scaled;
}

template <class Number>
std::string fixedTextOf(Number value, int decimals)
{
    if (!std::isfinite(value))
        return notFiniteText(static_cast<double>(value));
    return roundedFixed(toDecimal(value, std::nullopt), std::clamp(decimals, 0, kMaxDecimals));
}

std::string exponentText(const Decimal& decimal)
{
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1)
        text += "." + decimal.digits.substr(1);
    const int exponent = decimal.pointAt - 1;
    text += exponent < 0 ? "E-" : "E+";
    const auto magnitude = std::to_string(std::abs(exponent));
    return text + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

// Digits "125" become "0.0125" with pointAt -1, "12.5" with pointAt 2 and "12500" with pointAt 5.
std::string positionalText(const Decimal& decimal)
{
    std::string digits = decimal.digits;
    std::string text = decimal.negative ? "-" : "";
    if (decimal.pointAt <= 0)
        return text + "0." + std::string(static_cast<std::size_t>(-decimal.pointAt), '0') + digits;
    const auto point = static_cast<std::size_t>(decimal.pointAt);
    if (digits.size() <= point)
        return text + digits + std::string(point - digits.size(), '0');
    return text + digits.substr(0, point) + "." + digits.substr(point);
}

template <class Number>
std::string shortestTextOf(Number value)
{
    Buffer buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end.ptr);
}

/// The text without surrounding blanks and without one leading "+", which from_chars does not take.
std::string_view numberPart(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // A "+" before "-" stays, so that "+-5" is refused instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    text = numberPart(text);
    Number value{};
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // A number followed by something else, such as "12abc" or "1.5" read as an int, stops before
    // the end and is refused, as is a value out of range.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

std::string fixedText(float value, int decimals)
{
    return fixedTextOf(value, decimals);
}

std::string fixedText(double value, int decimals)
{
    return fixedTextOf(value, decimals);
}

std::string plainText(float value)
{
    if (!std::isfinite(value))
        return notFiniteText(static_cast<double>(value));
    // Zero has no significant digit, so the trimming below would leave no digits at all. Negative
    // zero also ends here, without a sign.
    if (value == 0)
        return "0";
    Decimal decimal = toDecimal(value, kPlainDigits);
    const auto lastSignificant = decimal.digits.find_last_not_of('0');
    decimal.digits.erase(lastSignificant + 1);
    // The exponent of the form d.ddd, one below pointAt: 1234567 has 6 and stays plain, while
    // 10000000 has 7 and becomes "1E+07".
    const int exponent = decimal.pointAt - 1;
    if (exponent < kPlainLowestExponent || exponent > kPlainHighestExponent)
        return exponentText(decimal);
    return positionalText(decimal);
}

std::string shortestText(float value)
{
    return shortestTextOf(value);
}

std::string shortestText(double value)
{
    return shortestTextOf(value);
}

std::string integerText(std::int64_t value)
{
    return std::to_string(value);
}

std::optional<float> parseFloat(std::string_view text)
{
    return parseWhole<float>(text);
}

std::optional<double> parseDouble(std::string_view text)
{
    return parseWhole<double>(text);
}

std::optional<int> parseInt(std::string_view text)
{
    return parseWhole<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text)
{
    return parseWhole<std::int64_t>(text);
}

} // namespace zorvak
