/*
 * Builds the player side and single enemies through SideSpawner, then reads back names, tags,
 * children, positions, scale and talents. The models point at one small test template registered
 * below, so a unit can be built without a real prefab. LoadP1 takes squads and heroes together and
 * writes the chosen place back into each model, while AddMonsterToSence builds one enemy and has
 * its own rules for late entry. The last test checks the formation offsets alone, with no scene.
 */
#include "engine/scene/registry.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/deploy_points.h"
#include "game/campaign/side_spawner.h"

#include "game/units/unit_fixture.h"
#include <algorithm>

namespace zorvak {
namespace {

constexpr std::string_view kTestUnit = "Prefabs/Test/营地测试兵";

// The constructor does the registering, so this object at namespace scope makes the template known
// before a test body runs. kTestUnit is constexpr and can therefore be used this early.
const TemplateRegistration kUnitTemplate{std::string{kTestUnit}, [](GameObject& root) {
                                             root.add<RecordingLook>();
                                             root.add<BoxCollider>();
                                             root.add<testing::PlainUnit>();
                                         }};

// A soldier count above zero makes the model a squad. With the default of 0, isGroup stays false
// and the model serves as a hero or a single enemy.
std::shared_ptr<HeroModel> model(std::string name, int soldiers = 0)
{
    auto unit = std::make_shared<HeroModel>();
    unit->HeroName = std::move(name);
    unit->PrefabPath = std::string{kTestUnit};
    unit->isGroup = soldiers > 0;
    unit->GroupSoldierCount = soldiers;
    return unit;
}

class SpawnTest : public testing::UnitFixture {
protected:
    // The registry belongs to the fixture base, which is constructed before this member, so the
    // initialiser may use it.
    SideSpawner spawner{registry, nullptr};
};

TEST_F(SpawnTest, SquadsGetAtMostSixSoldiersNamedAfterTheirSquad)
{
    ModelList squads{model("FM脚男", 4), model("FM豪猪", 8)};
    ModelList heroes;
    stage points;
    const PlayerSide side = spawner.LoadP1(squads, heroes, &points);
    ASSERT_EQ(side.squads.size(), 2u);
    // Squad numbers count from 1 while the list index counts from 0. The root has a tag of its
    // own, so code that looks for P1 units does not pick it up.
    EXPECT_EQ(side.squads[0]->name(), "兵团_1");
    EXPECT_EQ(side.squads[0]->tag(), "P1_Group");
    EXPECT_EQ(side.squads[0]->childCount(), 4);
    // Eight soldiers were asked for and the cap cuts them down, while the squad of four above
    // keeps its size.
    EXPECT_EQ(side.squads[1]->childCount(), kMaxSoldiers);
    for (const auto& soldier : side.squads[1]->children()) {
        // Soldiers carry the number of their squad, not one of their own, so the members of the
        // second squad share one name.
        EXPECT_EQ(soldier->name(), "组员_2");
        EXPECT_EQ(soldier->tag(), "P1");
    }
    // 4 + 6 = 10: the soldiers count as live units and the two squad roots do not.
    EXPECT_EQ(registry.getP1LiveList().size(), 10u);
    // Index 1 is the second squad. The expected place is computed with deployPoint, so the test
    // holds whatever coordinates the list has.
    const glm::vec3 expected = deployPoint(points.p1FootmanPointList, 1);
    EXPECT_EQ(squads[1]->pos, expected);
}

TEST_F(SpawnTest, ASquadRootCarriesABlankSpriteBehindItsSoldiers)
{
    ModelList squads{model("FM脚男", 4)};
    ModelList heroes;
    stage points;
    const PlayerSide side = spawner.LoadP1(squads, heroes, &points);
    ASSERT_EQ(side.squads.size(), 1u);
    const auto* sprite = side.squads[0]->get<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->picture(), "UI/empty_sprite");
    // Alpha 0 keeps the root's sprite invisible, and order -1 sorts it behind renderers left at
    // order 0.
    EXPECT_EQ(sprite->color.a, 0);
    EXPECT_EQ(sprite->sortingOrder, -1);
}

TEST_F(SpawnTest, HeroesAndEnemiesTakeTheirModelsTalentAndSoldiersNone)
{
    const auto talent = std::make_shared<const HeroTalent>(HeroTalent::Create(TalentName::死中求生, 0));
    const auto aura = std::make_shared<const HeroTalent>(HeroTalent::Create(TalentName::吸血光环, 1));
    ModelList squads{model("FM脚男", 4)};
    // The squad model gets the same talent as the hero on purpose: the hero must keep it and the
    // soldier must still come out with 无.
    squads[0]->heroTalent = talent;
    ModelList heroes{model("Hero_固定0")};
    heroes[0]->heroTalent = talent;
    stage points;
    const PlayerSide side = spawner.LoadP1(squads, heroes, &points);
    EXPECT_EQ(side.heroes[0]->get<HeroBase>()->heroTalent.talentName, TalentName::死中求生);
    EXPECT_EQ(side.squads[0]->child(0).get<HeroBase>()->heroTalent.talentName, TalentName::无);

    const auto boss = model("Hero_009");
    boss->heroTalent = aura;
    const Ref<GameObject> enemy = spawner.AddMonsterToSence({.MonsterName = "Hero_009"}, *boss, false);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->get<HeroBase>()->heroTalent.talentName, TalentName::吸血光环);
    // The lookup returns a pointer that can be null, so it is checked before the map is searched.
    // The search goes by talent name and allows other entries beside it.
    const TalentMap* side2 = registry.GetTeamTalent("P2");
    ASSERT_NE(side2, nullptr);
    EXPECT_TRUE(std::ranges::any_of(*side2, [](const auto& entry) { return entry.first == TalentName::吸血光环; }))
        << "a side talent is registered for its side";
}

TEST_F(SpawnTest, HeroesPastTheFifthStandOnALaterLapAndUnrecordedHeroesFightAtLevelOne)
{
    ModelList squads;
    ModelList heroes;
    for (int i = 0; i < 6; ++i)
        heroes.push_back(model("Hero_固定" + std::to_string(i)));
    stage points;
    // With exactly five places, the sixth hero is the first that has to reuse one.
    points.p1PointList = stage::initP1footmanPoint();
    const PlayerSide side = spawner.LoadP1(squads, heroes, &points);
    ASSERT_EQ(side.heroes.size(), 6u);
    EXPECT_EQ(side.heroes[5]->name(), "英雄6");
    // Index 5 falls on place 5 % 5 = 0 again, but on lap 5 / 5 = 1, which shifts it left by
    // kLapShift. Without the lap shift both heroes would stand on the same spot.
    EXPECT_NE(heroes[5]->pos, heroes[0]->pos);
    EXPECT_EQ(side.heroes[0]->get<HeroBase>()->HeroLv, 1);
    EXPECT_FLOAT_EQ(side.heroes[0]->transform().localScale().x, kHeroScale);
}

TEST_F(SpawnTest, ABossEnemyIsLargerAndALateOneWithNoPlayerLeftEntersMidfield)
{
    const auto boss = model("Hero_009");
    const Ref<GameObject> enemy = spawner.AddMonsterToSence({.MonsterName = "Hero_009", .isBoss = true}, *boss, false);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->tag(), "P2");
    // The boss factor multiplies the hero scale instead of replacing it. The tolerance covers
    // rounding in the float product.
    EXPECT_NEAR(enemy->transform().localScale().x, kBossScale * kHeroScale, 1e-5f);
    EXPECT_TRUE(lookOf(*enemy->get<HeroBase>()).flipX());

    // The last argument marks a late entry. No P1 unit has been spawned in this test, so there is
    // no centre to enter ahead of and the position given in the data is used as it stands.
    const Ref<GameObject> late =
        spawner.AddMonsterToSence({.MonsterName = "FM脚男", .pos = {1, 2, 0}}, *model("FM脚男"), true);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->transform().position(), (glm::vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(late->transform().localScale().x, 1);
}

TEST_F(SpawnTest, ALateEnemyEntersAheadOfThePlayersCentre)
{
    // The centre is the mean of the two units: x = (-6 - 4) / 2 = -5 and y = (-2 - 4) / 2 = -3.
    // The late enemy is placed relative to that point.
    spawn("P1", {-6, -2, 0});
    spawn("P1", {-4, -4, 0});
    const Ref<GameObject> late = spawner.AddMonsterToSence({.MonsterName = "Hero_009"}, *model("Hero_009"), true);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->transform().position(), (glm::vec3{-5 + kLateEnemyAhead, -3 + kLateEnemyInward, 0}));
}

TEST(SquadFormation, SixPlacesAboutTheLeaderOrTheFallback)
{
    const auto places = squadFormation({0, 0, 0});
    ASSERT_EQ(places.size(), 6u);
    EXPECT_EQ(places[0], (glm::vec3{-2, 0, 0}));
    EXPECT_EQ(places[5], (glm::vec3{-3, -1, 0}));
    // Place 3 lies at an offset of (-1, +1) from the leader, so (1, 1) becomes (0, 2), and the
    // leader's z of 2 is carried over unchanged.
    EXPECT_EQ(squadFormation({1, 1, 2})[3], (glm::vec3{0, 2, 2}));
}

} // namespace
} // namespace zorvak
