// The rules of the area strikes that a fight alone would not pin down: who is inside a ring and when it strikes,
// what a fissure blocks and for how long, who a storm spares, and what ends a channelled field.

#include "engine/path/pathfinder.h"
#include "game/skills/area/fire_ring.h"
#include "game/skills/area/ground_fissure.h"
#include "game/skills/area/ice_field.h"
#include "game/skills/area/lightning.h"
#include "game/skills/area/rat_tombstone.h"
#include "game/skills/area/shockwave.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/movement/vanishing_strikes.h"
#include "game/units/projectile/bullet_pool.h"
#include "skill_fight_fixture.h"

namespace zorvak::testing {
namespace {

// Tests place the units and give the skill, then freeze the field and call useSkill themselves, so
// the moment of each cast is known to the frame.
class AreaTest : public AreaFightFixture {
protected:
    /// Units stand still and take no action, so that only the skill under test acts.
    void freeze() { registry.isCanFight = false; }

    // Puts the skill on the holder in its plain form, not super, and hands it back as its own type
    // so that a test can reach its fields and routines.
    template <class Skill>
    Skill& give(PlainUnit& holder, const char* path, int level)
    {
        auto* skill = dynamic_cast<Skill*>(holder.AddPrefabsSkill(path, level, false));
        EXPECT_NE(skill, nullptr);
        // A fresh skill may start on cooldown; clearing it lets the first useSkill of a test go
        // through at once.
        skill->cdCur = 0;
        return *skill;
    }
};

TEST_F(AreaTest, FireRingStrikesOnceAtOneSecondInsideItsRadiusOnly)
{
    // The ring lies around the target at x 4 with radius 1: the unit at 4.99 is 0.99 away and
    // struck, the one at (4, 1) is exactly 1 away and spared.
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {4, 0, 0});
    PlainUnit& inside = unit("P2", {4.99f, 0, 0});
    PlainUnit& edge = unit("P2", {4, 1, 0});
    PlainUnit& late = unit("P2", {8, 0, 0});
    auto& ring = give<Skill_HuoQuan>(holder, "Prefabs/Skill/Skill_火圈", 3);
    freeze();
    ASSERT_TRUE(ring.useSkill(holder.obj, target.obj));
    // Frames 59 and 61 stand on either side of the one-second mark, which leaves a frame of play
    // for the order of updates.
    steps(59);
    EXPECT_EQ(target.TotalBeRealDamage, 0) << "nothing before one second";
    steps(2);
    EXPECT_EQ(target.TotalBeRealDamage, 600);
    EXPECT_EQ(inside.TotalBeRealDamage, 600);
    EXPECT_EQ(edge.TotalBeRealDamage, 0) << "exactly on the rim is outside";
    EXPECT_TRUE(target.IsStun());
    // Moved to the centre after the blow while the ring is still there, so a ring that kept
    // striking would hit this unit within the next half second.
    late.setPosition({4, 0, 0});
    steps(30);
    EXPECT_EQ(late.TotalBeRealDamage, 0) << "the ring strikes once";
    EXPECT_EQ(clonesNamed("火圈"), 1);
    steps(31);
    EXPECT_EQ(clonesNamed("火圈"), 0) << "gone after two seconds";
}

TEST_F(AreaTest, FissureBlocksItsLineUntilThePiecesSinkAndStrikesCorpsesOnce)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {5, 0, 0});
    // Unlike the fire ring, the fissure counts its rim as inside: 1.0 from the line is struck and
    // 1.01 is not.
    PlainUnit& onEdge = unit("P2", {3, 1, 0});
    PlainUnit& outside = unit("P2", {2, 1.01f, 0});
    PlainUnit& corpse = unit("P2", {6, 0, 0});
    corpse.isLive = false;
    auto& fissure = give<Skill_DiLieBo>(holder, "Prefabs/Skill/Skill_DiLieBo", 3);
    freeze();
    EXPECT_FALSE(pathfinder.isBlocked({4, 0}));
    ASSERT_TRUE(fissure.useSkill(holder.obj, target.obj));
    EXPECT_TRUE(pathfinder.isBlocked({4, 0})) << "the grid is rebuilt at once";
    EXPECT_TRUE(pathfinder.isBlocked({7, 0}));
    EXPECT_EQ(clonesNamed("地裂_碎块"), Skill_DiLieBo::kPieces);
    EXPECT_EQ(target.TotalBeRealDamage, 500) << "under two pieces, struck once";
    EXPECT_EQ(onEdge.TotalBeRealDamage, 500) << "1.0 from a piece is inside";
    EXPECT_EQ(outside.TotalBeRealDamage, 0);
    EXPECT_EQ(corpse.TotalBeRealDamage, 500) << "corpses on the line are struck too";
    // One number each for the target, the unit on the rim and the corpse. A fourth would mean that
    // the target was struck by both pieces that reach it.
    EXPECT_EQ(show.countOf(500), 3);
    EXPECT_TRUE(target.IsStun());
    // After 6.1 seconds the pieces have sunk but the grid still holds them; a rebuild within the
    // next 12 frames opens the cells.
    steps(6 * 60 + 6);
    EXPECT_TRUE(pathfinder.isBlocked({4, 0})) << "sunk pieces stay blocked until the next rebuild";
    steps(12);
    EXPECT_FALSE(pathfinder.isBlocked({4, 0}));
    // Sunk pieces go back to the bullet pool, and the full count shows that none was lost on the
    // way.
    EXPECT_EQ(BulletPool::waiting("子弹_地裂"), Skill_DiLieBo::kPieces);
    registry.isCanFight = true;
}

TEST_F(AreaTest, FissureRemovedWithItsSkillLeavesNoWalls)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {5, 0, 0});
    auto& fissure = give<Skill_DiLieBo>(holder, "Prefabs/Skill/Skill_DiLieBo", 1);
    freeze();
    ASSERT_TRUE(fissure.useSkill(holder.obj, target.obj));
    // Confirms the wall first, since an open cell at the end would prove nothing if the fissure
    // had not blocked it.
    ASSERT_TRUE(pathfinder.isBlocked({4, 0}));
    removeClones();
    // One frame is enough for the clean-up to open the grid, long before the pieces would sink by
    // themselves.
    world().step();
    EXPECT_FALSE(pathfinder.isBlocked({4, 0})) << "the clean-up between waves takes the walls too";
}

TEST_F(AreaTest, StormSparesTheInvincibleAndStrikeReachesFartherAtHigherLevels)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& near = unit("P2", {3, 0, 0});
    // Just inside the storm's range of 8, while the unit at exactly 8 is spared.
    PlainUnit& far = unit("P2", {7.9f, 0, 0});
    PlainUnit& shielded = unit("P2", {2, 0, 0});
    PlainUnit& beyond = unit("P2", {8, 0, 0});
    shielded.is无敌 = true;
    auto& storm = give<Skill_LeiJiFengBao>(holder, "Prefabs/Skill/Skill_雷霆风暴", 2);
    freeze();
    ASSERT_TRUE(storm.useSkill(holder.obj, near.obj));
    EXPECT_EQ(near.TotalBeRealDamage, 240);
    EXPECT_EQ(far.TotalBeRealDamage, 240);
    EXPECT_EQ(shielded.TotalBeRealDamage, 0);
    EXPECT_EQ(beyond.TotalBeRealDamage, 0) << "range is strict";
    EXPECT_EQ(show.followers.size(), 2u) << "a bolt on each struck unit only";

    auto& strike = give<Skill_LeiJi>(holder, "Prefabs/Skill/Skill_雷击", 3);
    // Placed only after the storm has struck, so it adds nothing to the storm's bolts. At 9.9 it
    // is beyond the storm's range but within the 10 of the level 3 strike.
    PlainUnit& distant = unit("P2", {9.9f, 0, 0});
    EXPECT_TRUE(strike.useSkill(holder.obj, distant.obj));
    EXPECT_EQ(distant.TotalBeRealDamage, 540);
    // Clears the cooldown so that the refusal that follows can come only from the distance.
    strike.cdCur = 0;
    PlainUnit& tooFar = unit("P2", {10, 0, 0});
    EXPECT_FALSE(strike.useSkill(holder.obj, tooFar.obj)) << "exactly at range";
}

TEST_F(AreaTest, LateStrikeHitsTheLastTargetAFifthOfASecondLater)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {3, 0, 0});
    auto& strike = give<Skill_LeiJi>(holder, "Prefabs/Skill/Skill_雷击", 2);
    freeze();
    // With no cast before it the late strike has no target and must end quietly. The 30 frames
    // also let this routine run out, so it can't add to the damage counted later.
    strike.startRoutine(strike.DelayAttack());
    steps(30);
    EXPECT_EQ(target.TotalBeRealDamage, 0) << "no target cast at yet";
    ASSERT_TRUE(strike.useSkill(holder.obj, target.obj));
    EXPECT_EQ(target.TotalBeRealDamage, 360);
    strike.startRoutine(strike.DelayAttack());
    // A fifth of a second is 12 frames: at 11 the damage is still 360, at 13 the late strike has
    // doubled it to 720.
    steps(11);
    EXPECT_EQ(target.TotalBeRealDamage, 360);
    steps(2);
    EXPECT_EQ(target.TotalBeRealDamage, 720) << "the same damage once more";
    steps(30);
    EXPECT_EQ(target.TotalBeRealDamage, 720) << "one late strike per start";
}

TEST_F(AreaTest, ShockwaveLandsLaterAndIsLostWithItsBear)
{
    PlainUnit& bear = unit("P1", {0, 0, 0});
    PlainUnit& enemy = unit("P2", {1.5f, 0, 0});
    auto& shock = give<Skill_ZhenTui>(bear, "Prefabs/Skill/Skill_震退", 2);
    freeze();
    ASSERT_TRUE(shock.useSkill(bear.obj, enemy.obj));
    // The blow lands about 0.7 seconds after the cast, between frames 41 and 43.
    steps(41);
    EXPECT_EQ(enemy.TotalBeRealDamage, 0);
    steps(2);
    EXPECT_EQ(enemy.TotalBeRealDamage, 200);

    shock.cdCur = 0;
    ASSERT_TRUE(shock.useSkill(bear.obj, enemy.obj));
    // The bear goes right after its second cast, before the blow is due. Sixty frames run well
    // past that moment, and the total stays at the 200 of the first cast.
    bear.object().destroy();
    steps(60);
    EXPECT_EQ(enemy.TotalBeRealDamage, 200) << "no blow from a bear that is gone";
}

TEST_F(AreaTest, StunnedChannelEndsTheFieldAndStartsTheCooldown)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {2, 0, 0});
    auto& field = give<BingFengLiChang>(holder, "Prefabs/Skill/Skill_冰封立场", 1);
    // A refused cast must cost nothing: the cooldown keeps the zero that give() set.
    EXPECT_FALSE(field.useSkill(holder.obj, nullptr)) << "no target, no field";
    EXPECT_EQ(field.cdCur, 0) << "and the cooldown untouched";
    freeze();
    ASSERT_TRUE(field.useSkill(holder.obj, target.obj));
    // While the field runs the cooldown holds this fixed value; the real one, cdMax, is set only
    // when the channel ends.
    EXPECT_EQ(field.cdCur, BingFengLiChang::kWhileRunning);
    // After 2.5 seconds the channel is still going, so its end two frames after the stun is the
    // stun's doing.
    steps(150);
    EXPECT_TRUE(holder.isSpellChannel);
    holder.AddBuff(BuffBase::Create_Stun(target.obj, 1));
    steps(2);
    EXPECT_FALSE(holder.isSpellChannel);
    EXPECT_FLOAT_EQ(field.cdCur, field.cdMax);
    EXPECT_EQ(clonesNamed("冰封立场"), 0);
    EXPECT_EQ(clonesNamed("冰封立场_冰峰"), 0) << "the spikes go with the field";
    // How many times the field struck is left open; the total only has to be a whole number of
    // level 1 blows of 140.
    EXPECT_EQ(target.TotalBeRealDamage % 140, 0);
}

TEST_F(AreaTest, TombstoneRaisesARatBesideEachEnemyNearItsHolderEverySecond)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {4, 0, 0});
    PlainUnit& above = unit("P2", {0, 4.9f, 0});
    PlainUnit& beyond = unit("P2", {5.5f, 0, 0});
    // An enemy rat well within five of the holder. It is told apart by its name, and if it
    // counted, each wave would bring three rats and not two.
    PlainUnit& rat = unit("P2", {1, 1, 0});
    rat.object().setName("P2老鼠");
    auto& tomb = give<Skill_MuBei>(holder, "Prefabs/Skill/Skill_恶臭墓碑", 1);
    freeze();
    ASSERT_TRUE(tomb.useSkill(holder.obj, target.obj));
    GameObject* stone = nullptr;
    for (const auto& root : world().scene().roots())
        if (root->name() == "恶臭墓碑(Clone)")
            stone = root.get();
    ASSERT_NE(stone, nullptr);
    // The line from the target at x 4 to the holder runs towards negative x, and left of that
    // direction is negative y, so the stone stands at (0, -2).
    EXPECT_NEAR(stone->transform().position().y, -2, 0.001f) << "two units left of the line from target to holder";
    EXPECT_NEAR(stone->transform().position().x, 0, 0.001f);
    // Collects the holder's rats afresh on each call, leaving out those already marked for
    // destruction.
    const auto rats = [] {
        std::vector<HeroBase*> found;
        for (const auto& root : world().scene().roots())
            if (root->name() == "P1老鼠" && !root->isDestroyPending())
                found.push_back(root->get<HeroBase>());
        return found;
    };
    steps(59);
    EXPECT_TRUE(rats().empty()) << "the first wave comes after a second";
    steps(2);
    const auto first = rats();
    ASSERT_EQ(first.size(), 2u) << "one beside each enemy within five of the holder, never beside a rat";
    for (HeroBase* made : first) {
        EXPECT_EQ(made->object().tag(), "P1");
        EXPECT_EQ(made->damage, 15);
        EXPECT_EQ(made->HpMax, 30);
        EXPECT_EQ(made->heroType, HeroType::召唤物);
        const glm::vec3 at = made->position();
        // The order of the rats is not fixed, so each one may match either enemy: the target by x
        // or the upper one by y, within half a unit.
        const bool besideOne =
            std::abs(at.x - target.position().x) <= 0.5f || std::abs(at.y - above.position().y) <= 0.5f;
        EXPECT_TRUE(besideOne);
    }
    // Brings the total to 361 frames: five waves of two rats make ten, and the stone is gone by
    // then.
    steps(60 * 5);
    EXPECT_EQ(rats().size(), 10u) << "five waves in the tombstone's five seconds";
    EXPECT_EQ(clonesNamed("恶臭墓碑"), 0);
    EXPECT_EQ(beyond.TotalBeRealDamage, 0);
}

TEST_F(AreaTest, HiddenHolderComesBackHoweverTheBoulderEnds)
{
    PlainUnit& holder = unit("P1", {0, 0, 0});
    PlainUnit& target = unit("P2", {4, 0, 0});
    // The target hunts the holder beforehand, so that the lost target checked after the cast is a
    // real change.
    target.targetObj = holder.obj;
    auto& boulder = give<Skill_GunShi>(holder, "Prefabs/Skill/Skill_滚石", 2);
    freeze();
    ASSERT_TRUE(boulder.useSkill(holder.obj, target.obj));
    EXPECT_FALSE(holder.IsBeFind);
    EXPECT_FALSE(holder.object().activeSelf());
    EXPECT_FALSE(target.targetObj) << "hunters drop a vanished target";
    // Three seconds in, the level 2 boulder has struck once for 360; the holder is checked a
    // second later, when the roll is over.
    steps(60 + 60 * 2);
    EXPECT_EQ(target.TotalBeRealDamage, 360);
    steps(60);
    EXPECT_TRUE(holder.IsBeFind);
    EXPECT_NEAR(holder.position().x, 5.5f, 0.1f) << "it stands up where the boulder stops";

    boulder.cdCur = 0;
    ASSERT_TRUE(boulder.useSkill(holder.obj, target.obj));
    // The boulder is taken away right after the cast, so the holder's return has to come from its
    // removal and not from the end of the roll.
    removeClones();
    world().step();
    EXPECT_TRUE(holder.IsBeFind) << "a boulder removed mid-roll still gives the holder back";
    EXPECT_TRUE(holder.object().activeSelf());
}

} // namespace
} // namespace zorvak::testing
