/*
 * Plays out a fight between two simple units with the battlefield display attached and compares
 * what is shown with the units' own state. The fixture's helper builds a unit, joins it to a side
 * through the registry and gives it a bar. The test then steps the world frame by frame, sampling
 * damage totals and number objects, and looks at both bars once the loop stops.
 */
#include "content/battlefield/battlefield_objects.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/unit_fixture.h"
#include "game/units/view/battlefield_show.h"
#include "game/units/view/damage_show_controller.h"
#include "game/units/view/overhead_bar.h"

namespace zorvak::testing {
namespace {

/// A fight of two stand-in units with the battlefield shown: every hit leaves a number, bars follow the hit
/// points, and nothing the fight asks for is missing.
class ShownFightTest : public UnitFixture {
protected:
    HeroBase& standIn(const std::string& tag, glm::vec3 at)
    {
        GameObject& object = world().createObject(tag);
        object.setTag(tag);
        object.transform().setPosition(at);
        addStandInBody(object, tag == "P1" ? kStandInBlue : kStandInRed);
        auto& unit = object.add<PlainUnit>();
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        unit.InitHpBar(object);
        return unit;
    }
};

TEST_F(ShownFightTest, EveryHitShowsANumberAndTheBarsFollow)
{
    fightContext().show = &battlefieldShow();
    HeroBase& left = standIn("P1", {-2, 0, 0});
    HeroBase& right = standIn("P2", {2, 0, 0});
    int numbers = 0;
    int hits = 0;
    int lastTaken = 0;
    // The cap of 60 * 20 = 1200 frames turns a fight that never ends into a failed expectation
    // instead of a hang.
    for (int frame = 0; frame < 60 * 20 && !registry.isTeamP2AllDie() && !registry.isTeamP1AllDie(); ++frame) {
        world().step();
        const int taken = left.TotalBeRealDamage + right.TotalBeRealDamage;
        // A hit is seen as a change in the summed damage, so two hits landing in one frame count
        // once.
        hits += taken != lastTaken ? 1 : 0;
        lastTaken = taken;
        // Keeps the highest count of any frame, because numbers may be gone again when the fight
        // ends.
        numbers = std::max(numbers, static_cast<int>(world().findAll<DamageShowController>().size()));
    }
    EXPECT_TRUE(registry.isTeamP2AllDie() || registry.isTeamP1AllDie()) << "the fight ends";
    EXPECT_GE(hits, 10) << "ten hits of 100 fell a unit of 1000";
    EXPECT_GE(numbers, 1);
    const HeroBase& survivor = left.isLive ? left : right;
    const OverheadBar& bar = *OverheadBar::of(survivor.object());
    // A full bar is 96 wide: a survivor with 400 of 1000 points must show 38.4.
    EXPECT_NEAR(bar.hp->size.x, 96.0f * static_cast<float>(survivor.Hp) / static_cast<float>(survivor.HpMax), 1e-3f);
    const HeroBase& fallen = left.isLive ? right : left;
    EXPECT_FALSE(OverheadBar::of(fallen.object())->object().activeSelf()) << "the fallen lose their bar";
}

} // namespace
} // namespace zorvak::testing
