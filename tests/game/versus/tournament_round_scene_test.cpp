/*
 * Loads the real round scene over a field prepared in SetUp and reads back what the round did to
 * the units of each side. SetUp writes the singletons and the fight context, and each test then
 * loads the scene itself, so the field has to be complete before that load. With the player and
 * three opponents the round makes two maps: map 0 is the player's, with the player on the right
 * (P2), and map 1 belongs to others. The last test needs no scene and drives a bare
 * TournamentMapFight instead.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/view/side_mark.h"
#include "game/units/view/sprite_dragger.h"
#include "game/versus/tournament/scene_map_list_manage.h"
#include "game/versus/tournament/tournament_map_fight.h"

#include <gmock/gmock.h>

namespace zorvak {
namespace {

/// The real round scene over a prepared field: the player and three stored players of one hero each, all of the
/// same catalogue hero, so that their units differ only by what the round gives them.
class TournamentRoundSceneTest : public CoreTest {
protected:
    static constexpr const char* kHero = "Hero_002";
    // With the same catalogue hero on both sides, this is the whole difference expected between
    // their maximum lives.
    static constexpr int kGearLife = 5000;

    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.Init();
        game.playType = PlayType::锦标赛模式;
        // Works on a clone, so the catalogue entry stays as it was. The chosen hero's skills are
        // cleared, so that no skill can account for a difference in life between the two sides.
        game.ChooseHero(game.heroModel_dic.find(kHero)->Clone())->HeroSkillList.clear();
        JBSManager& state = JBSManager::Instance();
        state.InitJBS();
        state.curMapName = "密林";
        state.curRoundNo = 3;
        // Three opponents and the player make four players, hence two maps: the player meets index
        // 0, and indexes 1 and 2 meet each other.
        for (int index = 0; index < 3; ++index) {
            auto record = std::make_shared<JBSPlayerData>();
            record->ladder.UserName = "对手" + std::to_string(index);
            record->shortName = record->ladder.UserName;
            // Recorded on the left: the player stands right, tagged "P2".
            record->ladder.PlayPos = "左";
            // Ten equal rounds of one hero, so the current round, 3, finds the same lineup as any
            // other would.
            record->roundDatas.assign(10, SamllStagePlayerData{.curHeroList = {{.heroName = kHero}}});
            state.playerDataList.push_back(record);
        }
        // The bonus is set on the shared fight context and names no side, so it is up to the round
        // to give it to the right units.
        fightContext().gloGearBuff.团队生命 = kGearLife;
    }

    void TearDown() override
    {
        // Time scale and the fight flag are global and a loaded round may have changed them; left
        // as they are, they would carry over into the next test.
        world().setTimeScale(1);
        Constant::isFightStart = false;
        CoreTest::TearDown();
    }

    // Maximum life of each unit in the team that has a hero model. Units without one are skipped,
    // so the size checks count heroes alone.
    static std::vector<int> heroLives(const TeamMap& team)
    {
        std::vector<int> lives;
        team.forEach([&lives](GameObject&, HeroBase& unit) {
            if (unit.heroModel)
                lives.push_back(unit.HpMax);
        });
        return lives;
    }
};

TEST_F(TournamentRoundSceneTest, OnlyThePlayersOwnHeroesTakeTheGearBonus)
{
    ASSERT_TRUE(world().loadSceneNow(Scene_MapListManage::kSceneName));
    world().step();
    Scene_MapListManage* round = Scene_MapListManage::Instance();
    ASSERT_NE(round, nullptr);
    ASSERT_EQ(round->MapCount(), 2u);
    // The first opponent is recorded on the left, which puts the player on the right; that is why
    // teamP2HeroMap below is the player's side.
    EXPECT_EQ(JBSManager::Instance().curMePos, "右");
    TournamentMapFight* mine = round->mapFight(0);
    TournamentMapFight* others = round->mapFight(1);
    ASSERT_TRUE(mine && others);
    const std::vector<int> player = heroLives(mine->teamManager().teamP2HeroMap);
    const std::vector<int> enemy = heroLives(mine->teamManager().teamP1HeroMap);
    ASSERT_EQ(player.size(), 1u);
    ASSERT_EQ(enemy.size(), 1u);
    // Both units come from the same hero, so the base life cancels out and the gear bonus alone
    // remains.
    EXPECT_EQ(player[0] - enemy[0], kGearLife);
    // The left halves of the other maps are nobody's own heroes either.
    for (int life : heroLives(others->teamManager().teamP1HeroMap))
        EXPECT_EQ(life, enemy[0]);
}

TEST_F(TournamentRoundSceneTest, OnTheRightThePlayerPlacesTheirOwnHeroesOnly)
{
    ASSERT_TRUE(world().loadSceneNow(Scene_MapListManage::kSceneName));
    world().step();
    TournamentMapFight* mine = Scene_MapListManage::Instance()->mapFight(0);
    ASSERT_NE(mine, nullptr);
    // The dragger sits on the map's own object and decides per unit whether it may be moved.
    const SpriteDragger* dragger = mine->object().get<SpriteDragger>();
    ASSERT_NE(dragger, nullptr);
    std::vector<GameObject*> own;
    std::vector<GameObject*> theirs;
    mine->teamManager().teamP2HeroMap.forEach([&own](GameObject& unit, HeroBase&) { own.push_back(&unit); });
    mine->teamManager().teamP1HeroMap.forEach([&theirs](GameObject& unit, HeroBase&) { theirs.push_back(&unit); });
    ASSERT_EQ(own.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_TRUE(dragger->IsValidDragTarget(*own[0]));
    EXPECT_FALSE(dragger->IsValidDragTarget(*theirs[0])) << "the left half is the opponent's";
}

TEST_F(TournamentRoundSceneTest, ThePlayerOnTheRightStandsOnThePlayersRingsAndOtherMapsOnTheOpponents)
{
    ASSERT_TRUE(world().loadSceneNow(Scene_MapListManage::kSceneName));
    world().step();
    world().step();
    Scene_MapListManage* round = Scene_MapListManage::Instance();
    ASSERT_EQ(round->MapCount(), 2u);
    // Ring colours of a team. Units without a side mark, or whose mark has no ring yet, add
    // nothing, so the list can be empty.
    const auto ringsOf = [](const TeamMap& team) {
        std::vector<Color> colours;
        team.forEach([&colours](GameObject& unit, HeroBase&) {
            if (const SideMark* mark = unit.get<SideMark>(); mark && mark->ring)
                colours.push_back(mark->ring->color);
        });
        return colours;
    };
    using ::testing::Each;
    using ::testing::Eq;
    using ::testing::IsEmpty;
    using ::testing::Not;
    MapTeamManager& mine = round->mapFight(0)->teamManager();
    // Each() accepts an empty list, so Not(IsEmpty()) is needed to prove that rings were there to
    // look at.
    EXPECT_THAT(ringsOf(mine.teamP2HeroMap), AllOf(Not(IsEmpty()), Each(Eq(SideMark::kPlayerColor))))
        << "the player's own heroes on the right half";
    // The opponent's half stays hidden until Go; shown, it stands on the opponent's rings.
    mine.teamP1HeroMap.forEach([](GameObject& unit, HeroBase&) { unit.setActive(true); });
    // The units just shown get a frame before their marks are read.
    world().step();
    EXPECT_THAT(ringsOf(mine.teamP1HeroMap), AllOf(Not(IsEmpty()), Each(Eq(SideMark::kOpponentColor))));
    MapTeamManager& others = round->mapFight(1)->teamManager();
    // Here a half without rings is accepted; what matters is that no ring on this map has the
    // player's colour.
    for (const TeamMap* team : {&others.teamP1HeroMap, &others.teamP2HeroMap})
        EXPECT_THAT(ringsOf(*team), Each(Eq(SideMark::kOpponentColor))) << "nobody on another map is the player's";
}

// The map's own older match end, which the tournament never shows: twenty points either way, gold by result, once.
TEST_F(TournamentRoundSceneTest, TheMapsOlderMatchEndPaysByResultOnce)
{
    struct Case {
        int result;
        const char* caption;
        int score;
        int gold;
    };
    // Result 1 is a win, -1 a loss and 100 a draw. A draw costs 20 points like a loss, yet pays
    // the most gold, 50.
    const Case cases[] = {{1, "胜 利", 20, 10}, {-1, "失 败", -20, 5}, {100, "和 局", -20, 50}};
    GameMan& game = GameMan::Instance();
    for (const Case& c : cases) {
        GameObject& holder = world().createObject("map");
        auto& fight = holder.add<TournamentMapFight>();
        GameObject& caption = world().createObject("text_endResult", &holder);
        fight.text_endResult = caption.add<Label>();
        // The three cases share one record, whose score moves by +20, -20 and -20 in turn, so each
        // case compares with the values it started from.
        const int score = game.record().score;
        const int gold = game.record().gold;
        const int matches = game.record().ladderCount;
        fight.ShowEndPanel(c.result);
        // The second call must change nothing: paid twice, a win would show +40 points, 20 gold
        // and two more matches.
        fight.ShowEndPanel(c.result);
        EXPECT_EQ(fight.text_endResult->text, c.caption);
        EXPECT_EQ(game.record().score, score + c.score) << c.result;
        EXPECT_EQ(game.record().gold, gold + c.gold) << c.result;
        EXPECT_EQ(game.record().ladderCount, matches + 1);
        // A draw's 100 is positive but does not count as a win.
        EXPECT_EQ(fight.isWin, c.result == 1);
    }
}

} // namespace
} // namespace zorvak
