/*
 * Checks UTF-8 validation, lengths and truncation counted in UTF-16 units, and the repair of
 * broken bytes.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

struct Utf8Case {
    const char* text;
    bool valid;
    std::size_t units;
};

TEST(Utf8, ValidityAndUtf16Length)
{
    const Utf8Case cases[] = {
        {"", true, 0},
        {"abc", true, 3},
        {"玩家", true, 2},
        {"😀", true, 2},
        {"a😀中", true, 4},
        {"\xC3", false, 1},
        {"\xC0\x80", false, 2},
        {"\xED\xA0\x80", false, 3},
        {"\xF4\x90\x80\x80", false, 4},
        {"a\xFF"
         "b",
         false, 3},
    };
    for (const Utf8Case& row : cases) {
        EXPECT_EQ(isValidUtf8(row.text), row.valid) << row.text;
        EXPECT_EQ(utf16Length(row.text), row.units) << row.text;
    }
}

TEST(Utf8, TruncationNeverSplitsACharacter)
{
    EXPECT_EQ(truncateUtf16("玩家名字", 2), "玩家");
    // The emoji needs two units, and 1 + 2 exceeds the limit of 2, so it is dropped whole.
    EXPECT_EQ(truncateUtf16("a😀b", 2), "a");
    EXPECT_EQ(truncateUtf16("a😀b", 3), "a😀");
    EXPECT_EQ(truncateUtf16("short", 10), "short");
    EXPECT_EQ(truncateUtf16("abc", 0), "");
}

TEST(Utf8, SanitisingReplacesOnlyBrokenBytes)
{
    EXPECT_EQ(sanitizeUtf8("玩\xFF家"), "玩\xEF\xBF\xBD家");
    EXPECT_EQ(sanitizeUtf8("fine 😀"), "fine 😀");
    EXPECT_TRUE(isValidUtf8(sanitizeUtf8("\xE4\xB8")));
}

} // namespace
} // namespace zorvak
