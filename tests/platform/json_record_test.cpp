/*
 * Checks how records are written to JSON and read back, driven by the `fields()` list that each
 * record type declares. Writing follows the order of that list. Reading goes by one of two rule
 * sets: record rules match keys exactly and replace lists, while wire rules accept keys in other
 * case and append to lists. A failed read names the place in the text and leaves the target as it
 * was, which the tests check by comparing whole records.
 */
#include "platform/json_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zorvak {
namespace {

// Small records shaped like the saved ones: a player record with defaulted lists, a placed unit with its cards,
// and a stage whose constructor fills a list.
enum class Rarity { Common = 0, Rare = 2, Missing = 100 };

// `fields()` ties each JSON key to a member, and its order is the order of the output. A member
// left out of it would be neither written nor read, though the defaulted comparison would still
// cover it.
struct Card {
    std::string CardName;
    int CardLv = 0;
    bool isSuper = false;

    static constexpr auto fields()
    {
        return std::tuple{jsonField("CardName", &Card::CardName), jsonField("CardLv", &Card::CardLv),
                          jsonField("isSuper", &Card::isSuper)};
    }
    bool operator==(const Card&) const = default;
};

struct Hero {
    std::string heroName;
    int heroLv = 0;
    // A list of records that have `fields()` of their own, so reading and writing must work
    // through nested levels.
    std::vector<Card> skillList;
    float pos_x = 0;
    float pos_y = 0;

    static constexpr auto fields()
    {
        return std::tuple{jsonField("heroName", &Hero::heroName), jsonField("heroLv", &Hero::heroLv),
                          jsonField("skillList", &Hero::skillList), jsonField("pos_x", &Hero::pos_x),
                          jsonField("pos_y", &Hero::pos_y)};
    }
    bool operator==(const Hero&) const = default;
};

struct Progress {
    std::string HeroCode;
    int 碎片Count = 0;
    // Enums travel as their number: an untouched record writes 100, not a name and not 0.
    Rarity rarity = Rarity::Missing;

    static constexpr auto fields()
    {
        return std::tuple{jsonField("HeroCode", &Progress::HeroCode), jsonField("碎片Count", &Progress::碎片Count),
                          jsonField("rarity", &Progress::rarity)};
    }
    bool operator==(const Progress&) const = default;
};

struct Player {
    int PlayerLv = 1;
    // Needs 64 bits; the tests store 5,000,000,000, which does not fit in 32.
    std::int64_t playedMs = 0;
    double ratio = 0;
    // Starts filled, so a test can tell a list that was left alone from one replaced, emptied or
    // extended.
    std::vector<std::string> HeroNames{"Hero_001", "Hero_002", "Hero_003"};
    std::string name;
    int JBSTicketCount = 3;
    Progress favourite;
    std::vector<Progress> heroDataList;

    static constexpr auto fields()
    {
        return std::tuple{
            jsonField("PlayerLv", &Player::PlayerLv),   jsonField("playedMs", &Player::playedMs),
            jsonField("ratio", &Player::ratio),         jsonField("HeroNames", &Player::HeroNames),
            jsonField("name", &Player::name),           jsonField("JBSTicketCount", &Player::JBSTicketCount),
            jsonField("favourite", &Player::favourite), jsonField("heroDataList", &Player::heroDataList)};
    }
    bool operator==(const Player&) const = default;
};

struct Point {
    float x = 0;
    float y = 0;

    static constexpr auto fields() { return std::tuple{jsonField("x", &Point::x), jsonField("y", &Point::y)}; }
};

struct Stage {
    std::string stageName;
    // Filled on construction, so under wire rules a freshly read stage holds these two points
    // before its own.
    std::vector<Point> squadPoints{{-2, 0}, {-2, 4}};

    static constexpr auto fields()
    {
        return std::tuple{jsonField("stageName", &Stage::stageName), jsonField("squadPoints", &Stage::squadPoints)};
    }
};

TEST(JsonRecord, WritesKeysInDeclarationOrderWithRawUtf8AndShortFloats)
{
    Player player;
    player.name = "玩家";
    // Above the 32-bit range, to show that the value is written in full.
    player.playedMs = 5'000'000'000;
    player.ratio = 0.1;
    player.heroDataList = {{.HeroCode = "Hero_001", .碎片Count = 7, .rarity = Rarity::Rare}};
    EXPECT_EQ(writeRecord(player),
              R"({"PlayerLv":1,"playedMs":5000000000,"ratio":0.1,"HeroNames":["Hero_001","Hero_002","Hero_003"],)"
              R"("name":"玩家","JBSTicketCount":3,"favourite":{"HeroCode":"","碎片Count":0,"rarity":100},)"
              R"("heroDataList":[{"HeroCode":"Hero_001","碎片Count":7,"rarity":2}]})");

    // 1.8f widened to double would print as 1.7999999523…, so the expected 1.8 shows that floats
    // are written by their own shortest form.
    const Hero hero{
        .heroName = "角斗士", .heroLv = 2, .skillList = {{"野蛮冲撞", 1, true}}, .pos_x = 1.8f, .pos_y = -0.35f};
    EXPECT_EQ(writeRecord(hero),
              R"({"heroName":"角斗士","heroLv":2,"skillList":[{"CardName":"野蛮冲撞","CardLv":1,"isSuper":true}],)"
              R"("pos_x":1.8,"pos_y":-0.35})");
}

TEST(JsonRecord, IndentedTextReadsBackTheSame)
{
    Player player;
    // Quotes, a line break and a backslash need escaping, or the text would not parse again.
    player.name = "带\"引号\"\n和\\斜杠";
    player.heroDataList = {{"Hero_002", 3, Rarity::Common}, {"Hero_005", 0, Rarity::Rare}};
    const std::string indented = writeRecord(player, JsonStyle::Indented);
    EXPECT_NE(indented.find("\n  \"PlayerLv\": 1,"), std::string::npos) << indented;

    Player readBack;
    // Cleared so that the names must come from the text; otherwise the defaults would hide a list
    // that was never read.
    readBack.HeroNames.clear();
    ASSERT_TRUE(readRecord(indented, readBack).ok());
    EXPECT_EQ(readBack, player);
    // The indented and the compact style carry the same data: what was read from one writes the
    // same compact text as the original.
    EXPECT_EQ(writeRecord(readBack), writeRecord(player));
}

TEST(JsonRecord, FloatsRoundTripExactly)
{
    // Covers ordinary, negative and very small values and the largest float. The comparison is
    // exact, so the text must hold enough digits to find the same float again.
    for (const float value : {1.8f, 0.35f, -7.5f, 1e-5f, 3.4028235e38f, 0.1f * 3}) {
        Hero hero;
        hero.pos_x = value;
        Hero readBack;
        ASSERT_TRUE(readRecord(writeRecord(hero), readBack).ok());
        EXPECT_EQ(readBack.pos_x, value);
    }
}

// One row gives a text, the rules to read it by, and the three members expected afterwards.
struct RuleCase {
    const char* what;
    JsonRules rules;
    const char* text;
    std::vector<std::string> heroNames;
    int tickets;
    std::string name;
};

class JsonRules_ : public testing::TestWithParam<RuleCase> {};

TEST_P(JsonRules_, ReadsAsTheRulesSay)
{
    const RuleCase& row = GetParam();
    Player player;
    // Differs from the empty default, so a name left alone ("old") can be told from one set to
    // empty.
    player.name = "old";
    // Reads into a record that already holds values, so what the text does not mention must
    // survive.
    ASSERT_TRUE(readJsonInto(row.text, player, row.rules).ok()) << row.what;
    EXPECT_EQ(player.HeroNames, row.heroNames) << row.what;
    EXPECT_EQ(player.JBSTicketCount, row.tickets) << row.what;
    EXPECT_EQ(player.name, row.name) << row.what;
}

// Repeats the defaults of `Player::HeroNames`, and has to change along with them.
const std::vector<std::string> kDefaultHeroes{"Hero_001", "Hero_002", "Hero_003"};

// Null depends on the member: it empties a text but leaves a list as it was, unlike `[]`, which
// empties the list under record rules. Under wire rules `jbsticketcount` sets the ticket count,
// but where both `Name` and `name` appear the exact key wins. Appending gives the three default
// names plus Hero_009, four in all. A number like 5.0 is accepted for a whole-number member
// because nothing follows the point.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonRules_,
    testing::Values(
        RuleCase{"absent keys keep defaults", JsonRules::Record, "{}", kDefaultHeroes, 3, "old"},
        RuleCase{"present list replaces", JsonRules::Record, R"({"HeroNames":["Hero_009"]})", {"Hero_009"}, 3, "old"},
        RuleCase{"empty list replaces", JsonRules::Record, R"({"HeroNames":[]})", {}, 3, "old"},
        RuleCase{"null text reads as empty", JsonRules::Record, R"({"name":null})", kDefaultHeroes, 3, ""},
        RuleCase{"null list keeps default", JsonRules::Record, R"({"HeroNames":null})", kDefaultHeroes, 3, "old"},
        RuleCase{"record keys match exactly", JsonRules::Record, R"({"jbsticketcount":9,"NAME":"x"})", kDefaultHeroes,
                 3, "old"},
        RuleCase{"unknown keys are skipped", JsonRules::Record, R"({"extra":{"deep":[1,2]},"JBSTicketCount":4})",
                 kDefaultHeroes, 4, "old"},
        RuleCase{"wire keys ignore case", JsonRules::Wire, R"({"jbsticketcount":9,"NAME":"x"})", kDefaultHeroes, 9,
                 "x"},
        RuleCase{"wire prefers the exact key", JsonRules::Wire, R"({"Name":"loose","name":"exact"})", kDefaultHeroes, 3,
                 "exact"},
        RuleCase{"wire list appends",
                 JsonRules::Wire,
                 R"({"heronames":["Hero_009"]})",
                 {"Hero_001", "Hero_002", "Hero_003", "Hero_009"},
                 3,
                 "old"},
        RuleCase{"wire null text reads as empty", JsonRules::Wire, R"({"name":null})", kDefaultHeroes, 3, ""},
        RuleCase{"whole numbers may carry a point", JsonRules::Wire, R"({"JBSTicketCount":5.0})", kDefaultHeroes, 5,
                 "old"}));

TEST(JsonRecord, WireListsOfRecordsAppendToWhatEachConstructorFilled)
{
    std::vector<Stage> stages;
    ASSERT_TRUE(readWire(R"([{"stageName":"1","squadPoints":[{"x":-2,"y":0},{"x":-2,"y":4}]}])", stages).ok());
    ASSERT_EQ(stages.size(), 1u);
    // Two points from the constructor plus two from the text make four, with those from the text
    // at the end.
    ASSERT_EQ(stages[0].squadPoints.size(), 4u);
    EXPECT_EQ(stages[0].squadPoints[3].y, 4.0f);

    std::vector<Stage> replaced;
    // Under record rules the same kind of list is replaced, so only the one point from the text
    // remains.
    ASSERT_TRUE(readRecord(R"([{"stageName":"1","squadPoints":[{"x":-2,"y":0}]}])", replaced).ok());
    EXPECT_EQ(replaced.at(0).squadPoints.size(), 1u);
}

struct FailureCase {
    const char* text;
    // A piece the error must contain, so the rest of the message may change freely.
    const char* mentions;
};

class JsonFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(JsonFailures, AreReportedAndLeaveTheRecordAlone)
{
    Player player;
    player.name = "kept";
    const JsonStatus status = readRecord(GetParam().text, player);
    ASSERT_FALSE(status.ok()) << GetParam().text;
    EXPECT_NE(status.error().find(GetParam().mentions), std::string::npos) << status.error();
    // Compares the whole record. The row that gives a new name before a wrong `PlayerLv` shows
    // that values read ahead of the error are not kept either.
    EXPECT_EQ(player, Player{.name = "kept"});
}

// Errors inside a record carry a path with indexes from 0: `heroDataList[1]` is the second entry.
// 3000000000 exceeds the int limit of 2147483647 and is refused rather than wrapped, and 1.5 is
// refused rather than rounded. Quoted digits do not count as a number, and a byte that is not
// valid UTF-8 fails as a parse error.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonFailures,
    testing::Values(FailureCase{"", "parse error"}, FailureCase{"{\"name\":", "parse error"},
                    FailureCase{"{\"name\":\"a\"} trailing", "parse error"}, FailureCase{"{'name':1}", "parse error"},
                    FailureCase{"{\"name\":\"\xFF\"}", "parse error"}, FailureCase{"[1,2]", "expected an object"},
                    FailureCase{R"({"name":"changed","PlayerLv":"7"})", "PlayerLv: expected a number"},
                    FailureCase{R"({"PlayerLv":1.5})", "PlayerLv: expected a whole number"},
                    FailureCase{R"({"PlayerLv":3000000000})", "PlayerLv: 3000000000 is out of range"},
                    FailureCase{R"({"heroDataList":[{},{"碎片Count":true}]})", "heroDataList[1].碎片Count"},
                    FailureCase{R"({"HeroNames":["a",2]})", "HeroNames[1]: expected a text"},
                    FailureCase{R"({"favourite":[]})", "favourite: expected an object"}));

TEST(JsonRecord, DeepNestingIsRefusedNotCrashed)
{
    // 100,000 open brackets would cost a recursive reader one call level each and could exhaust
    // the stack, so a depth limit has to answer with an error first.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    Player player;
    EXPECT_NE(readRecord(deep, player).error().find("nested deeper"), std::string::npos);
}

TEST(JsonRecord, MalformedUtf8InATextIsWrittenAsReplacement)
{
    Player player;
    // 0xC3 opens a two-byte character whose second byte is missing.
    player.name = "ab\xC3";
    const std::string text = writeRecord(player);
    Player readBack;
    // The reader refuses malformed UTF-8, so writing the byte as it is would produce a record that
    // could not be loaded again.
    ASSERT_TRUE(readRecord(text, readBack).ok()) << text;
    // EF BF BD is U+FFFD, the replacement character, standing where the broken byte was; the
    // letters before it are kept.
    EXPECT_EQ(readBack.name, "ab\xEF\xBF\xBD");
}

} // namespace
} // namespace zorvak
