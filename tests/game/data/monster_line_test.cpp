/*
 * Checks the text format of monster waves in both directions. monsterLine and squadLines write
 * records that begin with "/" and hold fields split by "|", and readWave turns them back into a
 * list of monsters under one of two dialects. Most tests write or spell out a text, read it
 * through read() and compare the fields. Others check that one malformed record fails the whole
 * read, and that level texts are stripped of their markers before use.
 */
#include "game/core/catalogue/card_catalogue.h"
#include "game/data/monster_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace zorvak {
namespace {

// The four counts differ from one another, so a mix-up between them would show in the wave. A
// failed read is reported here and then yields an empty wave, which callers meet with a size check
// or with at(0), which throws instead of reading past the end.
StageMonsterData read(std::string_view text, LineDialect dialect = LineDialect::Map)
{
    auto reading = readWave(text, dialect, {.footman = 1, .hero = 2, .skill = 3, .skillUp = 4});
    EXPECT_TRUE(reading) << reading.error;
    return reading.wave.value_or(StageMonsterData{});
}

TEST(MonsterLine, RecordReadsBackWithEveryField)
{
    // The skill text goes into the line as it stands, so its inner "|" makes two skill fields, and
    // the map dialect reads both.
    auto text = monsterLine("Mons_003", 4, 5, "技能:野蛮冲撞=1|技能:传送=2", -2.5f, 3, "Boss");
    EXPECT_EQ(text, "/敌人:Mons_003=4|时间:5|技能:野蛮冲撞=1|技能:传送=2|x:-2.5|y:3|Boss");
    auto wave = read(text);
    ASSERT_EQ(wave.monsterList.size(), 1u);
    const auto& monster = wave.monsterList[0];
    EXPECT_EQ(monster.MonsterName, "Mons_003");
    EXPECT_EQ(monster.MonsterLv, 4);
    EXPECT_EQ(monster.ShowTime, 5.0f);
    EXPECT_EQ(monster.pos.x, -2.5f);
    EXPECT_EQ(monster.pos.y, 3.0f);
    EXPECT_TRUE(monster.isBoss);
    ASSERT_EQ(monster.skillList.size(), 2u);
    EXPECT_EQ(monster.skillList[1].SkillName, "传送");
    EXPECT_EQ(monster.skillList[1].SkillLv, 2);
    EXPECT_EQ(wave.chooFootmanCount, 1);
    EXPECT_EQ(wave.chooHeroCount, 2);
    EXPECT_EQ(wave.chooSkillCount, 3);
    EXPECT_EQ(wave.chooSkillUpCount, 4);
}

TEST(MonsterLine, CoordinatesRoundTripInShortestForm)
{
    // The values are compared exactly, not nearly: the written text has to be short, such as "2.2"
    // for 2.2f, and still read back as the very same float. Small values may be written with an
    // exponent, so the reader has to accept that form too, as in "2.5e1" for 25.
    for (float value : {6.0f, 2.2f, -2.2f, 5.5f, -6.5f, 1.5f, 0.0f, -3.25f, 1e-05f, -7.654321f}) {
        auto text = monsterLine("Mons_001", 1, 0, "", value, -value);
        auto wave = read(text);
        ASSERT_EQ(wave.monsterList.size(), 1u) << text;
        EXPECT_EQ(wave.monsterList[0].pos.x, value) << text;
        EXPECT_EQ(wave.monsterList[0].pos.y, -value) << text;
    }
    EXPECT_EQ(coordinateText(6), "6");
    EXPECT_EQ(coordinateText(2.2f), "2.2");
    EXPECT_EQ(read("/敌人:A=1|时间:0||x:1E-05|y:2.5e1|").monsterList.at(0).pos.y, 25.0f);
}

TEST(MonsterLine, WaveKeepsLineOrderAndSkipsEmptyPieces)
{
    // Each record brings its own leading "/", so the extra one before B makes an empty piece
    // between two slashes, which is skipped and adds no monster.
    auto text =
        monsterLine("A", 1, 0, "", 1, 1) + "/" + monsterLine("B", 2, 5, "", 2, 2) + monsterLine("C", 3, 0, "", 3, 3);
    auto wave = read(text);
    ASSERT_EQ(wave.monsterList.size(), 3u);
    EXPECT_EQ(wave.monsterList[0].MonsterName, "A");
    EXPECT_EQ(wave.monsterList[1].MonsterName, "B");
    EXPECT_EQ(wave.monsterList[2].MonsterName, "C");
    EXPECT_TRUE(wave.monsterList[0].skillList.empty());
    EXPECT_FALSE(wave.monsterList[2].isBoss);
}

TEST(MonsterLine, DialectsReadBossesAndSkillsTheirOwnWay)
{
    // The map reader takes "Boss" anywhere and every skill field; the campaign reader only "Boss|" and the first
    // field, whose skills are joined by ",".
    std::string_view written = "/敌人:X=1|时间:0|技能:护盾=3|嗜血=3|x:1|y:1|Boss";
    auto mapWave = read(written, LineDialect::Map);
    auto campaignWave = read(written, LineDialect::Campaign);
    EXPECT_TRUE(mapWave.monsterList.at(0).isBoss);
    EXPECT_FALSE(campaignWave.monsterList.at(0).isBoss);
    EXPECT_EQ(mapWave.monsterList.at(0).skillList.size(), 1u);

    // Hand-written campaign lines may start with a space instead of a slash and put the time after
    // x. The second record has two skill fields, and only the first is used.
    auto handWritten =
        read(" 敌人:Y=2|技能:嘲讽=2,火焰冲击=1|x:8|时间:15|y:0|Boss|/敌人:Z=1|技能:陷阱=1|时间:0|x:1|y:1|技能:嗜血=1|",
             LineDialect::Campaign);
    ASSERT_EQ(handWritten.monsterList.size(), 2u);
    const auto& boss = handWritten.monsterList[0];
    EXPECT_TRUE(boss.isBoss);
    EXPECT_EQ(boss.ShowTime, 15.0f);
    ASSERT_EQ(boss.skillList.size(), 2u);
    EXPECT_EQ(boss.skillList[1].SkillName, "火焰冲击");
    EXPECT_EQ(handWritten.monsterList[1].skillList.size(), 1u);
    // Something other than a skill in the skill's place is no error; the monster simply has none.
    // A skill level of 0 is kept as written.
    EXPECT_TRUE(read("/敌人:Z=1|时间:0|--|x:1|y:1|", LineDialect::Campaign).monsterList.at(0).skillList.empty());
    EXPECT_EQ(read("/敌人:Z=1|时间:0|技能:暗夜之刃=0|x:1|y:1|", LineDialect::Campaign)
                  .monsterList.at(0)
                  .skillList.at(0)
                  .SkillLv,
              0);
}

TEST(MonsterLine, RandomSkillIsAnOrdinaryCard)
{
    const auto& ordinary = normalCardNames();
    for (auto dialect : {LineDialect::Map, LineDialect::Campaign}) {
        // The card is drawn at random, so the read is repeated to give a wrong name a fair chance
        // to appear. The written level stays with the drawn card.
        for (int i = 0; i < 50; ++i) {
            auto wave = read("/敌人:A=1|时间:0|技能:随机=1|x:1|y:1|", dialect);
            const auto& skill = wave.monsterList.at(0).skillList.at(0);
            EXPECT_NE(std::ranges::find(ordinary, skill.SkillName), ordinary.end()) << skill.SkillName;
            EXPECT_EQ(skill.SkillLv, 1);
        }
    }
}

struct Malformed {
    std::string_view text;
    LineDialect dialect = LineDialect::Map;
};

class MalformedLine : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedLine, FailsTheWholeReadWithAReason)
{
    // A correct record comes first, so the test shows that one bad record spoils the whole read
    // and does not just get dropped.
    auto good = std::string("/敌人:A=1|时间:0||x:1|y:1|");
    auto reading = readWave(good + std::string(GetParam().text), GetParam().dialect, {});
    EXPECT_FALSE(reading);
    EXPECT_FALSE(reading.error.empty());
}

// Covered are a missing or empty level, a missing time or coordinate, numbers that do not parse,
// "nan", a level too large for an int, and skills with no usable level. The trailing comma is a
// campaign case because that dialect splits skills there. The last text is a piece holding one
// space, which fails, whereas a truly empty piece is skipped.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedLine,
                         testing::Values(Malformed{"/敌人:A|时间:0||x:1|y:1|"}, Malformed{"/敌人:A=|时间:0||x:1|y:1|"},
                                         Malformed{"/敌人:A=1|时间:0||y:1|"}, Malformed{"/敌人:A=1|时间:0||x:1|"},
                                         Malformed{"/敌人:A=1|||x:1|y:1|"}, Malformed{"/敌人:A=1|时间:0||x:abc|y:1|"},
                                         Malformed{"/敌人:A=1|时间:0||x:1,5|y:1|"},
                                         Malformed{"/敌人:A=1|时间:0||x:nan|y:1|"},
                                         Malformed{"/敌人:A=99999999999|时间:0||x:1|y:1|"},
                                         Malformed{"/敌人:A=1|时间:0|技能:护盾|x:1|y:1|"},
                                         Malformed{"/敌人:A=1|时间:0|技能:护盾=x|x:1|y:1|"},
                                         Malformed{"/敌人:A=1|时间:0|技能:护盾=1,|x:1|y:1|", LineDialect::Campaign},
                                         Malformed{"/garbage"}, Malformed{"/ "}));

TEST(SquadLines, StandAroundTheLeaderWithoutAMark)
{
    auto wave = read(squadLines("FM豪猪", 4, 2, 5, "", -3, 2));
    ASSERT_EQ(wave.monsterList.size(), 4u);
    // The first soldier stands on the given point (-3, 2), and the others fill the places one step
    // up and one step to the left. soldierPositions() called by itself puts its first place two to
    // the left of the point it gets.
    std::array<glm::vec2, 4> expected = {{{-3, 2}, {-3, 3}, {-4, 2}, {-4, 3}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(wave.monsterList[i].MonsterName, "FM豪猪");
        EXPECT_EQ(wave.monsterList[i].pos.x, expected[i].x);
        EXPECT_EQ(wave.monsterList[i].pos.y, expected[i].y);
        EXPECT_FALSE(wave.monsterList[i].isBoss);
    }
    auto atOrigin = soldierPositions({0, 0, 0});
    EXPECT_EQ(atOrigin[0], glm::vec3(-2, 0, 0));
    EXPECT_EQ(atOrigin[5], glm::vec3(-3, -1, 0));
    // Nine soldiers are asked for and six are written, so a larger count is cut to the size of the
    // formation.
    EXPECT_EQ(read(squadLines("FM骷髅", 9, 1, 0, "", 1, 1)).monsterList.size(), 6u);
}

TEST(MonsterLine, LevelTextsLoseTheirMarkersOrFail)
{
    struct Case {
        std::string_view levelText;
        std::optional<int> record; // level of a single record, or a failure
        std::optional<int> squad;  // level of a squad's soldiers, or a failure
    };
    // A record drops just the "等级=" marker, even when repeated, while a squad drops "LV=" as well.
    // So "LV=等级=5" is level 5 for a squad and a failure for a record. A marker without its "=" is
    // not removed, and what remains is not a number.
    const Case cases[] = {
        {.levelText = "等级=3", .record = 3, .squad = 3},
        {.levelText = "7", .record = 7, .squad = 7},
        {.levelText = "LV=2", .record = std::nullopt, .squad = 2},
        {.levelText = "LV=等级=5", .record = std::nullopt, .squad = 5},
        {.levelText = "等级=等级=4", .record = 4, .squad = 4},
        {.levelText = "等级", .record = std::nullopt, .squad = std::nullopt},
        {.levelText = "", .record = std::nullopt, .squad = std::nullopt},
    };
    for (const auto& c : cases) {
        auto record = monsterLineWithLevelText("Mons_001", c.levelText, 5, "", 1, 2, "Boss");
        ASSERT_EQ(record.has_value(), c.record.has_value()) << c.levelText;
        if (record) {
            // The expected text comes from the function that takes a number, so both ways of
            // giving the level must write identical lines.
            EXPECT_EQ(*record, monsterLine("Mons_001", *c.record, 5, "", 1, 2, "Boss")) << c.levelText;
        }
        auto squad = squadLinesWithLevelText("FM豪猪", 2, c.levelText, 0, "", -3, 2);
        ASSERT_EQ(squad.has_value(), c.squad.has_value()) << c.levelText;
        if (squad) {
            EXPECT_EQ(*squad, squadLines("FM豪猪", 2, *c.squad, 0, "", -3, 2)) << c.levelText;
        }
    }
    // With no soldier to write, a level text is never read.
    EXPECT_EQ(squadLinesWithLevelText("FM豪猪", 0, "abc", 0, "", 1, 1), std::string());
}

} // namespace
} // namespace zorvak
