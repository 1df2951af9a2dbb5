// The ladder's paths that no screen reaches: the fight's info rows and the developer's way into the tower.

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/versus/fight/versus_fight_scene.h"
#include "game/versus/ladder/find_battle_manage.h"
#include "game/versus/ladder/test_class.h"

#include <string>
#include <vector>

namespace zorvak {
namespace {

class OlderLadderTest : public CoreTest {
protected:
    // The start record is put in place before Init runs, and the tests then take heroes and cards
    // from GameMan's catalogues.
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.Init();
    }

    /// A row as the fight's template lays it out: the hero's picture, then three frames each holding a picture.
    static GameObject& row()
    {
        // Child 0 is the hero's picture and children 1 to kInfoRowCards are the frames, so card
        // slot n sits at child n + 1. The updates under test find the parts by this layout.
        GameObject& panel = world().createObject("InfoRow");
        world().createObject("HeroIcon", &panel).add<Image>();
        for (int slot = 0; slot < VersusFightScene::kInfoRowCards; ++slot) {
            GameObject& frame = world().createObject("Frame", &panel);
            frame.add<Image>();
            world().createObject("CardIcon", &frame).add<Image>();
        }
        // The row starts hidden, so finding it active later proves that the update switched it on.
        panel.setActive(false);
        return panel;
    }

    // The object must carry an Image; there is no check for a missing one.
    static std::string picture(GameObject& object) { return object.get<Image>()->picture; }
};

TEST_F(OlderLadderTest, AnInfoRowShowsTheHeroAndItsFirstThreeCardsInTheirFrames)
{
    GameMan& game = GameMan::Instance();
    const auto card = [&game](const char* name, int level) {
        return game.cardModel_dic.find(name)->ToSkillCard(level);
    };
    // The shown list needs one entry for each of the kInfoRowCards slots, since the loop below
    // indexes it by slot.
    struct Case {
        std::vector<std::shared_ptr<SkillCard>> cards;
        std::vector<bool> shown;
    };
    // No card, one card and four cards: the fourth has no frame and must simply be left out.
    const Case cases[] = {
        {{}, {false, false, false}},
        {{card("雷击", 2)}, {true, false, false}},
        {{card("雷击", 1), card("刚毅", 3), card("治疗", 2), card("护盾", 1)}, {true, true, true}},
    };
    for (const Case& test : cases) {
        // The cards are set on a clone, so the catalogue's hero keeps its own list for the next
        // case.
        auto hero = game.heroModel_dic.find("Hero_002")->Clone();
        hero->HeroSkillList = test.cards;
        GameObject& panel = row();
        VersusFightScene::UpdateHeroInfoPanel(panel, *hero);
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_EQ(picture(panel.child(0)), hero->IconPath);
        for (int slot = 0; slot < VersusFightScene::kInfoRowCards; ++slot) {
            GameObject& frame = panel.child(slot + 1);
            EXPECT_EQ(frame.activeSelf(), test.shown[static_cast<std::size_t>(slot)]) << test.cards.size();
            // A hidden frame has no card behind it in these cases, so going on would index past
            // the end of the card list.
            if (!frame.activeSelf())
                continue;
            const SkillCard& shown = *test.cards[static_cast<std::size_t>(slot)];
            EXPECT_EQ(picture(frame), VersusFightScene::getCardLVBGPath(shown.CardLv));
            EXPECT_EQ(picture(frame.child(0)), shown.IconPath);
        }
    }
}

TEST_F(OlderLadderTest, AStoredRowTakesItsPicturesFromTheCatalogueAndSurvivesAnUnknownCardAndAShortRow)
{
    GameMan& game = GameMan::Instance();
    auto hero = game.heroModel_dic.find("Hero_003")->Clone();
    GameObject& panel = row();
    // A stored card holds just a name and a level, so its picture has to be looked up by name. The
    // second name isn't in the catalogue and must still fill its frame, while the third frame
    // stays hidden.
    VersusFightScene::UpdateP2HeroInfoPanel(panel, *hero, {{.CardName = "雷击", .CardLv = 3}, {.CardName = "无此卡"}});
    EXPECT_EQ(picture(panel.child(1).child(0)), game.cardModel_dic.find("雷击")->IconPath);
    EXPECT_EQ(picture(panel.child(1)), "UI/fight/skill_bg_lv3S");
    EXPECT_TRUE(panel.child(2).activeSelf()) << "an unknown card shows as the fallback card";
    EXPECT_FALSE(panel.child(3).activeSelf());

    // This row has a hero picture and nothing else. Being handed a card must not make the update
    // reach for a frame that isn't there.
    GameObject& bare = world().createObject("BareRow");
    world().createObject("HeroIcon", &bare).add<Image>();
    VersusFightScene::UpdateP2HeroInfoPanel(bare, *hero, {{.CardName = "雷击", .CardLv = 1}});
    EXPECT_TRUE(bare.activeSelf()) << "a row without card frames shows the hero alone";
}

TEST_F(OlderLadderTest, TheTestTowerWithoutAnAnswerChangesNothingButSaysSo)
{
    GameMan& game = GameMan::Instance();
    // The mode and the stage index 3 are set beforehand so that a switch into the tower would show
    // up as a change in either.
    game.playType = PlayType::对战模式;
    game.curTowerStageIndex = 3;
    ASSERT_TRUE(world().loadSceneNow(FindBattleManage::kSceneName));
    world().step();
    FindBattleManage* search = FindBattleManage::instance();
    ASSERT_NE(search, nullptr);
    std::vector<std::string> hints;
    // Hints are caught in a local list instead of being shown, and the comparison below allows
    // exactly one of them.
    search->showHint = [&hints](std::string_view text, float) { hints.emplace_back(text); };
    search->TestTower();
    world().step();
    EXPECT_EQ(game.playType, PlayType::对战模式);
    EXPECT_EQ(game.curTowerStageIndex, 3);
    EXPECT_EQ(hints, std::vector<std::string>{std::string(FindBattleManage::kNoTowerData)});
    EXPECT_EQ(FindBattleManage::instance(), search) << "the search screen stays";
}

TEST_F(OlderLadderTest, TheBareSearchReadsTheOpponentsSideFromItsTenthRound)
{
    // Puts heroes into the tenth round only, index 9. With fewer than ten rounds the positions are
    // ignored and every round stays empty.
    const auto rounds = [](std::size_t count, std::vector<float> tenthXs) {
        std::vector<SamllStagePlayerData> made(count);
        if (count >= 10)
            for (float x : tenthXs)
                made[9].curHeroList.push_back(StageHero{.heroName = "Hero_002", .pos_x = x});
        return made;
    };
    struct Case {
        std::vector<SamllStagePlayerData> rounds;
        std::optional<std::string> side;
    };
    // The first hero of round ten decides: 6.5 gives "右" although the next stands at -7, and 0
    // counts as "左". A tenth round without heroes, or only nine rounds, gives no side at all.
    const Case cases[] = {
        {rounds(10, {6.5f, -7}), "右"}, {rounds(10, {-6.5f, 7}), "左"}, {rounds(10, {0}), "左"},
        {rounds(10, {}), std::nullopt}, {rounds(9, {}), std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TestClass::storedSide(test.rounds), test.side);
}

} // namespace
} // namespace zorvak
