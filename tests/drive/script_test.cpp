/*
 * Checks how a script line is cut into words and how a whole script becomes numbered commands or
 * one error. A table pairs raw lines with the word texts expected of them, and the flag that marks
 * a quoted word is compared separately. The later tests send several lines through the parser to
 * check line numbers, the raw tail of a line and the message for bad input.
 */
#include "app/drive/script.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

TEST(ScriptTest, SplitsWordsQuotesAndComments)
{
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"tap \"开始冒险\"", {"tap", "开始冒险"}},
        {"  drag  Card_1   \"Panel/slot 2\"  ", {"drag", "Card_1", "Panel/slot 2"}},
        {"type \"say \\\"hi\\\"\"", {"type", "say \"hi\""}},
        {"wait 1.5 # settle", {"wait", "1.5"}},
        {"tap \"#3\"", {"tap", "#3"}},
        {"tap 120,300", {"tap", "120,300"}},
        {"# only a comment", {}},
    };
    for (const Case& test : cases) {
        const auto words = splitScriptWords(test.line);
        // A failed split has no words to walk, so this assertion must end the test before the
        // dereference below.
        ASSERT_TRUE(words) << test.line;
        std::vector<std::string> texts;
        for (const ScriptWord& word : *words)
            texts.push_back(word.text);
        EXPECT_EQ(texts, test.words) << test.line;
    }
    EXPECT_EQ(splitScriptWords("tap \"a\" b").value()[1], (ScriptWord{"a", true}));
    EXPECT_EQ(splitScriptWords("tap \"a\" b").value()[2], (ScriptWord{"b", false}));
    EXPECT_FALSE(splitScriptWords("tap \"open"));
}

TEST(ScriptTest, KeepsLineNumbersAndTheRestOfTheLine)
{
    const ScriptParse parse = parseScript("pref PCPlayerData5 {\"gold\": 5}\n\n  wait-scene \"1TabMain\" 10\n");
    ASSERT_TRUE(parse.error.empty());
    ASSERT_EQ(parse.commands.size(), 2u);
    EXPECT_EQ(parse.commands[0].verb, "pref");
    EXPECT_EQ(parse.commands[0].rest, "PCPlayerData5 {\"gold\": 5}");
    EXPECT_EQ(parse.commands[1].line, 3);
    EXPECT_EQ(parse.commands[1].arguments, (std::vector<std::string>{"1TabMain", "10"}));
}

TEST(ScriptTest, NamesTheLineOfAnUnclosedQuote)
{
    EXPECT_EQ(parseScript("wait 1\ntap \"x\n").error, "line 2: a quote is not closed");
}

} // namespace
} // namespace zorvak
