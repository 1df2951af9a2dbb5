/*
 * Pins the JSON form of the saved records: key order, defaults, lists and enum numbers. Each test
 * writes a record with writeRecord, reads one with readRecord, or does both and compares.
 */
#include "game/core/records/ladder_history.h"
#include "game/core/records/player_data.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

/// The keys of a JSON object text at its top level, in order.
std::vector<std::string> topLevelKeys(const std::string& text)
{
    // Text that does not hold an object gives an empty list, so a caller's size check fails before
    // any key is indexed.
    const JsonParseResult parsed = parseJson(text);
    const auto* object = parsed.value.as<JsonObject>();
    return object ? object->keys : std::vector<std::string>{};
}

TEST(RecordsTest, ANewPlayerRecordIsWrittenInDeclarationOrder)
{
    const std::string text = writeRecord(PlayerData{});
    const std::vector<std::string> keys = topLevelKeys(text);
    // The count covers every top-level key, so a field added to or removed from PlayerData must be
    // matched here, and one placed before index 24 also shifts the check on that key.
    ASSERT_EQ(keys.size(), 29u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
              (std::vector<std::string>{"PlayerLv", "PlayerExp", "diamond", "actionCount", "gold"}));
    EXPECT_EQ(keys[24], "局内ADCount");
    EXPECT_NE(text.find("\"HeroNames\":[\"Hero_001\",\"Hero_002\",\"Hero_003\"]"), std::string::npos);
    EXPECT_NE(text.find("\"JBSTicketCount\":3"), std::string::npos);
    EXPECT_NE(text.find("\"普通关卡通关进度\":0"), std::string::npos);
    EXPECT_EQ(writeRecord(PlayerData{}), text) << "two saves with no change write the same text";
}

TEST(RecordsTest, AbsentKeysKeepDefaultsAndPresentListsReplaceThem)
{
    PlayerData record;
    // The three cases differ: an absent key keeps its default (JBSTicketCount stays 3), a present
    // list replaces the three default heroes instead of adding to them, and an explicit null
    // empties the name.
    ASSERT_TRUE(readRecord(R"({"gold":5,"HeroNames":["Hero_009"],"name":null})", record));
    EXPECT_EQ(record.gold, 5);
    EXPECT_EQ(record.JBSTicketCount, 3);
    EXPECT_TRUE(record.foodList.empty());
    EXPECT_EQ(record.HeroNames, (std::vector<std::string>{"Hero_009"}));
    EXPECT_EQ(record.name, "");
}

TEST(RecordsTest, GearComesBackWithItsIdAndRarityAsANumber)
{
    PlayerData record;
    Gear piece;
    piece.id = "eq101";
    piece.uuid = "0f1e2d3c-0000-4000-8000-00000000abcd";
    piece.itemRarity = ItemRarity::Epic;
    piece.Base攻击 = 12;
    record.gearInventory.itemList.push_back(piece);
    const std::string text = writeRecord(record);
    // The enum is stored by value, so reordering ItemRarity would change the meaning of saved
    // gear.
    EXPECT_NE(text.find("\"itemRarity\":3"), std::string::npos);
    PlayerData back;
    ASSERT_TRUE(readRecord(text, back));
    // Comparing whole records also catches a change in fields that the test never set.
    EXPECT_EQ(back, record);
}

TEST(RecordsTest, AStageHeroKeepsItsKeyOrder)
{
    StageHero hero{.heroName = "Hero_001", .heroLv = 2, .skillList = {{"火焰冲击", 1, false}}};
    // The full text is compared, so key order, the missing spaces and positions written as 0
    // without decimals are all fixed.
    EXPECT_EQ(writeRecord(hero),
              R"({"heroName":"Hero_001","heroLv":2,"skillList":[{"CardName":"火焰冲击","CardLv":1,"isSuper":false}],)"
              R"("isBoss":false,"pos_x":0,"pos_y":0,"HasE1":false,"HasE2":false})");
}

} // namespace
} // namespace zorvak
