// Runs, throws and sprints: each lets go of every unit it locked, however it ends; buildings stay where they are;
// the dust finds its way back to the pool; the flame run lets its holder go once; a sprint is put back.

#include "../area/skill_fight_fixture.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/frame/player_super_skills.h"
#include "game/skills/movement/back_throw.h"
#include "game/skills/movement/charge.h"
#include "game/skills/movement/dash.h"
#include "game/skills/movement/dust_trail.h"
#include "game/skills/movement/flame_run.h"
#include "game/skills/movement/kick.h"
#include "game/skills/movement/sprint.h"
#include "game/skills/movement/vanishing_strikes.h"
#include "game/units/projectile/bullet_pool.h"

namespace zorvak::testing {
namespace {

// A cast here leaves a driver object in the world that moves the units and locks them through
// flags such as isSpellChannel. Tests take the absence of that object as the end of the run and
// then look at the flags, since a unit whose flag stayed up would remain locked.
class MovementTest : public AreaFightFixture {
protected:
    void TearDown() override
    {
        // The super skill switches are global and outlive the world of a test. Without this reset,
        // the one set by the super charge test would change the charges of later tests.
        playerSuperSkills() = {};
        AreaFightFixture::TearDown();
    }

    // Zeroing the cooldown here lets a test cast straight away. A test that needs a running
    // cooldown has to set cdCur after this call, as the throw that readies the dash does.
    template <class Skill>
    Skill& give(PlainUnit& holder, const char* path, int level, bool super = false)
    {
        auto* skill = dynamic_cast<Skill*>(holder.AddPrefabsSkill(path, level, super));
        EXPECT_NE(skill, nullptr);
        skill->cdCur = 0;
        return *skill;
    }

    // Counts only active puffs at the top level of the scene. A pooled puff that is switched off
    // is left out, so zero means that none is showing, not that none exists.
    static int activePuffs()
    {
        int count = 0;
        for (const auto& object : world().scene().roots())
            count += object->name() == "野蛮冲撞_烟雾(Clone)" && object->activeSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(MovementTest, DashLetsGoOfAUnitFirstStruckInItsLastFrame)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {4, 0, 0});
    // The dash ends near 3.5, which leaves this unit about 1.55 ahead of the holder. It comes
    // within reach only on arrival, so its freeze and the dash's own clean-up fall in the same
    // frame.
    PlainUnit& last = unit("P2", {5.05f, 0, 0});
    auto& dash = give<Skill_JuLiChongCi>(holder, "Prefabs/Skill/Skill_巨力冲刺", 2);
    // The call to useSkill still succeeds with this flag down, so the cast being tested is the one
    // made by hand.
    registry.isCanFight = false;
    ASSERT_TRUE(dash.useSkill(holder.obj, target.obj));
    bool lastHeld = false;
    // The limit of 60 frames turns a dash that never ends into a failed check below instead of an
    // endless loop.
    for (int i = 0; i < 60 && world().findAll<SO_JuLiChongCi>().size() > 0; ++i) {
        world().step();
        lastHeld = lastHeld || last.isStatic;
    }
    EXPECT_TRUE(world().findAll<SO_JuLiChongCi>().empty());
    EXPECT_EQ(last.TotalBeRealDamage, 260) << "struck in the frame the dash arrives";
    EXPECT_EQ(target.TotalBeRealDamage, 260) << "its own target is struck on the way";
    EXPECT_FALSE(last.isStatic);
    EXPECT_FALSE(target.isStatic);
    EXPECT_FALSE(holder.isSpellChannel);
    EXPECT_NEAR(holder.position().x, 3.5f, 0.1f);
}

TEST_F(MovementTest, DustGoesBackToThePoolAfterTheRunHasEnded)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {4, 0, 0});
    auto& dash = give<Skill_JuLiChongCi>(holder, "Prefabs/Skill/Skill_巨力冲刺", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(dash.useSkill(holder.obj, target.obj));
    // Fifty frames are enough for the dash to end while some of its dust is still showing. The
    // puffs therefore have to find their way back without the run that made them.
    steps(50);
    ASSERT_TRUE(world().findAll<SO_JuLiChongCi>().empty());
    EXPECT_GT(activePuffs(), 0);
    steps(61);
    EXPECT_EQ(activePuffs(), 0) << "every puff is handed back";
    // An active count of zero would also fit puffs that were simply destroyed. The waiting count
    // shows that they are in the pool and can be used again.
    EXPECT_GT(BulletPool::waiting(DustTrail::kPoolKey), 0);
}

TEST_F(MovementTest, ChargeBrokenByAStunStopsAndTakesItsDust)
{
    PlainUnit& holder = unit("P1", {0, 0, 0}, false, kBrute);
    PlainUnit& near = unit("P2", {3, 0.5f, 0});
    PlainUnit& far = unit("P2", {9, 0, 0});
    auto& charge = give<Skill_YeManChongZhuang>(holder, "Prefabs/Skill/Skill_野蛮冲撞", 3);
    EXPECT_FLOAT_EQ(charge.cdMax, 10) << "every level charges with the first level's values";
    registry.isCanFight = false;
    // The cast is aimed at the near unit, but the charge heads for the one at 9. The near unit is
    // only struck in passing.
    ASSERT_TRUE(charge.useSkill(holder.obj, near.obj));
    steps(30);
    EXPECT_EQ(near.TotalBeRealDamage, 200) << "struck on the way for twice the holder's damage";
    holder.AddBuff(BuffBase::Create_Stun(far.obj, 1));
    // The charge notices the stun while stepping, so it is given two frames to stop before the
    // driver is looked for.
    steps(2);
    EXPECT_TRUE(world().findAll<SO_YeManChongZhuang>().empty());
    EXPECT_EQ(far.TotalBeRealDamage, 0);
    // The dash leaves its puffs to fade after it ends. A broken charge has to take them away at
    // once.
    EXPECT_EQ(activePuffs(), 0) << "the charge's dust goes with it";
    EXPECT_FALSE(holder.isSpellChannel);
}

TEST_F(MovementTest, ChargeSpeedsUpToSixAndStrikesThePassedAndTheFarthestApart)
{
    PlainUnit& holder = unit("P1", {0, 0, 0}, false, kBrute);
    PlainUnit& passed = unit("P2", {8, 0.5f, 0});
    PlainUnit& farthest = unit("P2", {14, 0, 0});
    auto& charge = give<Skill_YeManChongZhuang>(holder, "Prefabs/Skill/Skill_野蛮冲撞", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(charge.useSkill(holder.obj, passed.obj)) << "cast at its target, run at the farthest";
    world().step();
    // The size is asserted before front is used, because front on an empty list is undefined.
    const auto drivers = world().findAll<SO_YeManChongZhuang>();
    ASSERT_EQ(drivers.size(), 1u);
    EXPECT_FLOAT_EQ(drivers.front()->speed(), 5.2f) << "the first puff already quickens it";
    float fastest = 0;
    for (int i = 0; i < 600 && !world().findAll<SO_YeManChongZhuang>().empty(); ++i) {
        // The speed is read before the step, while the loop condition has just shown that a driver
        // exists. The step may be the one that removes it.
        fastest = std::max(fastest, world().findAll<SO_YeManChongZhuang>().front()->speed());
        world().step();
    }
    EXPECT_FLOAT_EQ(fastest, 6);
    // What tells the two kinds of hit apart: how long the stun and the push last, how fast the
    // push is, and whether the push buff carries a heroObj.
    struct Expect {
        PlainUnit* unit;
        float stun;
        float push;
        float pushSpeed;
        bool pushFromHolder;
    };
    // Push speeds are shares of the top speed of 6: 0.6 of it is 3.6 for the unit passed, 0.9 of
    // it is 5.4 for the farthest. Both hits must therefore come after the charge has reached full
    // speed.
    for (const Expect& e : {Expect{&passed, 2, 0.6f, 6 * 0.6f, false}, Expect{&farthest, 1.5f, 1, 6 * 0.9f, true}}) {
        EXPECT_EQ(e.unit->TotalBeRealDamage, 200) << "twice the holder's damage";
        std::shared_ptr<BuffBase> stun;
        std::shared_ptr<BuffBase> push;
        for (const auto& buff : e.unit->buffList) {
            if (buff->buffType == BuffType::Stun)
                stun = buff;
            if (buff->buffType == BuffType::PosControl)
                push = buff;
        }
        ASSERT_TRUE(stun && push);
        EXPECT_FLOAT_EQ(stun->srcBuffTime, e.stun);
        EXPECT_FLOAT_EQ(push->srcBuffTime, e.push);
        EXPECT_NEAR(push->controlMoveSpeed, e.pushSpeed, 0.001f);
        EXPECT_EQ(static_cast<bool>(push->heroObj), e.pushFromHolder);
    }
}

TEST_F(MovementTest, SuperChargeFromTheSecondLevelGlowsAndShrugsOffControlUntilItEnds)
{
    playerSuperSkills().has_Super_YeManChongZhuang = true;
    // The switch is on for both rounds, so level 1 shows that it has no effect by itself. The
    // charge also needs level 2.
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        // Each round needs an empty field, or units and drivers of the round before would be found
        // by findAll and by the charge.
        freshField();
        PlainUnit& holder = unit("P1", {0, 0, 0}, false, kBrute);
        PlainUnit& far = unit("P2", {9, 0, 0});
        // The tint is deliberately not white. Putting back plain white would pass the blue check
        // with 1 but fail the red one, which expects 0.7.
        constexpr Color kOwnTint{0.7f, 0.9f, 1, 1};
        lookOf(holder).setColor(kOwnTint);
        auto& charge = give<Skill_YeManChongZhuang>(holder, "Prefabs/Skill/Skill_野蛮冲撞", level);
        registry.isCanFight = false;
        ASSERT_TRUE(charge.useSkill(holder.obj, far.obj));
        world().step();
        EXPECT_EQ(holder.is控制免疫, level >= 2);
        holder.AddBuff(BuffBase::Create_Stun(far.obj, 1));
        steps(2);
        // The same stun ends the level 1 charge before it arrives, which is why the far unit takes
        // nothing. At level 2 the charge goes on and strikes for 200.
        EXPECT_EQ(world().findAll<SO_YeManChongZhuang>().empty(), level < 2);
        steps(120);
        EXPECT_EQ(far.TotalBeRealDamage, level >= 2 ? 200 : 0);
        EXPECT_FALSE(holder.is控制免疫);
        EXPECT_FLOAT_EQ(lookOf(holder).tint.b, 1) << "the gold tint is taken off";
        EXPECT_FLOAT_EQ(lookOf(holder).tint.r, kOwnTint.r) << "and the holder's own colour comes back";
    }
}

TEST_F(MovementTest, RunEndsWithoutAHitWhenItsTargetIsRemoved)
{
    PlainUnit& holder = unit("P1", {0, 0, 0}, false, kBrute);
    PlainUnit& far = unit("P2", {9, 0, 0});
    auto& charge = give<Skill_YeManChongZhuang>(holder, "Prefabs/Skill/Skill_野蛮冲撞", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(charge.useSkill(holder.obj, far.obj));
    // Even at the top speed of 6, ten frames of a sixtieth of a second cover no more than one
    // unit. The target at 9 is thus removed well before the charge could reach it.
    steps(10);
    far.object().destroy();
    steps(2);
    EXPECT_TRUE(world().findAll<SO_YeManChongZhuang>().empty());
    EXPECT_FALSE(holder.isSpellChannel);
}

TEST_F(MovementTest, RemovedPartyEndsAKickOrAThrowAndFreesTheOther)
{
    PlainUnit& kicker = unit("P1", {0, 0, 0});
    PlainUnit& ball = unit("P2", {1, 0, 0});
    auto& kick = give<Skill_ZuQiuTi>(kicker, "Prefabs/Skill/Skill_足球踢", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(kick.useSkill(kicker.obj, ball.obj));
    steps(5);
    // A kick locks the unit that is kicked. The kicker is removed next, so the lock has to be
    // released without the one who set it.
    ASSERT_TRUE(ball.isSpellChannel);
    kicker.object().destroy();
    steps(2);
    EXPECT_FALSE(ball.isSpellChannel) << "a kick whose kicker is gone lets the ball go";
    EXPECT_TRUE(world().findAll<SO_ZuQiuTi>().empty());

    // The second half takes place three units higher, away from the ball left over from the kick.
    // In a throw the thrower is locked, so here it is the thrown unit that disappears.
    PlainUnit& thrower = unit("P1", {0, 3, 0});
    PlainUnit& thrown = unit("P2", {1, 3, 0});
    auto& toss = give<Skill_BeiShuai>(thrower, "Prefabs/Skill/Skill_背摔", 1);
    ASSERT_TRUE(toss.useSkill(thrower.obj, thrown.obj));
    steps(5);
    ASSERT_TRUE(thrower.isSpellChannel);
    thrown.object().destroy();
    steps(2);
    EXPECT_FALSE(thrower.isSpellChannel) << "a throw whose unit is gone lets the thrower go";
}

TEST_F(MovementTest, SkillBeingRemovedStartsNothingInItsLastFrame)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {3, 0, 0});
    auto& shadow = give<Skill_WuYingYiJi>(holder, "Prefabs/Skill/Skill_无影一击", 1);
    registry.isCanFight = false;
    // No step runs between the removal and the cast, so the skill can still be called although it
    // is on its way out. It must refuse by itself.
    removeClones();
    EXPECT_FALSE(shadow.useSkill(holder.obj, target.obj));
    world().step();
    EXPECT_TRUE(holder.IsBeFind) << "a hiding strike started by a skill on its way out would outlive it";
}

TEST_F(MovementTest, ShadowStrikesTheCircleForASecondAndComesBackWhereItStood)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    holder.damage = 60;
    PlainUnit& target = unit("P2", {3, 0, 0});
    // At 3.9 from the target's starting point this unit is inside the circle, while the one at
    // exactly 4 on the other side is not struck. Together they pin the radius from both sides.
    PlainUnit& inside = unit("P2", {3, 3.9f, 0});
    PlainUnit& outside = unit("P2", {3, -4, 0});
    PlainUnit& walker = unit("P2", {9, 0, 0});
    // The target hunts the holder beforehand, so that the cast has an aim to clear.
    target.targetObj = holder.obj;
    auto& shadow = give<Skill_WuYingYiJi>(holder, "Prefabs/Skill/Skill_无影一击", 2);
    registry.isCanFight = false;
    ASSERT_TRUE(shadow.useSkill(holder.obj, target.obj));
    EXPECT_FLOAT_EQ(shadow.cdCur, 9);
    EXPECT_FALSE(target.targetObj) << "hunters drop a vanished target";
    steps(2);
    // The target leaves after two frames, when it has already been struck. The others are still
    // hit round the old spot, so the circle stays where it was cast and does not follow the
    // target.
    target.setPosition({20, 0, 0});
    steps(28);
    EXPECT_EQ(holder.BeAttack(target.obj, 500, DemageType::物理, DemageShow朝向::反向攻击者, false), 0)
        << "a hidden holder takes no damage";
    // Frame 30 of the strike: the walker starts outside at 9 and is moved to within one unit of
    // the centre. Its damage shows that the circle is searched again while the strike lasts.
    walker.setPosition({4, 0, 0});
    steps(20);
    // After 50 frames the holder is still hidden, and after 65 it must be back. The return thus
    // falls between the two checks.
    EXPECT_FALSE(holder.object().activeSelf());
    steps(15);
    EXPECT_EQ(target.TotalBeRealDamage, 180) << "struck once, then gone from the circle";
    EXPECT_EQ(inside.TotalBeRealDamage, 180) << "once each, damage 60 + 120";
    EXPECT_EQ(outside.TotalBeRealDamage, 0);
    EXPECT_EQ(walker.TotalBeRealDamage, 180) << "who walks in during the second is struck too";
    EXPECT_TRUE(holder.object().activeSelf());
    EXPECT_TRUE(holder.IsBeFind);
    EXPECT_EQ(holder.position(), glm::vec3(0, 0, 0));
}

TEST_F(MovementTest, ShadowStrikeRollsLikeTheBoulderWhenItsRollIsCalled)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {8, 0, 0});
    PlainUnit& onTheWay = unit("P2", {2, 0, 0});
    auto& shadow = give<Skill_WuYingYiJi>(holder, "Prefabs/Skill/Skill_无影一击", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(shadow.useSkill(holder.obj, target.obj));
    const auto strikes = world().findAll<SO_WuYingYiJi>();
    ASSERT_EQ(strikes.size(), 1u);
    world().step(); // a frame's time for the roll to move by
    // The roll is driven by calling Fire directly, with no world step in between. Each call moves
    // it by the time of the one frame stepped above, and the limit of 600 calls ends the loop if
    // the holder never reappears.
    for (int frame = 0; frame < 600 && !holder.object().activeSelf(); ++frame)
        strikes[0]->Fire();
    EXPECT_TRUE(holder.object().activeSelf()) << "the roll ends and shows its holder";
    EXPECT_EQ(onTheWay.TotalBeRealDamage, 30) << "struck once on the way, with the strike's bonus";
    EXPECT_NEAR(holder.position().x, 8 + BoulderRoll::kBeyond, 0.1f) << "where the roll ended, beyond the target";
}

TEST_F(MovementTest, BoulderTurnsByItsHeadingOnlyWhenNotRollingRight)
{
    struct Case {
        float targetX;
        float turnPerFrame;
    };
    // The heading is an angle in radians, 0 to the right and pi to the left. The turn per frame
    // grows with it, so a rock rolling right does not turn, while one rolling left turns 15.70796
    // degrees, five times pi.
    for (const Case& c : {Case{4, 0}, Case{-4, 15.70796f}}) {
        freshField();
        PlainUnit& holder = unit("P1", {0, 0, 0});
        PlainUnit& target = unit("P2", {c.targetX, 0, 0});
        auto& boulder = give<Skill_GunShi>(holder, "Prefabs/Skill/Skill_滚石", 1);
        registry.isCanFight = false;
        ASSERT_TRUE(boulder.useSkill(holder.obj, target.obj));
        steps(61);
        const auto rocks = world().findAll<SO_GunShi>();
        ASSERT_EQ(rocks.size(), 1u);
        const float before = rocks[0]->object().transform().rotation();
        world().step();
        // The remainder brings the difference into the range from -180 to 180. A rotation going
        // from 350 to 5.7 then counts as a turn of 15.7 and not of -344.3.
        const float turn = std::remainder(rocks[0]->object().transform().rotation() - before, 360.0f);
        EXPECT_NEAR(turn, c.turnPerFrame, 0.01f) << c.targetX;
        steps(120);
        EXPECT_EQ(target.TotalBeRealDamage, 180) << c.targetX;
        // The factor 5.5 / 4 keeps the sign of the target's side: 4 gives 5.5 and -4 gives -5.5.
        EXPECT_NEAR(holder.position().x, c.targetX * 5.5f / 4, 0.1f) << "up 1.5 beyond the target";
    }
}

TEST_F(MovementTest, BuildingsTakeTheKickAndTheThrowButStayPut)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& castle = unit("P2", {1.5f, 0, 0});
    // Changed after the unit is placed and before either cast, so that both skills see a building.
    castle.heroType = HeroType::建筑;
    auto& kick = give<Skill_ZuQiuTi>(holder, "Prefabs/Skill/Skill_足球踢", 1);
    auto& toss = give<Skill_BeiShuai>(holder, "Prefabs/Skill/Skill_背摔", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(kick.useSkill(holder.obj, castle.obj));
    ASSERT_TRUE(toss.useSkill(holder.obj, castle.obj));
    steps(90);
    // This is the total of both casts and equals what a kicked unit takes from the kick alone in
    // the next test.
    EXPECT_EQ(castle.TotalBeRealDamage, 120);
    EXPECT_EQ(castle.position(), glm::vec3(1.5f, 0, 0));
    EXPECT_FALSE(holder.isSpellChannel);
}

TEST_F(MovementTest, KickedUnitFliesIntoOthersAndIsLetGo)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& ball = unit("P2", {1, 0, 0});
    // Stands 0.2 beside the line of flight, so the ball has to strike what it brushes past and not
    // only what lies exactly on its path.
    PlainUnit& behind = unit("P2", {3, 0.2f, 0});
    auto& kick = give<Skill_ZuQiuTi>(holder, "Prefabs/Skill/Skill_足球踢", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(kick.useSkill(holder.obj, ball.obj));
    steps(70);
    EXPECT_EQ(ball.TotalBeRealDamage, 120);
    EXPECT_EQ(behind.TotalBeRealDamage, 120);
    // The ball starts at 1 and flies 5, which puts it at 6. Seventy frames cover that second with
    // some to spare.
    EXPECT_NEAR(ball.position().x, 6, 0.2f) << "five units in a second";
    EXPECT_FALSE(ball.isSpellChannel);
}

TEST_F(MovementTest, SecondThrowOfAUnitInTheAirLetsTheFirstThrowerGo)
{
    PlainUnit& first = unit("P1", {0, 0, 0});
    PlainUnit& second = unit("P1", {1, 1, 0});
    PlainUnit& thrown = unit("P2", {1, 0, 0});
    auto& a = give<Skill_BeiShuai>(first, "Prefabs/Skill/Skill_背摔", 1);
    auto& b = give<Skill_BeiShuai>(second, "Prefabs/Skill/Skill_背摔", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(a.useSkill(first.obj, thrown.obj));
    steps(5);
    EXPECT_TRUE(first.isSpellChannel);
    ASSERT_TRUE(b.useSkill(second.obj, thrown.obj));
    // Checked before any step, so the second cast itself has to end the first throw. Waiting for
    // the next frame would be too late.
    EXPECT_FALSE(first.isSpellChannel) << "the first throw ends when the unit is thrown again";
    steps(60);
    EXPECT_FALSE(second.isSpellChannel);
    // Either sign will do: the stun may still be running or may already have been added to the
    // total.
    EXPECT_TRUE(thrown.TotalBeStunTime > 0 || thrown.IsStun());
}

TEST_F(MovementTest, ThrowLandsBehindTheThrowerAndReadiesTheDash)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& thrown = unit("P2", {1, 0, 0});
    auto& dash = give<Skill_JuLiChongCi>(holder, "Prefabs/Skill/Skill_巨力冲刺", 1);
    auto& toss = give<Skill_BeiShuai>(holder, "Prefabs/Skill/Skill_背摔", 1);
    // Set after give, which has just zeroed it. Otherwise the check that the throw clears the
    // cooldown would prove nothing.
    dash.cdCur = 5;
    registry.isCanFight = false;
    ASSERT_TRUE(toss.useSkill(holder.obj, thrown.obj));
    EXPECT_EQ(dash.cdCur, 0);
    steps(23);
    // The unit goes over the thrower, from 1 in front to 0.7 behind, and the lock must be off
    // within these 23 frames.
    EXPECT_NEAR(thrown.position().x, -0.7f, 0.01f);
    EXPECT_NEAR(thrown.position().y, 0, 0.01f);
    EXPECT_FALSE(holder.isSpellChannel);
}

TEST_F(MovementTest, FlameRunLetsItsHolderGoOnceWhenNobodyIsLeft)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& enemy = unit("P2", {2, 0, 0});
    auto& run = give<Skill_RanShaoLuJing>(holder, "Prefabs/Skill/Skill_RanShaoLuJing", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(run.useSkill(holder.obj, enemy.obj));
    steps(61);
    // Sixty-one frames hold two half-second ticks of 20, hence at least 40. The remainder check
    // rules out partial ticks.
    EXPECT_EQ(enemy.TotalBeRealDamage % 20, 0);
    EXPECT_GE(enemy.TotalBeRealDamage, 40) << "twenty every half second";
    // The only enemy can no longer be chosen, which leaves the run without anyone to follow while
    // its own time has not yet run out.
    enemy.is无敌 = true;
    world().step();
    EXPECT_FALSE(holder.isSpellChannel) << "nobody to run to: let go";
    // Raising the flag by hand plays the part of another cast that locks the holder after the run
    // has let go. A run that cleared the flag every frame would break that cast.
    holder.isSpellChannel = true;
    steps(10);
    EXPECT_TRUE(holder.isSpellChannel) << "another cast's channel is left alone";
    holder.isSpellChannel = false;
    // The flag is lowered again first, and the run then gets six seconds to burn out, after which
    // neither flames nor isStart may remain.
    steps(6 * 60);
    EXPECT_EQ(clonesNamed("燃烧路径_火焰"), 0) << "the flames go out at the end";
    EXPECT_FALSE(run.isStart);
}

TEST_F(MovementTest, AStunnedFlameRunnerIsStillCarriedToItsEnemy)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& enemy = unit("P2", {4, 0, 0});
    auto& run = give<Skill_RanShaoLuJing>(holder, "Prefabs/Skill/Skill_RanShaoLuJing", 1);
    registry.isCanFight = false;
    ASSERT_TRUE(run.useSkill(holder.obj, enemy.obj));
    holder.AddBuff(BuffBase::Create_Stun(enemy.obj, 3));
    steps(5);
    EXPECT_TRUE(holder.IsStun());
    // The position is taken once the stun is in force. The 20 frames that follow lie well within
    // its three seconds, so any movement happens while the holder is stunned.
    const float before = holder.position().x;
    steps(20);
    EXPECT_GT(holder.position().x, before + 0.1f) << "the run steers the holder, stunned or not";
    // Seven seconds outlast both the stun and the run, so the release is checked for a holder that
    // was stunned on the way.
    steps(7 * 60);
    EXPECT_FALSE(run.isStart);
    EXPECT_FALSE(holder.isSpellChannel);
}

TEST_F(MovementTest, SprintOnlyWhenSomeoneIsCloseThreeTimesAndPutBack)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& enemy = unit("P2", {2, 0, 0});
    auto& sprint = give<Skill_JiPao>(holder, "Prefabs/Skill/Skill_JiPao", 1);
    registry.isCanFight = false;
    const float speed = holder.moveSpeed;
    // The cast returns false whether it sprints or not, so only moveSpeed shows what happened. The
    // distance has to be less than 2.
    EXPECT_FALSE(sprint.useSkill(holder.obj, enemy.obj));
    EXPECT_FLOAT_EQ(holder.moveSpeed, speed) << "exactly 2 away is not close";
    enemy.setPosition({1.9f, 0, 0});
    // The first three rounds raise the speed to 2.5 times its value and find it restored 80 frames
    // later. The fourth only has to end at the normal speed, as the uses have run out.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(sprint.useSkill(holder.obj, enemy.obj)) << "never holds up the other skills";
        if (i < 3) {
            EXPECT_FLOAT_EQ(holder.moveSpeed, speed * 2.5f);
        }
        steps(80);
        EXPECT_FLOAT_EQ(holder.moveSpeed, speed);
    }
    EXPECT_EQ(sprint.使用次数, 0);

    freshField();
    PlainUnit& again = unit("P1", {0, 0, 0});
    PlainUnit& close = unit("P2", {1, 0, 0});
    auto& another = give<Skill_JiPao>(again, "Prefabs/Skill/Skill_JiPao", 1);
    registry.isCanFight = false;
    another.useSkill(again.obj, close.obj);
    // The skill is removed in the middle of a sprint, before the boost has run its time. The
    // normal speed noted for the first holder serves as the measure, since both units are placed
    // alike.
    removeClones();
    world().step();
    EXPECT_FLOAT_EQ(again.moveSpeed, speed) << "a sprint whose skill is removed is put back";
}

} // namespace
} // namespace zorvak::testing
