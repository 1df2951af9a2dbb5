#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

/// The texts of numbers that players see and that the game stores. None of them depends on the locale: the decimal
/// point is always ".", and there are no group separators.

/// `value` with exactly `decimals` digits after the point, halves rounded away from zero (1.25 gives "1.3", -1.25
/// gives "-1.3"). The value is first taken at its shortest exact text, so 1.15f, whose nearest binary value lies just
/// below 1.15, still shows as "1.2".
std::string fixedText(float value, int decimals);
std::string fixedText(double value, int decimals);

/// A float as players read it: at most 7 significant digits, no trailing zeros, an exponent written "1E-05" only for
/// very large or small values. 3 × 0.1f gives "0.3".
std::string plainText(float value);

/// The shortest text that reads back as the same 32-bit float: "1.8", not "1.7999999523".
std::string shortestText(float value);
std::string shortestText(double value);

std::string integerText(std::int64_t value);

/// Reads a whole text as a number: blanks around it and a leading "+" are allowed, an exponent in either case
/// ("1E-05", "2.5e3") too; anything else left over makes the text unreadable.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// Reads a whole decimal integer; an unreadable text, or one out of range, gives nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);

} // namespace zorvak
