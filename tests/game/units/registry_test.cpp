/*
 * Checks the registry that holds both sides of a fight: how entries are stored and moved, which
 * talents a team keeps, and what the queries answer. A unit enters by its tag when spawned, and
 * the order of entry shapes the unsorted lists. The queries find the opposing side from the object
 * or tag they are given and then filter by life, invincibility or distance. Lists of several units
 * are compared by name, so that a failure can be read.
 */
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class RegistryTest : public UnitFixture {
protected:
    // Reads through each pointer, so the list must hold no null.
    std::vector<std::string> namesOf(const std::vector<GameObject*>& objects)
    {
        std::vector<std::string> names;
        for (GameObject* object : objects)
            names.push_back(object->name());
        return names;
    }
};

TEST_F(RegistryTest, NewEntryTakesTheMostRecentlyFreedPlace)
{
    PlainUnit& a = spawn("P2", {1, 0, 0});
    PlainUnit& b = spawn("P2", {2, 0, 0});
    PlainUnit& c = spawn("P2", {3, 0, 0});
    PlainUnit& d = spawn("P2", {4, 0, 0});
    // The places are a, b, c, d. Freeing a and then c makes c's place the latest, so e goes there,
    // f takes a's place and g, with no gap left, goes to the end: f, b, e, d, g.
    registry.teamP2HeroMap.remove(a.object());
    registry.teamP2HeroMap.remove(c.object());
    PlainUnit& e = spawn("P2", {5, 0, 0});
    PlainUnit& f = spawn("P2", {6, 0, 0});
    PlainUnit& g = spawn("P2", {7, 0, 0});
    PlainUnit& me = spawn("P1", {0, 0, 0});
    EXPECT_EQ(namesOf(registry.getLiveOppoList(me.object())),
              (std::vector<std::string>{f.object().name(), b.object().name(), e.object().name(), d.object().name(),
                                        g.object().name()}));
}

TEST_F(RegistryTest, DestroyedObjectsReadAsAbsentAfterTheFrame)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    PlainUnit& gone = spawn("P2", {1, 0, 0});
    spawn("P2", {2, 0, 0});
    gone.object().destroy();
    EXPECT_EQ(registry.getLiveOppoList(me.object()).size(), 2u) << "until the end of the frame";
    // Destruction is completed at the end of the frame. After that the entry is gone from the size
    // as well, without a call to remove.
    world().step();
    EXPECT_EQ(registry.getLiveOppoList(me.object()).size(), 1u);
    EXPECT_EQ(registry.teamP2HeroMap.size(), 1u);
}

TEST_F(RegistryTest, SwitchingSidesKeepsOneEntryAndTheRegisteredUnit)
{
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    // Entering the side it is already on must not add a second entry.
    registry.SwitchTeam(unit.object());
    EXPECT_EQ(registry.teamP1HeroMap.size(), 1u);
    unit.object().setTag("P2");
    registry.SwitchTeam(unit.object());
    EXPECT_EQ(registry.teamP1HeroMap.size(), 0u);
    EXPECT_EQ(registry.teamP2HeroMap.find(unit.object()), &unit);
    registry.SwitchTeam(unit.object(), "P1");
    EXPECT_EQ(registry.teamP1HeroMap.find(unit.object()), &unit);
    EXPECT_EQ(unit.object().tag(), "P2") << "the two-argument form does not retag";
    GameObject& handle = world().createObject("handle");
    // This tag names neither side, so there is no opposing team to return and the list is empty.
    handle.setTag("P1_Group");
    registry.SwitchTeam(handle);
    EXPECT_TRUE(registry.getLiveOppoList(handle).empty());
    EXPECT_EQ(registry.GetOpponentTeam(handle), nullptr);
}

TEST_F(RegistryTest, FirstTalentOfANameStays)
{
    registry.AddHeroTalent("P1", HeroTalent::Create(TalentName::耐久光环, 1));
    // A name already held is not replaced, so the value 7 must leave no trace and the entry keeps
    // its 1.
    registry.AddHeroTalent("P1", HeroTalent::Create(TalentName::耐久光环, 7));
    registry.AddHeroTalent("P1", HeroTalent::Create(TalentName::吸血光环, 1));
    // No such team exists: the talent is dropped, and asking for that team gives null. P2 does
    // exist and gives an empty list.
    registry.AddHeroTalent("左", HeroTalent::Create(TalentName::吸血光环, 1));
    const TalentMap* talents = registry.GetTeamTalent("P1");
    ASSERT_NE(talents, nullptr);
    ASSERT_EQ(talents->size(), 2u);
    EXPECT_EQ((*talents)[0].second.talentScope, 1);
    EXPECT_EQ(registry.GetTeamTalent("左"), nullptr);
    EXPECT_TRUE(registry.GetTeamTalent("P2")->empty());
}

TEST_F(RegistryTest, VerdictCountsOnlyTheLiving)
{
    EXPECT_TRUE(registry.isTeamP1AllDie()) << "an empty side is wiped";
    PlainUnit& guard = spawn("P2", {0, 0, 0});
    // An invincible unit is alive and keeps its side in the fight, but it is left out of the lists
    // of units that can be fired at.
    guard.is无敌 = true;
    PlainUnit& me = spawn("P1", {1, 0, 0});
    EXPECT_FALSE(registry.isTeamP2AllDie()) << "an invincible survivor holds";
    EXPECT_EQ(registry.getLiveOppoList(me.object()).size(), 1u);
    EXPECT_TRUE(registry.getCanFireOppoList(me.object()).empty());
    EXPECT_TRUE(registry.getOppoListOrderHp(me.object()).empty());
    guard.isLive = false;
    EXPECT_TRUE(registry.isTeamP2AllDie());
    EXPECT_EQ(registry.GetLowestHPObj(nullptr), nullptr);
    // With no living opponent there is no centroid, and the answer is the unit's own position.
    EXPECT_EQ(registry.Get敌我中心点(me.object()), me.position());
}

TEST_F(RegistryTest, RangeIsStrictAndIgnoresHeight)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    // Exactly at the range of 3, which is outside. A range of 3.01 takes it in.
    PlainUnit& edge = spawn("P2", {3, 0, 0});
    // One unit away on the plane, and the height of 100 does not push it out.
    PlainUnit& high = spawn("P2", {0, 1, 100});
    EXPECT_EQ(namesOf(registry.getOppoListByRang(me.object(), 3)), (std::vector<std::string>{high.object().name()}));
    EXPECT_EQ(registry.getOppoListByRang("P1", me.object(), 3.01f).size(), 2u);
    EXPECT_TRUE(registry.getOppoListByRang(me.object(), 0).empty());
    EXPECT_TRUE(registry.getOppoListByRang("P3", me.object(), 10).empty());
    (void)edge;
}

TEST_F(RegistryTest, OrderedQueriesByDistanceAndHitPoints)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    PlainUnit& far = spawn("P2", {5, 0, 0});
    PlainUnit& near = spawn("P2", {1, 0, 0});
    PlainUnit& middle = spawn("P2", {0, 3, 0});
    // Distance and hit points run in opposite directions, so a query that sorted by the wrong one
    // would show.
    far.Hp = 100;
    near.Hp = 300;
    middle.Hp = 200;
    const std::string f = far.object().name();
    const std::string n = near.object().name();
    const std::string m = middle.object().name();
    EXPECT_EQ(namesOf(registry.getOppoListOrderNear(me.object())), (std::vector<std::string>{n, m, f}));
    EXPECT_EQ(namesOf(registry.getOppoListOrderNear(me.object(), SortOrder::Descending)),
              (std::vector<std::string>{f, m, n}));
    // A value outside the named orders sorts as descending.
    EXPECT_EQ(namesOf(registry.getOppoListOrderNear(me.object(), static_cast<SortOrder>(5))),
              (std::vector<std::string>{f, m, n}));
    EXPECT_EQ(namesOf(registry.getOppoListOrderHp(me.object())), (std::vector<std::string>{f, m, n}));
    // The range of 4 drops the unit at 5, and the other two come with the higher hit points first.
    EXPECT_EQ(namesOf(registry.getOppoListOrderHp(me.object(), 4, SortOrder::Descending)),
              (std::vector<std::string>{n, m}));
    // The null entry must be skipped, and of the other two the one with 200 is lower than the one
    // with 300.
    std::vector<GameObject*> list{&near.object(), nullptr, &middle.object()};
    EXPECT_EQ(registry.GetLowestHPObj(&list), &middle.object());
}

TEST_F(RegistryTest, OwnSideIncludesItselfAndNothingForNoObject)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    spawn("P1", {1, 0, 0}).isLive = false;
    // The dead friend is left out and the asking unit is counted. A null object gives no list,
    // which differs from an empty one.
    const auto own = registry.getLiveMyTeamtList(&me.object());
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(*own, (std::vector<GameObject*>{&me.object()}));
    EXPECT_FALSE(registry.getLiveMyTeamtList(nullptr).has_value());
    EXPECT_EQ(registry.countLiveMyTeam(me.object()), 1);
}

TEST_F(RegistryTest, CentreLiesHalfwayToTheOpponentsCentroid)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    spawn("P2", {4, 0, 2});
    spawn("P2", {4, 4, 2});
    // The opponents' centroid is (4, 2, 2), and halfway from the origin to it is (2, 1, 1). Height
    // counts here, unlike in the range queries.
    EXPECT_EQ(registry.Get敌我中心点(me.object()), glm::vec3(2, 1, 1));
}

TEST_F(RegistryTest, FirstPlayerUnitOfACatalogueName)
{
    PlainUnit& first = spawn("P1", {0, 0, 0});
    PlainUnit& second = spawn("P1", {1, 0, 0});
    first.heroModel = std::make_shared<HeroModel>(HeroModel{.HeroName = "Hero_001"});
    // Both units carry the same name, so the one registered first must be found.
    second.heroModel = std::make_shared<HeroModel>(HeroModel{.HeroName = "Hero_001"});
    EXPECT_EQ(registry.GetP1HeroBase("Hero_001"), &first);
    EXPECT_EQ(registry.GetP1HeroBase("Hero_002"), nullptr);
}

} // namespace
} // namespace zorvak::testing
