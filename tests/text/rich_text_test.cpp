/*
 * Checks how tagged text becomes styled spans, how broken UTF-8 is decoded and how text length is
 * counted. The parsing cases go through describe, which flattens the spans into one string, so
 * text, style and the split into spans are compared together.
 */
#include "engine/text/rich_text.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

/// A span as a test reads it: its text and what is set on it.
std::string describe(const RichText& text)
{
    std::string result;
    // Attributes are written in a fixed order: colour, size, bold, italic, link. An expected
    // string has to follow it, whatever the nesting of the tags: <b> around <i> and <i> around <b>
    // both read "b i".
    for (const auto& span : text.spans) {
        result += "[" + encodeUtf8(span.text);
        if (span.style.color)
            result += fmt::format(" #{:08X}", span.style.color->packed());
        if (span.style.size)
            result += fmt::format(" size={}", *span.style.size);
        if (span.style.bold)
            result += " b";
        if (span.style.italic)
            result += " i";
        // A span stores its link as an index into linkIds, with a negative value for no link. The
        // check has to come before the cast, which would turn a negative index into a huge one.
        if (span.style.link >= 0)
            result += " link=" + text.linkIds[static_cast<std::size_t>(span.style.link)];
        result += "]";
    }
    return result;
}

struct ParseCase {
    const char* source;
    // #00FF0080 is written as red, green, blue, alpha and so reads back as 8000FF00. Six digits
    // leave the alpha at FF.
    const char* spans; // colours are packed as 0xAABBGGRR
};

class RichTextParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParsing, ReadsTagsAndShowsWhatItCannotRead)
{
    EXPECT_EQ(describe(parseRichText(GetParam().source)), GetParam().spans);
}

// A closing tag ends the innermost open tag of its own kind, even when others were opened later:
// after <b>a<color=red>b</b> the c is still red. Closing an inner colour brings back the outer
// one. When an opening tag cannot be read, its closing tag stays as text too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParsing,
    ::testing::Values(
        ParseCase{"无标签", "[无标签]"}, ParseCase{"<color=#FF0000>红</color>字", "[红 #FF0000FF][字]"},
        ParseCase{"<color=#00FF0080>半</color>", "[半 #8000FF00]"},
        ParseCase{"<color=yellow>金</color>", "[金 #FF00FFFF]"}, ParseCase{"<size=40>大</size>小", "[大 size=40][小]"},
        ParseCase{"<b>粗<i>斜</i></b>", "[粗 b][斜 b i]"},
        ParseCase{"<color=red>a<color=blue>b</color>c</color>", "[a #FF0000FF][b #FFFF0000][c #FF0000FF]"},
        ParseCase{"<b>a<color=red>b</b>c</color>", "[a b][b #FF0000FF b][c #FF0000FF]"},
        ParseCase{"<link=\"hero_1\">英雄</link>!", "[英雄 link=hero_1][!]"},
        ParseCase{"<link=shop>店</link>", "[店 link=shop]"}, ParseCase{"<b>不关", "[不关 b]"},
        // What cannot be read stays as written.
        ParseCase{"<color=#GG0000>x</color>", "[<color=#GG0000>x</color>]"},
        ParseCase{"<color=#FFF>x", "[<color=#FFF>x]"}, ParseCase{"<color=nocolor>x", "[<color=nocolor>x]"},
        ParseCase{"<size=big>x", "[<size=big>x]"}, ParseCase{"<size=0>x", "[<size=0>x]"},
        ParseCase{"<unknown>x", "[<unknown>x]"}, ParseCase{"</b>x", "[</b>x]"}, ParseCase{"a<b", "[a<b]"},
        ParseCase{"1 < 2 <b>3</b>", "[1 < 2 ][3 b]"}, ParseCase{"<b=1>x", "[<b=1>x]"}, ParseCase{"<>", "[<>]"}));

TEST(RichText, PlainTextKeepsTagsAsTyped)
{
    const auto text = plainRichText("<color=red>我</color>");
    ASSERT_EQ(text.spans.size(), 1u);
    EXPECT_EQ(encodeUtf8(text.spans[0].text), "<color=red>我</color>");
    EXPECT_FALSE(text.spans[0].style.color);
}

TEST(RichText, BrokenUtf8BecomesReplacementCharacters)
{
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    // Broken bytes are replaced one by one, and decoding resumes at the next byte: after the stray
    // E4 the character 文 survives whole. The first literal is split because "\xFFb" would read the
    // b as another hex digit.
    const Case cases[] = {
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},                     // cut off after two of three bytes
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a lone surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past the last code point
        {"中\xE4文", U"中\uFFFD文"},
    };
    for (const auto& [bytes, decoded] : cases)
        EXPECT_EQ(decodeUtf8(bytes), decoded) << bytes;
    EXPECT_EQ(encodeUtf8(decodeUtf8("中文😀")), "中文😀");
}

// 😀 lies beyond U+FFFF and takes two units, so 勇者😀 counts 2 + 2 = 4. A broken byte counts as its
// replacement character, one unit.
TEST(RichText, LengthLimitsCountUtf16Units)
{
    EXPECT_EQ(utf16Length("abc"), 3u);
    EXPECT_EQ(utf16Length("勇者"), 2u);
    EXPECT_EQ(utf16Length("勇者😀"), 4u);
    EXPECT_EQ(utf16Length("\xFF"), 1u);
}

} // namespace
} // namespace zorvak
