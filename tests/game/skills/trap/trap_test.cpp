// Mines, their arcs, traps and puddles: when a fuse burns and how long, what an arc of no length does, who a trap
// catches and who a puddle catches.

#include "../area/skill_fight_fixture.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/trap/bezier_flight.h"
#include "game/skills/trap/ground_traps.h"
#include "game/skills/trap/land_mines.h"

#include <cmath>

namespace zorvak::testing {
namespace {

// Adds two shortcuts to the area fixture: one gives a unit a skill that is ready to cast, the
// other lays a mine directly, without any skill, so that a test can choose its place and picture.
class TrapTest : public AreaFightFixture {
protected:
    // Skill has to be the class that the prefab at the path really yields: the cast checks this at
    // run time, and the reference handed back depends on it.
    template <class Skill>
    Skill& give(PlainUnit& holder, const char* path, int level)
    {
        auto* skill = dynamic_cast<Skill*>(holder.AddPrefabsSkill(path, level, false));
        EXPECT_NE(skill, nullptr);
        skill->cdCur = 0;
        return *skill;
    }

    /// A mine of the holder at the point, with or without a picture the fuse can tint.
    template <class Mine>
    Mine& mineAt(PlainUnit& holder, glm::vec3 at, bool tintable)
    {
        GameObject& object = world().createObject("mine");
        object.transform().setPosition(at);
        // The picture goes on before the mine and its Setup, so it is already there when the mine
        // needs something to tint.
        if (tintable)
            object.add<SpriteRenderer>();
        auto& mine = object.add<Mine>();
        mine.Setup({.teamManager = &registry, .holder = holder.obj, .damage = 100, .knockSpeed = 2});
        return mine;
    }
};

// The limit is a distance of 3 and the comparison is strict: an enemy at 2.9 blocks the mine, one
// at exactly 3 does not.
TEST_F(TrapTest, NoMineWhileAnEnemyIsCloseAndTheCooldownIsSpentAllTheSame)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {2.9f, 0, 0});
    auto& mine = give<Skill_DiLei>(holder, "Prefabs/Skill/Skill_DiLei", 1);
    registry.isCanFight = false;
    EXPECT_FALSE(mine.useSkill(holder.obj, target.obj));
    EXPECT_EQ(clonesNamed("地雷"), 0);
    // The refused cast still leaves a full cooldown behind, which is why the test clears it by
    // hand before trying again.
    EXPECT_FLOAT_EQ(mine.cdCur, mine.cdMax);
    mine.cdCur = 0;
    target.setPosition({3, 0, 0});
    EXPECT_TRUE(mine.useSkill(holder.obj, target.obj));
    EXPECT_EQ(clonesNamed("地雷"), 1);
}

TEST_F(TrapTest, FuseLengthDependsOnTheMineAndOnItsPicture)
{
    struct Case {
        bool thrown;
        bool tintable;
        int framesBeforeBlast;
    };
    // A picture adds 60 frames and being thrown adds another 60, so a thrown mine with a picture
    // takes 60 + 60 = 120 and a laid one without a picture takes none.
    const Case cases[] = {{false, true, 60}, {false, false, 0}, {true, true, 120}, {true, false, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "thrown " << c.thrown << " tintable " << c.tintable);
        freshField();
        PlainUnit& holder = unit("P1", {-8, 0, 0});
        // At 1.5 the walker is close enough to set the mine off in the first step.
        PlainUnit& walker = unit("P2", {1.5f, 0, 0});
        registry.isCanFight = false;
        if (c.thrown)
            mineAt<SO_ShouPaoDiLei>(holder, {0, 0, 0}, c.tintable);
        else
            mineAt<SO_DiLei>(holder, {0, 0, 0}, c.tintable);
        world().step();
        if (c.framesBeforeBlast == 0) {
            EXPECT_EQ(walker.TotalBeRealDamage, 100) << "no picture to tint: it goes off at once";
            continue;
        }
        // The walker leaves once the fuse burns and comes back just before it ends. This shows
        // that leaving does not put the fuse out and that victims are picked at the blast.
        walker.setPosition({6, 0, 0});
        // For a fuse of 60 frames, the first step and these 58 make 59 without damage; the 4 steps
        // further down reach 63, past the end whichever way the last frame is rounded.
        steps(c.framesBeforeBlast - 2);
        EXPECT_EQ(walker.TotalBeRealDamage, 0);
        walker.setPosition({1, 0, 0});
        steps(4);
        EXPECT_EQ(walker.TotalBeRealDamage, 100) << "the blast hits whoever is near when it goes off";
        EXPECT_EQ(world().findAll<ArmedMine>().size(), 0u);
    }
}

TEST_F(TrapTest, ArcLandsOnItsPointOnTimeAndAZeroArcLandsAtOnce)
{
    GameObject& start = world().createObject("thrower");
    GameObject& flyer = world().createObject("flyer");
    BezierFlight flight;
    int landings = 0;
    flight.Launch(flyer, Ref<GameObject>(start), {3, 0, 0}, 45, 1, 7);
    EXPECT_GT(flight.totalDuration, 0.4f);
    // Turns seconds into frames of a sixtieth and adds one spare for rounding: 0.5 s would give 30
    // + 1 = 31. A landing before the spare frame must not be reported again, hence the single
    // landing expected below.
    const int frames = static_cast<int>(std::ceil(flight.totalDuration * 60)) + 1;
    bool rose = false;
    for (int i = 0; i < frames; ++i) {
        world().step();
        flight.step(flyer, [&] { ++landings; });
        // Both ends of the flight lie at height 0, so a height above 0.5 can only come from the
        // curve.
        rose = rose || flyer.transform().position().y > 0.5f;
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(landings, 1);
    EXPECT_FLOAT_EQ(flyer.transform().position().x, 3);

    // Start and goal are the same point, so the arc has next to no duration. Dividing by that
    // could give a position that is not finite, which the check below rules out. The landing
    // counter runs on from 1, so 2 means exactly one more.
    BezierFlight still;
    still.Launch(flyer, Ref<GameObject>(flyer), flyer.transform().position(), 45, 1, 7);
    EXPECT_LT(still.totalDuration, 1e-5f);
    still.step(flyer, [&] { ++landings; });
    const glm::vec3 at = flyer.transform().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_EQ(landings, 2);
}

// The reach is 0.5 without its rim: 0.49 is caught, exactly 0.5 is not. The flyer was created
// first and stands in the centre, so it would be the first choice if flyers counted. The second
// walker is nearer at 0.3 but was created later, so creation order decides, not distance.
TEST_F(TrapTest, TrapCatchesTheFirstWalkerStrictlyInsideAndNeverAFlyer)
{
    PlainUnit& holder = unit("P1", {-8, 0, 0});
    PlainUnit& flyer = unit("P2", {0, 0, 0});
    PlainUnit& first = unit("P2", {0.49f, 0, 0});
    PlainUnit& second = unit("P2", {0, 0.3f, 0});
    PlainUnit& rim = unit("P2", {-0.5f, 0, 0});
    flyer.heroMoveType = HeroMoveType::飞行;
    registry.isCanFight = false;
    GameObject& trap = world().createObject("trap");
    trap.add<SO_XianJin>().Setup({.teamManager = &registry, .holder = holder.obj, .damage = 120});
    // The plain reference must not be used once the trap is destroyed; this handle can still be
    // asked and then turns false.
    const Ref<GameObject> laid(trap);
    world().step();
    EXPECT_EQ(flyer.TotalBeRealDamage, 0);
    EXPECT_EQ(first.TotalBeRealDamage, 120);
    EXPECT_EQ(second.TotalBeRealDamage, 0) << "one unit per trap";
    EXPECT_EQ(rim.TotalBeRealDamage, 0);
    EXPECT_FALSE(laid) << "a sprung trap is gone";
}

TEST_F(TrapTest, TrapDamageGrowsWithTheTrapHerosEvolutions)
{
    struct Case {
        bool first;
        bool second;
        int damage;
    };
    // The numbers fit a base of 360 with shares of 20 and 10 percent that are added, not
    // multiplied: 360 × 1.3 = 468, 360 × 1.2 = 432 and 360 × 1.1 = 396.
    for (const Case& c : {Case{true, true, 468}, Case{true, false, 432}, Case{false, true, 396}}) {
        freshField();
        PlainUnit& holder = unit("P1", {0, 0, 0});
        // Name and evolutions are set before the skill is added, because the damage is read
        // straight afterwards with no step in between.
        holder.HeroName = "羽毛印第安";
        holder.HasEvolution1 = c.first;
        holder.HasEvolution2 = c.second;
        auto& traps = give<Skill_XianJin>(holder, "Prefabs/Skill/Skill_XianJin", 3);
        EXPECT_EQ(traps.陷阱伤害, c.damage);
    }
}

TEST_F(TrapTest, TrapsAvoidTreesAndAreLaidOnce)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& enemy = unit("P2", {6, 0, 0});
    GameObject& tree = world().createObject("tree");
    tree.setTag("Tree");
    tree.transform().setPosition({3, 0, 0});
    // The box covers x from 2 to 4 and y from -1 to 1, right between the holder and the enemy.
    auto& box = tree.add<BoxCollider>(glm::vec2(2, 2), glm::vec2(0, 0), layers::kObstacle);
    auto& traps = give<Skill_XianJin>(holder, "Prefabs/Skill/Skill_XianJin", 3);
    registry.isCanFight = false;
    EXPECT_TRUE(traps.useSkill(holder.obj, enemy.obj));
    EXPECT_FALSE(traps.useSkill(holder.obj, enemy.obj)) << "one cast a fight";
    int laid = 0;
    for (SO_XianJin* trap : world().findAll<SO_XianJin>()) {
        const glm::vec3 at = trap->object().transform().position();
        EXPECT_FALSE(Skill_XianJin::CheckCollision({at.x, at.y}, Skill_XianJin::kTrapSize, &box));
        ++laid;
    }
    // Only bounds are checked: at least one trap, so that the loop above has tested something, and
    // no more than 12.
    EXPECT_GT(laid, 0);
    EXPECT_LE(laid, 12);
}

TEST_F(TrapTest, PuddleCatchesEveryoneInsideAtOnceAndThreeStandInARow)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {0, 0, 0});
    auto& puddles = give<Skill_ChanRaoShuiWa>(holder, "Prefabs/Skill/Skill_缠绕水洼", 3);
    registry.isCanFight = false;
    // Both units move to the same point, so the direction from caster to target has no length and
    // the puddles have nothing to line up along.
    holder.setPosition({-20, 0, 0});
    target.setPosition({-20, 0, 0});
    ASSERT_TRUE(puddles.useSkill(holder.obj, target.obj)) << "range is tested before the move";
    for (SO_ChanRaoShuiWa* puddle : world().findAll<SO_ChanRaoShuiWa>())
        EXPECT_EQ(puddle->object().transform().position(), glm::vec3(-20, 0, 0)) << "no direction, one place";
    holder.setPosition({0, 0, 0});
    PlainUnit& a = unit("P2", {3, 0, 0});
    PlainUnit& b = unit("P2", {3.2f, 0, 0});
    world().step();
    EXPECT_EQ(a.TotalBeRealDamage, 0);
    puddles.cdCur = 0;
    // The first puddles must be gone before the second cast, or the search below would find more
    // than three.
    for (SO_ChanRaoShuiWa* puddle : world().findAll<SO_ChanRaoShuiWa>())
        puddle->End();
    world().step();
    target.setPosition({6, 0, 0});
    ASSERT_TRUE(puddles.useSkill(holder.obj, target.obj));
    std::vector<glm::vec3> centres;
    for (SO_ChanRaoShuiWa* puddle : world().findAll<SO_ChanRaoShuiWa>())
        centres.push_back(puddle->object().transform().position());
    ASSERT_EQ(centres.size(), 3u);
    // The first puddle found is the middle of the row. The target lies along x, so the row runs
    // across it in y, with the other two 2 away from the middle.
    const glm::vec3 middle = centres[0];
    a.setPosition(middle + glm::vec3(0.1f, 0, 0));
    b.setPosition(middle + glm::vec3(-0.1f, 0, 0));
    world().step();
    EXPECT_EQ(a.TotalBeRealDamage, 500);
    EXPECT_EQ(b.TotalBeRealDamage, 500) << "everyone inside in the same frame is caught";
    EXPECT_NEAR(std::abs(centres[1].y - middle.y), 2, 1e-4);
    EXPECT_NEAR(std::abs(centres[2].y - middle.y), 2, 1e-4);
}

} // namespace
} // namespace zorvak::testing
