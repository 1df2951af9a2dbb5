/*
 * Tables of inputs and expected strings pin down how numbers become text and how text becomes
 * numbers again. Formatting is checked in fixed, seven-digit and shortest forms, and the shortest
 * form is also fed to the parser to prove a round trip. Parsers answer an empty optional for text
 * they refuse.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zorvak {
namespace {

struct FixedCase {
    double value;
    bool asFloat;
    int decimals;
    const char* text;
};

TEST(NumberText, FixedDecimalsRoundHalvesAwayFromZero)
{
    // Halves are judged on the decimal a reader sees, not the binary value: 1.15 as a float is
    // about 1.14999998 yet gives 1.2, and 9.995 gives 10.00. A result that rounds to zero drops
    // its minus sign, and -1 decimals act as 0.
    const std::vector<FixedCase> cases{
        {1.25, true, 1, "1.3"},    {-1.25, true, 1, "-1.3"},  {1.15, true, 1, "1.2"},
        {2.5, false, 0, "3"},      {-2.5, false, 0, "-3"},    {0.05, false, 1, "0.1"},
        {0.04, false, 1, "0.0"},   {-0.04, false, 1, "0.0"},  {9.995, false, 2, "10.00"},
        {99.5, true, 0, "100"},    {0, true, 2, "0.00"},      {123456.0, true, 1, "123456.0"},
        {0.5, false, 0, "1"},      {1e-7, false, 3, "0.000"}, {1e21, false, 0, "1000000000000000000000"},
        {3.14159, false, -1, "3"},
    };
    for (const FixedCase& row : cases) {
        const std::string text =
            row.asFloat ? fixedText(static_cast<float>(row.value), row.decimals) : fixedText(row.value, row.decimals);
        EXPECT_EQ(text, row.text) << row.value << " to " << row.decimals;
    }
}

TEST(NumberText, PlainFloatsShowAtMostSevenDigits)
{
    // Seven significant digits: 1234567 stays plain, while 12345678 rounds to 1.234568 and takes
    // an exponent. Small values switch between 0.0001 and 1E-05.
    const std::vector<std::pair<float, const char*>> cases{
        {0.1f * 3, "0.3"},
        {1.0f, "1"},
        {-7.5f, "-7.5"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {0.35f, "0.35"},
        {100.0f, "100"},
        {0.0f, "0"},
        {1.0f / 3, "0.3333333"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(plainText(value), text) << value;
}

TEST(NumberText, ShortestFloatTextReadsBackTheSame)
{
    EXPECT_EQ(shortestText(1.8f), "1.8");
    EXPECT_EQ(shortestText(0.1f * 3), "0.3");
    EXPECT_EQ(shortestText(1.0f), "1");
    // Covers the largest finite float, the smallest normal one and a subnormal.
    for (const float value : {1.8f, 0.1f * 3, 3.4028235e38f, 1.17549435e-38f, -0.0f, 7e-45f})
        EXPECT_EQ(parseFloat(shortestText(value)), value) << shortestText(value);
}

TEST(NumberText, ParsesLocaleFreeWithExponents)
{
    // Surrounding spaces and one leading plus are accepted; trailing characters, a decimal comma
    // and overflow such as 1e999 are refused.
    const std::vector<std::pair<const char*, std::optional<double>>> cases{
        {"1E-05", 1e-5},        {"2.5e3", 2500},       {" 3.5 ", 3.5},          {"+4", 4},
        {"-0.25", -0.25},       {"1,5", std::nullopt}, {"", std::nullopt},      {"abc", std::nullopt},
        {"1.5x", std::nullopt}, {"+-1", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseDouble(text), value) << text;
        if (value) {
            EXPECT_EQ(parseFloat(text), static_cast<float>(*value)) << text;
        }
    }
}

TEST(NumberText, IntegersReadOnlyWhenWholeAndInRange)
{
    EXPECT_EQ(integerText(-42), "-42");
    EXPECT_EQ(parseInt("2147483647"), std::numeric_limits<int>::max());
    // One past the int maximum is refused, not clamped or wrapped.
    EXPECT_EQ(parseInt("2147483648"), std::nullopt);
    EXPECT_EQ(parseInt("12.5"), std::nullopt);
    EXPECT_EQ(parseInt(" 7 "), 7);
    EXPECT_EQ(parseInt64("5000000000"), 5'000'000'000);
}

} // namespace
} // namespace zorvak
