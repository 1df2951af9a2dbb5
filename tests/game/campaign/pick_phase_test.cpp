/*
 * Drives the pick phase that comes before deployment and checks what it offers, what it stores and
 * when it ends. The fixture gives CampRougouMan a recording panel and counts onPhaseEnd; a test
 * then calls setup with the number of free picks and presses cards, heroes and rerolls. A skill
 * card must still be given to a hero, while a relic is taken at once. Pools, reroll counts and
 * rewards are shared state, so each fixture test begins with a new fight. The last two tests call
 * RewardMan and CampRewardMan directly, without a scene.
 */
#include "engine/scene/game_object.h"
#include "game/campaign/camp_reward_man.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/reward_man.h"
#include "game/campaign/skill_up_man.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/data/pick_pools.h"

namespace zorvak {
namespace {

// Records what the phase asks the panels to show. Offers are kept as card counts only. The picks
// left come from both showSkillOffer and skillCardTaken and go into one list, so titles reads as a
// single sequence such as 2, 1, 0.
struct PanelLog final : PickPanels {
    void showSkillOffer(const std::vector<RewardItem>& offer, int picks) override
    {
        skillOffers.push_back(offer.size());
        titles.push_back(picks);
    }
    void showRelicOffer(const std::vector<RewardItem>& offer, int) override { relicOffers.push_back(offer.size()); }
    void skillCardTaken(int, int picksLeft) override { titles.push_back(picksLeft); }
    void showButton(RefreshButton button, bool shown) override
    {
        // Only the reroll button of the reward offer is tracked; calls for other buttons are
        // ignored.
        if (button == RefreshButton::Reward)
            rerollShown = shown;
    }
    std::vector<std::size_t> skillOffers;
    std::vector<std::size_t> relicOffers;
    std::vector<int> titles;
    bool rerollShown = false;
};

class PickPhaseTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        // A new fight clears run state such as the ad reroll count, so a test that needs certain
        // counts sets them after SetUp.
        game.InitNewFight();
        // Four skills, one more than the three cards of an offer, so the pool is not a short one
        // that has to repeat a card.
        pickPools().rogueSkillList = std::make_shared<std::vector<RogueSkill>>(
            std::vector<RogueSkill>{{"火球"}, {"治疗"}, {"雷击"}, {"狙击箭"}});
        pick = &world().createObject("pick").add<CampRougouMan>();
        pick->panels = &panels;
        pick->onPhaseEnd = [this] { ++phaseEnds; };
    }

    void TearDown() override
    {
        CampStageMan::reset();
        CoreTest::TearDown();
    }

    /// A run hero, as a hero pick leaves it.
    static void addRunHero(const std::string& name)
    {
        auto hero = std::make_shared<HeroModel>();
        hero->HeroName = name;
        GameMan::Instance().HeroList.push_back(hero);
    }

    // The id doubles as the name. Tests compare relics by id, and giving two items the same id
    // makes a duplicate pool entry.
    static Item relic(std::string id)
    {
        Item item;
        item.id = id;
        item.name = id;
        return item;
    }

    PanelLog panels;
    CampRougouMan* pick = nullptr;
    int phaseEnds = 0;
};

TEST_F(PickPhaseTest, AWaveWithoutPicksGoesStraightToDeployment)
{
    // With no picks to make, the phase ends inside setup itself, without any button.
    pick->setup({});
    EXPECT_EQ(phaseEnds, 1);
}

TEST_F(PickPhaseTest, TwoFreeSkillsShareOneOfferAndEachGoesToAHero)
{
    addRunHero("Hero_001");
    pick->setup({.chooSkillCount = 2});
    // One entry of 3 means a single offer was drawn for both picks, so cards 0 and 1 below come
    // from the same draw.
    ASSERT_EQ(panels.skillOffers, std::vector<std::size_t>{3});
    pick->Btn_ChooseReward(0);
    pick->Pub_GiveSkill("Hero_001");
    // The first skill is given but one pick is left, so the phase must go on. It ends with the
    // second gift, and one hero may receive both skills.
    EXPECT_EQ(phaseEnds, 0);
    pick->Btn_ChooseReward(1);
    pick->Pub_GiveSkill("Hero_001");
    EXPECT_EQ(phaseEnds, 1);
    EXPECT_EQ(panels.titles, (std::vector<int>{2, 1, 0}));
    ASSERT_NE(CampRewardMan::Find("Hero_001"), nullptr);
    EXPECT_EQ(CampRewardMan::Find("Hero_001")->rewarSkillList.size(), 2u);
}

TEST_F(PickPhaseTest, FreeSkillPicksAreDroppedWhenNoHeroHasRoom)
{
    // No run hero was added, so nobody could take a skill. The phase must not draw an offer that
    // cannot be finished, and it ends at once.
    pick->setup({.chooSkillCount = 2});
    EXPECT_TRUE(panels.skillOffers.empty()) << "a run without heroes";
    EXPECT_EQ(phaseEnds, 1);
}

TEST_F(PickPhaseTest, AWaveGrantsOneRelicPickWhateverItAsks)
{
    // One relic is in the pool twice. Taking it must remove both entries, or it could be offered
    // again. The test does not assume which relic card 0 holds; it reads the taken id from
    // chooseItem.
    SkillUpMan::rogueSkillUpItems = {relic("治疗加护盾"), relic("治疗加护盾"), relic("开场全体盾")};
    pick->setup({.chooSkillUpCount = 2});
    ASSERT_EQ(panels.relicOffers, std::vector<std::size_t>{3});
    pick->Btn_ChooseReward(0);
    EXPECT_EQ(phaseEnds, 1);
    ASSERT_EQ(SkillUpMan::chooseItem.size(), 1u);
    const std::string taken = SkillUpMan::chooseItem[0];
    EXPECT_TRUE(std::none_of(SkillUpMan::rogueSkillUpItems.begin(), SkillUpMan::rogueSkillUpItems.end(),
                             [&](const Item& item) { return item.id == taken; }))
        << "every pool entry of the taken relic leaves the pool";
}

TEST_F(PickPhaseTest, ALateAdRewardIsCountedAndLeavesAnOpenRelicOfferAlone)
{
    SkillUpMan::rogueSkillUpItems = {relic("治疗加护盾"), relic("开场全体盾"), relic("狙击箭击杀刷新")};
    pick->setup({.chooSkillUpCount = 1});
    // A copy taken before the ad reward, so the offer can be compared card by card afterwards. The
    // view and the ad reroll are both counted even though the relics do not change.
    const std::vector<RewardItem> relics = pick->chooseRewardList;
    const int views = GameMan::Instance().record().ADSeeCount;
    pick->Pub_ADReward();
    EXPECT_EQ(GameMan::Instance().record().ADSeeCount, views + 1);
    EXPECT_EQ(CampStageMan::广告刷新次数, 1);
    ASSERT_EQ(pick->chooseRewardList.size(), relics.size());
    for (std::size_t i = 0; i < relics.size(); ++i)
        EXPECT_EQ(pick->chooseRewardList[i].skillUpCode, relics[i].skillUpCode);
}

TEST_F(PickPhaseTest, AnAdRewardUnderTheHeroPickerBringsTheOfferBackNew)
{
    addRunHero("Hero_001");
    pick->setup({.chooSkillCount = 2});
    // Choosing a card opens the hero picker and hides the offer. The ad reward arrives in that
    // state, so the new offer has to wait until Pub_GiveSkill closes the picker.
    pick->Btn_ChooseReward(0);
    pick->Pub_ADReward();
    EXPECT_EQ(panels.skillOffers.size(), 1u) << "the hidden offer is not drawn while the picker is open";
    pick->Pub_GiveSkill("Hero_001");
    ASSERT_EQ(panels.skillOffers.size(), 2u) << "the rerolled offer comes back with all its cards";
    EXPECT_EQ(panels.skillOffers.back(), 3u);
    EXPECT_EQ(panels.titles.back(), 1) << "one pick is left";
    EXPECT_FALSE(panels.rerollShown);
    EXPECT_EQ(CampStageMan::广告刷新次数, 1);
}

TEST_F(PickPhaseTest, AFreeRerollIsSpentFirstAndANewRunForgetsAdRerolls)
{
    addRunHero("Hero_001");
    // One free reroll is left and one ad reroll is already counted. The button shows because of
    // the free one; once that is spent, the counts are 0 and 1 and the button goes away.
    CampStageMan::免费刷新次数 = 1;
    CampStageMan::广告刷新次数 = 1;
    pick->setup({.chooSkillCount = 1});
    EXPECT_TRUE(panels.rerollShown);
    pick->Btn_RefreshSkill();
    EXPECT_EQ(CampStageMan::免费刷新次数, 0);
    EXPECT_FALSE(panels.rerollShown);
    EXPECT_EQ(panels.skillOffers.size(), 2u);
    GameMan::Instance().InitNewFight();
    EXPECT_EQ(CampStageMan::广告刷新次数, 0);
}

TEST_F(PickPhaseTest, TheTestersRerollCountsAVideoWithoutShowingOne)
{
    addRunHero("Hero_001");
    pick->setup({.chooSkillCount = 1});
    const int views = GameMan::Instance().record().ADSeeCount;
    // Switched on by hand, so the false below comes from the press. This reroll adds a view to the
    // record but leaves the run's ad reroll count at 0.
    panels.rerollShown = true;
    pick->Btn_TestRefreshSkill();
    EXPECT_EQ(GameMan::Instance().record().ADSeeCount, views + 1);
    EXPECT_EQ(panels.skillOffers.size(), 2u);
    EXPECT_FALSE(panels.rerollShown);
    EXPECT_FALSE(pick->isClickAD);
    EXPECT_EQ(CampStageMan::广告刷新次数, 0);
}

// An offer has three slots. With one skill in the pool, that card fills all three; with no skill
// at all, the offer is empty instead of holding blank cards.
TEST(Offers, AShortPoolRepeatsItsLastCardAndAnEmptyOneGivesNothing)
{
    pickPools().rogueSkillList = std::make_shared<std::vector<RogueSkill>>(std::vector<RogueSkill>{{"火球"}});
    pickPools().rogueSuperSkillList.clear();
    for (int i = 0; i < 20; ++i) {
        const auto offer = RewardMan::Random自由技能(RewardMan::kOfferSize, false);
        // The free skill draw can also turn to the super pool, which was emptied above, and then
        // gives nothing. Such a draw is skipped, and the loop repeats because chance decides.
        if (offer.empty())
            continue;
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(offer[2].skillName, "火球");
    }
    const auto older = RewardMan::RandomItems_V0(RewardMan::kOfferSize);
    ASSERT_EQ(older.size(), 3u) << "the older offer draws the normal pool only and fills up the same way";
    EXPECT_EQ(older[0].skillName, "火球");
    pickPools().rogueSkillList = std::make_shared<std::vector<RogueSkill>>();
    EXPECT_TRUE(RewardMan::Random自由技能(RewardMan::kOfferSize, false).empty());
    EXPECT_TRUE(RewardMan::RandomItems_V0(RewardMan::kOfferSize).empty());
}

TEST(RunRewards, LevelBonusesAddUpPerHeroAndANewRunClearsThem)
{
    CampRewardMan::AddReward({.rewardType = RewardType::英雄升级, .forName = "Hero_001", .UplvCount = 1});
    CampRewardMan::AddReward({.rewardType = RewardType::英雄升级, .forName = "Hero_001", .UplvCount = 1});
    CampRewardMan::AddReward({.rewardType = RewardType::全局Buff, .buffName = "生命加成", .buffAddPer = 10});
    // A buff name that is not known adds to none of the totals: life stays at 10 from the reward
    // before, and the two damage totals stay at 0.
    CampRewardMan::AddReward({.rewardType = RewardType::全局Buff, .buffName = "未知", .buffAddPer = 10});
    EXPECT_EQ(CampRewardMan::FindAddLv("Hero_001"), 2);
    EXPECT_EQ(CampRewardMan::FindAddLv("Hero_002"), 0);
    EXPECT_EQ(CampRewardMan::生命值加成Per, 10);
    EXPECT_EQ(CampRewardMan::物理伤害加成Per + CampRewardMan::魔法伤害加成Per, 0);
    // A skill reward is kept under its hero but does not count as a level, so Hero_002 has one
    // skill and a level bonus of 0. A hero without rewards gives 0 or an empty list.
    CampRewardMan::AddReward({.rewardType = RewardType::技能奖励, .forName = "Hero_002", .skillName = "火球"});
    EXPECT_EQ(CampRewardMan::FindAddLv("Hero_002"), 0);
    ASSERT_EQ(CampRewardMan::FindAddSkill("Hero_002").size(), 1u);
    EXPECT_EQ(CampRewardMan::FindAddSkill("Hero_002")[0].skillName, "火球");
    EXPECT_TRUE(CampRewardMan::FindAddSkill("Hero_003").empty());
    CampRewardMan::Init();
    EXPECT_EQ(CampRewardMan::FindAddLv("Hero_001"), 0);
    EXPECT_EQ(CampRewardMan::生命值加成Per, 0);
}

} // namespace
} // namespace zorvak
