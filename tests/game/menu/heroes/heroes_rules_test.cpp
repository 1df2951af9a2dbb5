/*
 * Tests the rules behind heroes, squads and the coin shop directly on a player record, without
 * scene objects. Each purchase is tried just below and exactly at its price, and the record is
 * then checked for what was spent and what was granted. The common rule is that a refused purchase
 * leaves the checked values unchanged. The remaining cases cover the collection bonus, the shard
 * bar and the career icons.
 */
#include "game/core/core_fixture.h"
#include "game/core/state/player_record_loader.h"
#include "game/menu/coin_shop/coin_shop_offers.h"
#include "game/menu/heroes/hero_collection.h"
#include "game/menu/heroes/hero_level_up.h"

#include <algorithm>

namespace zorvak {
namespace {

class HeroRulesTest : public CoreTest {
protected:
    PlayerData record = newStartRecord();

    // Empties the inventory first, so the scrolls given here are the only ones. The returned
    // reference points into the record's hero list and should be used before that list grows or
    // the record is replaced.
    HeroData& hero(int lv, int shards, int scrolls)
    {
        record.itemInventory = {};
        if (scrolls > 0)
            record.itemInventory.AddItem(std::string(kUpgradeScroll), scrolls);
        record.heroDataList.push_back({.HeroCode = "Hero_004", .Lv = lv, .碎片Count = shards});
        return record.heroDataList.back();
    }
};

TEST_F(HeroRulesTest, OwnedHeroesAddTheirCareersBonus)
{
    HeroGloAdd bonus;
    addCollectionBonus(bonus, "战士", 3);
    addCollectionBonus(bonus, "辅助", 2);
    addCollectionBonus(bonus, "射手", 4);
    // An unknown career adds nothing, even at level 9; each of the other three raises a stat of
    // its own.
    addCollectionBonus(bonus, "无名", 9);
    EXPECT_FLOAT_EQ(bonus.全局物理抵抗, 0.3f);
    EXPECT_EQ(bonus.全局生命, 20);
    EXPECT_EQ(bonus.全局攻击, 4);
    EXPECT_EQ(bonus.全局魔法抵抗, 0);
    // The resistances are printed as stored, with a percent sign after them: 0.3 becomes 0.3%, not
    // 30%.
    EXPECT_EQ(collectionBonusLine(bonus), "全局生命+20 攻击+4 物抗+0.3% 魔抗+0%");
}

TEST_F(HeroRulesTest, TheShardBarShowsWhatLeavingTheLevelNeeds)
{
    struct Case {
        std::optional<HeroData> hd;
        std::string text;
        float width;
        bool full;
    };
    // The width is the share of shards held: 9 of 10 gives 82.8 and 1 of 5 gives 18.4, both taken
    // from a full width of 92. Level 3 needs no shards, so 2/0 counts as full and must not lead to
    // a division by zero.
    const Case cases[] = {
        {std::nullopt, "0/10", 0, false},
        {HeroData{.Lv = 0, .碎片Count = 9}, "9/10", 82.8f, false},
        {HeroData{.Lv = 0, .碎片Count = 10}, "10/10", kShardBarWidth, true},
        {HeroData{.Lv = 3, .碎片Count = 2}, "2/0", kShardBarWidth, true},
        {HeroData{.Lv = 5, .碎片Count = 1}, "1/5", 18.4f, false},
    };
    for (const Case& c : cases) {
        // A hero without a record is passed as null and shows the same need of ten as level 0.
        const ShardBar bar = shardBar(c.hd ? &*c.hd : nullptr);
        EXPECT_EQ(bar.text, c.text);
        EXPECT_FLOAT_EQ(bar.width, c.width) << c.text;
        EXPECT_EQ(bar.full, c.full) << c.text;
    }
    EXPECT_EQ(careerIcon("法师", false), "0UI/Hero/职业图标/icJob@1");
    EXPECT_EQ(careerIcon("辅助", true), "0UI/Hero/职业图标/icJob_L@5");
    EXPECT_EQ(careerIcon("无名", true), std::nullopt);
}

TEST_F(HeroRulesTest, ALevelIsBoughtWholeOrNotAtAll)
{
    struct Case {
        int lv, shards, scrolls;
        LevelUpAnswer answer;
        int shardsLeft, scrollsLeft;
    };
    // The price depends on the level: 10 shards at level 0, 4 scrolls at level 4, and 5 shards
    // with 10 scrolls at level 5. At level 15 the price is checked before the cap: 24 scrolls are
    // reported as short, and only with 25 does the answer become AtCap, with nothing spent.
    const Case cases[] = {
        {0, 10, 0, LevelUpAnswer::Raised, 0, 0},
        {0, 9, 5, LevelUpAnswer::ShortOfShards, 9, 5},
        {4, 0, 4, LevelUpAnswer::Raised, 0, 0},
        {5, 4, 10, LevelUpAnswer::ShortOfShards, 4, 10},
        {5, 5, 9, LevelUpAnswer::ShortOfScrolls, 5, 9},
        {15, 15, 25, LevelUpAnswer::AtCap, 15, 25},
        {15, 15, 24, LevelUpAnswer::ShortOfScrolls, 15, 24},
    };
    for (const Case& c : cases) {
        record = newStartRecord();
        // Makes sure the name is absent beforehand; otherwise the later check could not tell
        // whether the purchase added it. The hero is created after the record is replaced, so its
        // reference points into the new one.
        std::erase(record.HeroNames, "Hero_004");
        HeroData& hd = hero(c.lv, c.shards, c.scrolls);
        EXPECT_EQ(buyHeroLevel(record, hd), c.answer) << c.lv << " " << c.shards << " " << c.scrolls;
        const bool raised = c.answer == LevelUpAnswer::Raised;
        EXPECT_EQ(hd.Lv, raised ? c.lv + 1 : c.lv);
        EXPECT_EQ(hd.碎片Count, c.shardsLeft);
        EXPECT_EQ(record.itemInventory.GetItemCount(std::string(kUpgradeScroll)), c.scrollsLeft);
        const bool listed = std::ranges::find(record.HeroNames, "Hero_004") != record.HeroNames.end();
        // A successful purchase also enters the hero into the list of names, whatever the starting
        // level; a refused one must not.
        EXPECT_EQ(listed, raised);
    }
    EXPECT_EQ(levelUpMessage(LevelUpAnswer::ShortOfShards), "英雄碎片不足");
}

TEST_F(HeroRulesTest, ASquadLevelTakesAllItsEnergy)
{
    HeroData squad{.HeroCode = "FM脚男", .Lv = 4};
    // Level 4 costs 338 energy, so 337 is one short and 338 leaves exactly zero.
    record.energy = 337;
    EXPECT_FALSE(buySquadLevel(record, squad));
    EXPECT_EQ(squad.Lv, 4);
    record.energy = 338;
    EXPECT_TRUE(buySquadLevel(record, squad));
    EXPECT_EQ(squad.Lv, 5);
    EXPECT_EQ(record.energy, 0);
}

TEST_F(HeroRulesTest, TheCoinShopChargesOncePerUnlock)
{
    // This offer costs 68 gold: 67 is refused without a charge, and 68 is spent to the last coin.
    record.gold = 67;
    EXPECT_EQ(buyCoinShopOffer(CoinShopPage::Heroes, "hero羽毛印第安", record), PurchaseAnswer::ShortOfGold);
    EXPECT_EQ(record.gold, 67);
    EXPECT_FALSE(record.hasHeros.has_YuMaoYinDiAn);
    record.gold = 68;
    EXPECT_EQ(buyCoinShopOffer(CoinShopPage::Heroes, "hero羽毛印第安", record), PurchaseAnswer::Bought);
    EXPECT_EQ(record.gold, 0);
    EXPECT_TRUE(record.hasHeros.has_YuMaoYinDiAn);
    // There is plenty of gold now, so the refusal can only come from the unlock already being
    // held.
    record.gold = 500;
    EXPECT_EQ(buyCoinShopOffer(CoinShopPage::Heroes, "hero羽毛印第安", record), PurchaseAnswer::AlreadyOwned);
    EXPECT_EQ(record.gold, 500);
    EXPECT_EQ(buyCoinShopOffer(CoinShopPage::Skills, "super自愈盾", record), PurchaseAnswer::Bought);
    // 500 - 212 = 288 gold for this skill.
    EXPECT_EQ(record.gold, 212);
    EXPECT_TRUE(record.superSkills.has_Super_ZiYuDun);
    // A talent offer of a hero without a record has nothing to set.
    EXPECT_EQ(buyCoinShopOffer(CoinShopPage::Heroes, "Evolution1红恶魔", record), PurchaseAnswer::Unknown);
    // With a record for the hero to write to, the offer that was just unknown can be bought.
    record.heroDataList.push_back({.HeroCode = "红恶魔"});
    EXPECT_EQ(buyCoinShopOffer(CoinShopPage::Heroes, "Evolution1红恶魔", record), PurchaseAnswer::Bought);
    const auto offers = coinShopOffers(CoinShopPage::Heroes, record);
    ASSERT_EQ(offers.size(), 10U);
    EXPECT_TRUE(offers[0].isHave);
    EXPECT_FALSE(offers[1].isHave);
    EXPECT_TRUE(offers[8].isHave);
    EXPECT_EQ(coinShopOffers(CoinShopPage::Skills, record).size(), 14U);
}

} // namespace
} // namespace zorvak
