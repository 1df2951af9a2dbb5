/*
 * Checks the game state object through a whole run: its catalogues, the lists heroes and squads
 * are offered from, the card pool, the match data and the texts it keeps in the preference store.
 * Candidate lists are derived from playData, so tests that offer, choose or save first put a start
 * record in place with gameWithNewRecord. The catalogues hold shared templates, which is why
 * several tests compare pointers and others check that a changed clone leaves the template alone.
 * Random draws run on the seed set by CoreTest or on a seed of their own, so the bounds on counts
 * give the same result each run.
 */
#include "core_fixture.h"
#include "engine/scene/game_object.h"
#include "game/core/progress/hero_data_manage.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "platform/files.h"
#include "platform/json_record.h"

#include <filesystem>
#include <set>

#include <map>

namespace zorvak {
namespace {

class GameManTest : public CoreTest {
protected:
    // Replaces whatever record the state object holds with a new start record, so a test knows its
    // owned heroes and squads exactly.
    GameMan& gameWithNewRecord()
    {
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        return game;
    }
};

TEST_F(GameManTest, TheFirstAccessMakesOneKeptObjectWithFullCatalogues)
{
    GameMan& game = GameMan::Instance();
    EXPECT_EQ(&GameMan::Instance(), &game);
    EXPECT_EQ(game.object().name(), "GameManager");
    EXPECT_EQ(game.heroModel_dic.size(), 32u);
    EXPECT_EQ(game.footmanModel_dic.size(), 8u);
    EXPECT_EQ(game.cardModel_dic.size(), 62u);
    EXPECT_EQ(game.normalcardModel_dic.size(), 43u);
    EXPECT_EQ(game.src_cardModelList.size(), 42u);
    // The pool is the 42 source cards taken five times: 42 * 5 = 210.
    EXPECT_EQ(game.cardModelList.size(), 210u);
    EXPECT_EQ(game.list_英雄图鉴heroModel.size(), 16u);
    EXPECT_EQ(game.list_怪物图鉴heroModel.size(), 16u);
    EXPECT_FLOAT_EQ(game.shopCoin(), 0.03f);
    EXPECT_EQ(game.heartMax, 15);
    EXPECT_EQ(game.curPlayerPos, "左");
    EXPECT_EQ(game.curBigStageName, "第一关");
    EXPECT_EQ(game.playType, PlayType::战役模式);
    // Index 42 is the last of the 43 entries, so this also pins the order in which the catalogue
    // was filled.
    EXPECT_EQ(game.normalcardModel_dic.keyAt(42), "召唤小熊");

    // A value other than the starting one shows that the same object lives on; a rebuilt one would
    // have lost the 4.
    game.curSmallStageIndex = 4;
    world().startEmptyScene("next");
    world().step();
    EXPECT_EQ(&GameMan::Instance(), &game) << "the state survives a scene change";
    EXPECT_EQ(game.curSmallStageIndex, 4);
    // One root in the kept scene means the scene change did not leave a second state object beside
    // the first.
    EXPECT_EQ(world().keptScene().roots().size(), 1u);
}

TEST_F(GameManTest, ADestroyedStateReadsAsNoneAndIsMadeAgain)
{
    // Existing only looks, while Instance makes the object when there is none. The order matters
    // here: asking Instance first would hide that the destroyed object is gone.
    GameMan::Instance().object().destroy();
    world().step();
    EXPECT_EQ(GameMan::Existing(), nullptr);
    EXPECT_EQ(GameMan::Instance().cardModelList.size(), 210u);
}

TEST_F(GameManTest, CardLookupsMapOlderNamesAndFallBackToTheFireball)
{
    const GameMan& game = GameMan::Instance();
    // Four names gain a prefix, one becomes a shorter name and one is already current and stays.
    // An unknown name and an empty one both end at the fallback card.
    const std::map<std::string, std::string> lookups = {
        {"嘲讽反击", "融合_嘲讽反击"},
        {"飞刀陷阱", "融合_飞刀陷阱"},
        {"燃烧火焰击", "融合_燃烧火焰击"},
        {"刚毅反击", "融合_刚毅反击"},
        {"眩晕锤", "晕锤"},
        {"召唤小熊", "召唤小熊"},
        {"不存在", "火焰冲击"},
        {"", "火焰冲击"},
    };
    for (const auto& [name, card] : lookups) {
        const auto model = game.GetValue_cardModel_dic(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_EQ(model->CardName, card) << name;
    }
    EXPECT_EQ(game.GetValue_cardModel_dic(std::nullopt), nullptr) << "only no name at all gives no card";
    // The two lookups differ by one capital letter in their names. This one takes the name as it
    // is, so an older name misses and gets the fallback card.
    EXPECT_EQ(game.GetValue_CardModel_dic("嘲讽反击")->CardName, "火焰冲击") << "the plain lookup maps nothing";
}

TEST_F(GameManTest, ThePoolHoldsEachSourceCardFiveTimesAndIsRebuiltNotGrown)
{
    GameMan& game = GameMan::Instance();
    // Instance has already filled the pool once. A second fill that appended would give 420
    // entries instead of 210.
    game.InitCardModel();
    ASSERT_EQ(game.cardModelList.size(), 210u);
    // The copies of a card lie side by side: source card 2 fills slots 10 to 14. The comparison is
    // between pointers, so the five entries are one shared card and a change to one shows in all
    // five.
    for (std::size_t card = 0; card < game.src_cardModelList.size(); ++card)
        for (std::size_t copy = 0; copy < 5; ++copy)
            EXPECT_EQ(game.cardModelList[card * 5 + copy], game.src_cardModelList[card]);
}

TEST_F(GameManTest, TheGlobalsStartAsShipped)
{
    EXPECT_EQ(Constant::offset, glm::vec3(0.0f, 0.35f, 0.0f));
    EXPECT_EQ(Constant::PlayerRecordKey, "PCPlayerData5");
    EXPECT_EQ(Constant::PlayerLadderHisKey, "LadderHis");
    EXPECT_EQ(Constant::appType(), AppType::Android);
    EXPECT_EQ(Constant::mPlacementId_rewardvideo_all(), "b20d7e4f9c13a8");
    // The app type is looked up in the installed settings at each call and not remembered, so a
    // later change takes effect at once.
    testSettings.set(setting_key::kAppType, "PC");
    EXPECT_EQ(Constant::appType(), AppType::PC);
}

TEST_F(GameManTest, CollectionsHoldClones)
{
    GameMan& game = GameMan::Instance();
    // The collection is edited and the catalogue read back. If the list shared its entries with
    // the catalogue, level 9 would leak into every hero cloned from it later.
    game.list_英雄图鉴heroModel[0]->HeroLv = 9;
    EXPECT_EQ(game.heroModel_dic.find(game.list_英雄图鉴heroModel[0]->HeroName)->HeroLv, 1);
}

TEST_F(GameManTest, EveryHeroShowsAnIconOfItsOwnThatIsDrawn)
{
    const std::filesystem::path pictures = std::filesystem::path(ZORVAK_SOURCE_ASSETS) / "pictures";
    std::set<std::string> icons;
    for (const auto& hero : GameMan::Instance().list_英雄图鉴heroModel) {
        const std::string& icon = hero->IconPath;
        // insert reports false in second when the icon is already in the set, which is how a
        // shared icon is found and named.
        EXPECT_TRUE(icons.insert(icon).second) << hero->HeroName << " shares " << icon;
        // The icon path holds UTF-8 bytes. Passing them on as a u8string makes the path read them
        // as UTF-8 on every platform, where a plain string would be read in the platform's narrow
        // encoding.
        const std::u8string file(icon.begin(), icon.end());
        EXPECT_TRUE(std::filesystem::exists(pictures / std::filesystem::path(file + u8".svg")))
            << hero->HeroName << ": " << icon;
    }
    EXPECT_EQ(icons.size(), 16u);
}

TEST_F(GameManTest, UpdatePlayerStoresTheRecordTextUnderItsKey)
{
    GameMan& game = gameWithNewRecord();
    game.playData->gold = 77;
    game.UpdatePlayer();
    const std::string stored = preferences().getString("PCPlayerData5");
    EXPECT_EQ(stored, writeRecord(*game.playData));
    // The beginning of the text pins the field names and their order as well as the changed gold.
    EXPECT_TRUE(stored.starts_with(R"({"PlayerLv":1,"PlayerExp":0,"diamond":0,"actionCount":9999,"gold":77,)"));
    // Saving again must give the same text, so writing a record does not alter it.
    game.UpdatePlayer();
    EXPECT_EQ(preferences().getString("PCPlayerData5"), stored);
}

TEST_F(GameManTest, ANewRunStartsWithTheOwnedHeroesStarterSquadsAndEmptyLocks)
{
    GameMan& game = gameWithNewRecord();
    // The coins are set to 12 first, so that the zero below can only come from the start of the
    // new run.
    game.setShopCoin(12);
    game.InitNewFight();
    EXPECT_EQ(game.waitChooseHeroNameList(), (std::vector<std::string>{"Hero_001", "Hero_002", "Hero_003"}));
    EXPECT_EQ(game.waitChooseFootmanNameList(),
              (std::vector<std::string>{"FM脚男", "FM脚男", "FM脚男", "FM豪猪", "FM豪猪", "FM豪猪", "FM苍鹰", "FM苍鹰",
                                        "FM苍鹰"}));
    // There are five lock slots, and each starts unlocked with no card held in it.
    EXPECT_EQ(game.cardsLock, std::vector<bool>(5, false));
    EXPECT_EQ(game.lockSCMList, std::vector<GameManagerBase::CardModel>(5));
    EXPECT_EQ(game.shopCoin(), 0);
    EXPECT_EQ(game.cardModelList.size(), 210u);
    // Starting a run has a side effect on the player record: each of the three owned heroes gets a
    // progress entry if it had none.
    EXPECT_EQ(game.playData->heroDataList.size(), 3u) << "the owned heroes got their progress records";
}

TEST_F(GameManTest, UnlockedSquadsJoinInTheirOwnOrder)
{
    GameMan& game = gameWithNewRecord();
    // The flags are set in the opposite order to the one expected below, which shows that the list
    // follows its own fixed order and not the order of unlocking.
    game.playData->hasHeros.hasFM_BaiHu = true;
    game.playData->hasHeros.hasFM_FaShi = true;
    const std::vector<std::string>& squads = game.InitwaitChooseFootman();
    // Nine starter entries and three for each of the two unlocked squads make 15, so the first
    // unlocked squad begins at index 9 and the second at 12.
    ASSERT_EQ(squads.size(), 15u);
    EXPECT_EQ(squads[9], "FM小法师");
    EXPECT_EQ(squads[12], "FM白虎");
}

TEST_F(GameManTest, HeroOffersAreDistinctUntilTheCandidatesRunOut)
{
    GameMan& game = gameWithNewRecord();
    game.InitwaitChooseHeros();
    const auto three = game.RandomlySelectHeroModels(3);
    std::set<std::string> names;
    for (const auto& hero : three)
        names.insert(hero->HeroName);
    EXPECT_EQ(names.size(), 3u);
    // Since an offer is the shared template itself, a caller must clone it before choosing, as the
    // next step does.
    EXPECT_EQ(three[0], game.heroModel_dic.find(three[0]->HeroName)) << "offers are the catalogue's own entries";
    EXPECT_TRUE(game.RandomlySelectHeroModels(0).empty());

    // The chosen hero is a clone, so its candidate has to be found and removed by name; a
    // comparison of pointers would never match.
    game.ChooseHero(three[0]->Clone());
    EXPECT_EQ(game.HeroList.size(), 1u);
    EXPECT_EQ(game.waitChooseHeroNameList().size(), 2u);
    // Two candidates are left for three places, so one of them is offered twice and the request is
    // still filled.
    const auto fromTwo = game.RandomlySelectHeroModels(3);
    ASSERT_EQ(fromTwo.size(), 3u);
    for (const auto& hero : fromTwo)
        EXPECT_NE(hero->HeroName, three[0]->HeroName) << "a chosen hero is no longer offered";
}

TEST_F(GameManTest, AnEmptyCandidateListIsRebuiltFromTheRecord)
{
    GameMan& game = gameWithNewRecord();
    // No candidate list was made beforehand. The draw fills it from the owned heroes, and the
    // count of three afterwards shows that drawing two removed none.
    EXPECT_EQ(game.RandomlySelectHeroModels(2).size(), 2u);
    EXPECT_EQ(game.waitChooseHeroNameList().size(), 3u);
}

TEST_F(GameManTest, ChoosingAHeroGivesItsCardsAndLeavesTheTemplatesAtLevelOne)
{
    GameMan& game = gameWithNewRecord();
    game.InitwaitChooseHeros();
    // The progress level must be set before the hero is chosen, because the cards get their level
    // at that moment: hero level 12 gives card level 3.
    HeroDataManage::FindHeroData("Hero_001").Lv = 12;
    auto hero = game.heroModel_dic.find("Hero_001")->Clone();
    // A position left over from elsewhere must not survive the choice; ChooseHero sets it back to
    // the origin.
    hero->pos = {3, 4, 0};
    game.ChooseHero(hero);
    EXPECT_EQ(hero->pos, glm::vec3(0.0f));
    ASSERT_FALSE(hero->HeroSkillList.empty());
    const auto& card = hero->HeroSkillList.front();
    EXPECT_EQ(card->CardLv, 3);
    // The hero's cards are copies. Raising the catalogue's own card would change that card for
    // every later hero and run.
    EXPECT_EQ(game.cardModel_dic.find(card->CardName)->CardLv, 1);
}

TEST_F(GameManTest, CardIdsComeFromTheSeededSourceSoThatASeedRepeatsAGame)
{
    const auto template_ = GameMan::Instance().cardModel_dic.find("雷击");
    // Reseeds, then makes one card from the template and one from its separate parts, always in
    // this order, as each card takes its id from the shared random source. Swapping the two would
    // change both ids.
    const auto cardsOfSeed = [&template_](std::uint64_t seed) {
        rng().seed(seed);
        const auto fromTemplate = template_->ToSkillCard();
        const auto fromLineUp =
            SkillCard::CreateSkillCardModel("雷击", template_->IconPath, template_->lv1Info, template_->PrefabPath,
                                            template_->skillActionType, template_->skillDemageType);
        return std::pair{fromTemplate->CardID, fromLineUp->CardID};
    };
    const auto first = cardsOfSeed(11);
    EXPECT_EQ(first.first.size(), 36u);
    // Two cards made one after the other under one seed still differ, so the id depends on how far
    // the source has advanced and not on the seed alone.
    EXPECT_NE(first.first, first.second);
    EXPECT_EQ(cardsOfSeed(11), first);
    EXPECT_NE(cardsOfSeed(12), first);
    const auto copy = template_->Clone();
    EXPECT_NE(copy.get(), template_.get());
    EXPECT_EQ(copy->CardNickName, template_->CardNickName);
    EXPECT_EQ(copy->LvUpMax, template_->LvUpMax);
}

TEST_F(GameManTest, SquadsHaveNoRecordAndStillGetTheirCards)
{
    GameMan& game = gameWithNewRecord();
    // A squad goes through the same ChooseHero as a hero but has no progress record. That must
    // pass without being counted as a fault, and the count starts at zero in each test.
    auto squad = game.footmanModel_dic.find("FM脚男")->Clone();
    game.ChooseHero(squad);
    EXPECT_EQ(game.HeroList.back(), squad);
    EXPECT_EQ(faultCount(), 0);
}

TEST_F(GameManTest, SquadOffersRepeatAndUnknownNamesAreSkipped)
{
    GameMan& game = gameWithNewRecord();
    // Heroes behave differently: their empty candidate list is rebuilt by the draw itself. Squads
    // need InitwaitChooseFootman first.
    EXPECT_TRUE(game.RandomlySelectFootmanModels(3).empty()) << "the squad list is not refilled on its own";
    game.InitwaitChooseFootman();
    const auto offers = game.RandomlySelectFootmanModels(12);
    ASSERT_EQ(offers.size(), 12u);
    std::map<std::string, int> times;
    for (const auto& squad : offers)
        ++times[squad->HeroName];
    // The nine names are three squads three times each. Twelve offers are one whole round of nine
    // and three more, so a squad appears three times in the round and at most three times in the
    // rest.
    for (const auto& [squad, count] : times)
        EXPECT_LE(count, 6) << squad;
    EXPECT_EQ(game.waitChooseFootmanNameList().size(), 9u) << "drawing takes no name out";
    // The unknown name in the middle leaves no gap or null entry, and the others keep the order in
    // which they were asked for.
    const auto models = game.GetHeroModels({"Hero_003", "旧英雄", "Hero_001"});
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[1]->HeroName, "Hero_001");
    EXPECT_EQ(game.GetFootmanModels({"FM豪猪"}).front(), game.footmanModel_dic.find("FM豪猪"));
}

TEST_F(GameManTest, CardDrawsTakeFromACopyOfThePool)
{
    GameMan& game = GameMan::Instance();
    const auto pool = game.cardModelList;
    std::map<const SkillCardModel*, int> copies;
    for (int draw = 0; draw < 50; ++draw)
        for (const auto& card : game.RandomlySelectCards(30))
            ++copies[card.get()];
    EXPECT_EQ(game.cardModelList, pool);
    EXPECT_TRUE(game.RandomlySelectCards(0).empty());
    // A request larger than the pool is cut to its size and does not start a second round, unlike
    // the hero and squad offers.
    EXPECT_EQ(game.RandomlySelectCards(500).size(), 210u);
    std::map<const SkillCardModel*, int> oneDraw;
    // Drawing all 210 must hand out each entry once, so each of the 42 cards turns up exactly five
    // times.
    for (const auto& card : game.RandomlySelectCards(210))
        ++oneDraw[card.get()];
    for (const auto& [card, count] : oneDraw)
        EXPECT_EQ(count, 5);
}

TEST_F(GameManTest, NamePicksFillWholeRoundsThenAHead)
{
    struct Case {
        std::vector<std::string> names;
        int count;
        std::size_t size;
    };
    // Besides an exact round and a partial one, the cases cover no names, a count of zero and a
    // negative count, which all give an empty result.
    const std::vector<Case> cases = {
        {{"a", "b", "c"}, 3, 3}, {{"a", "b"}, 5, 5}, {{}, 3, 0}, {{"a"}, 0, 0}, {{"a", "b", "c"}, -1, 0},
    };
    for (const Case& test : cases) {
        Random source(11);
        const auto picked = GameMan::SelectRandomHeroes(test.names, test.count, source);
        ASSERT_EQ(picked.size(), test.size);
        std::map<std::string, int> seen;
        for (const auto& name : picked)
            ++seen[name];
        for (const auto& [name, times] : seen) {
            // Five picks from two names are two whole rounds and one extra, so each name appears
            // two or three times. With no names, nothing was picked and this loop does not run, so
            // the division never meets a zero.
            const int rounds = test.count / static_cast<int>(test.names.size());
            EXPECT_GE(times, rounds);
            EXPECT_LE(times, rounds + 1);
        }
    }
}

TEST_F(GameManTest, AMatchGivesBothSidesFifteenHeartsAndSaves)
{
    GameMan& game = gameWithNewRecord();
    // A round index left from an earlier match must go back to zero when a new one is set up.
    game.curSmallStageIndex = 3;
    StagePlayerData opponent{.playName = "对手", .score = 1200, .dateTime = {}, .filePath = {}, .stageData = {}};
    opponent.stageData.resize(2);
    // Only the second and last round gets a hero, so a count of one below proves which round was
    // returned.
    opponent.stageData[1].curHeroList.push_back({.heroName = "Hero_005"});
    game.InitBattleData(opponent);
    EXPECT_EQ(game.curSmallStageIndex, 0);
    EXPECT_EQ(game.battleLeftData->playName, "无名");
    EXPECT_EQ(game.battleLeftData->heartCount, 15);
    EXPECT_EQ(game.battleRightData->heartCountMax, 15);
    EXPECT_EQ(game.battleRightData->towerCount, 2);
    EXPECT_EQ(game.battleRightData->playName, "对手");
    EXPECT_TRUE(preferences().hasKey("PCPlayerData5"));

    // Index 6 is beyond the opponent's two rounds, so the answer is held at the last index, 1, and
    // does not read past the end.
    game.curSmallStageIndex = 6;
    ASSERT_NE(game.GetCurStageplayData(), nullptr);
    EXPECT_EQ(game.GetCurStageplayData()->curHeroList.size(), 1u) << "an opponent with fewer rounds plays its last";
}

TEST_F(GameManTest, TheStageListAnswersTheCurrentStage)
{
    GameMan& game = GameMan::Instance();
    game.curSmallStageIndex = 9;
    ASSERT_NE(game.GetCurStageHero(), nullptr);
    EXPECT_TRUE(game.GetCurStageHero()->isFinalBattle);
    // An unknown group name clears the list, so the current stage becomes null. The stages loaded
    // before are not kept.
    game.InitStatg("没有这组");
    EXPECT_EQ(game.GetCurStageHero(), nullptr);
}

TEST_F(GameManTest, MapScenesAreDrawnEvenly)
{
    GameMan& game = GameMan::Instance();
    std::map<std::string, int> drawn;
    // With two scenes about 1000 draws each are expected and the standard deviation is about 22,
    // so 850 leaves ample room while still catching a lopsided draw.
    for (int draw = 0; draw < 2000; ++draw) {
        game.Init_MapScenes();
        ++drawn[game.battleMapScenesName];
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn["4Map1"], 850);
    EXPECT_GT(drawn["4Map2"], 850);
}

TEST_F(GameManTest, TheLadderHistoryIsLoadedBeforeAMatchEndWritesIt)
{
    LadderHis stored;
    stored.list.push_back({.mapName = "海岛", .myName = "甲"});
    preferences().setString("LadderHis", writeRecord(stored));
    GameMan& game = GameMan::Instance();
    // Both calls must return the same list, because the iterator from one is used to insert into
    // the other. The first call loads the stored history; saving without it would overwrite the
    // old entry.
    game.EnsureLadderHis().list.insert(game.EnsureLadderHis().list.begin(), LadderResult{.mapName = "密林"});
    game.SaveLadderHis();
    LadderHis back;
    ASSERT_TRUE(readRecord(preferences().getString("LadderHis"), back));
    ASSERT_EQ(back.list.size(), 2u);
    EXPECT_EQ(back.list[0].mapName, "密林") << "newest first";
    EXPECT_EQ(back.list[1].mapName, "海岛");
}

TEST_F(GameManTest, AnUnreadableHistoryIsKeptAsideAndReported)
{
    preferences().setString("LadderHis", R"({"list":[{"mapName":)");
    EXPECT_TRUE(GameMan::Instance().EnsureLadderHis().list.empty());
    // The damaged text is moved to a file unchanged before anything can write a new history under
    // the same key.
    EXPECT_EQ(readFile(folder / "LadderHis.txt.damaged-1"), R"({"list":[{"mapName":)");
    // SetUp empties the notices, so the single one here was raised by this load.
    EXPECT_EQ(takeStartupNotices().size(), 1u);
}

} // namespace
} // namespace zorvak
