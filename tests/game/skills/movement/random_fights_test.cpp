// Seeded fights of random units with random cards of these families, at random levels, plain or super, drawn
// either way: nothing faults, no position stops being a number, and once the skills and everything they made are
// removed, as between waves, nobody is left held, locked, invincible or hidden.

#include "../area/skill_fight_fixture.h"
#include "game/units/skill/skill_base.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zorvak::testing {
namespace {

// Cards are drawn independently, so one unit can be given the same card twice. A new entry moves
// which card an index stands for, so old seeds then play different fights.
constexpr std::array<const char*, 19> kSkills{
    "Prefabs/Skill/Skill_火圈",          "Prefabs/Skill/Skill_雷击",     "Prefabs/Skill/Skill_雷霆风暴",
    "Prefabs/Skill/Skill_DiLieBo",       "Prefabs/Skill/Skill_震退",     "Prefabs/Skill/Skill_DiLei",
    "Prefabs/Skill/Skill_手抛地雷",      "Prefabs/Skill/Skill_XianJin",  "Prefabs/Skill/Skill_缠绕水洼",
    "Prefabs/Skill/Skill_野蛮冲撞",      "Prefabs/Skill/Skill_巨力冲刺", "Prefabs/Skill/Skill_足球踢",
    "Prefabs/Skill/Skill_RanShaoLuJing", "Prefabs/Skill/Skill_JiPao",    "Prefabs/Skill/Skill_背摔",
    "Prefabs/Skill/Skill_冰封立场",      "Prefabs/Skill/Skill_恶臭墓碑", "Prefabs/Skill/Skill_滚石",
    "Prefabs/Skill/Skill_无影一击",
};

constexpr UnitRecipe kFighter{
    .name = "斗士", .career = "战士", .maxHp = 2500, .damage = 60, .attackCD = 1, .attackType = 1};
constexpr UnitRecipe kShooter{
    .name = "弓手", .career = "射手", .maxHp = 1500, .damage = 40, .attackCD = 1, .attackType = 2};

class RandomFightsTest : public AreaFightFixture {};

/// A few dozen by default; set ZORVAK_SKILL_FIGHTS for a long run.
int fightCount()
{
    constexpr int kDefaultFights = 30;
    const char* asked = std::getenv("ZORVAK_SKILL_FIGHTS");
    // Text that is not a number gives 0 from atoi, and max lifts zero and negative counts to 1, so
    // the test can't pass by running no fight.
    return asked ? std::max(1, std::atoi(asked)) : kDefaultFights;
}
// 1800 frames; with a sample at every 30th, positions are checked 60 times in a fight.
constexpr int kFightFrames = 30 * 60;

bool finite(glm::vec3 p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

TEST_F(RandomFightsTest, RandomCardsFightWithoutFaultsAndLeaveNobodyHeld)
{
    for (int seed = 1; seed <= fightCount(); ++seed) {
        SCOPED_TRACE(seed);
        freshField();
        // A seed stands for the whole sequence of draws below. Adding, removing or reordering one
        // draw changes the fights of every seed.
        rng().seed(static_cast<std::uint64_t>(seed));
        for (const char* side : {"P1", "P2"}) {
            const int count = rng().range(2, 5);
            for (int i = 0; i < count; ++i) {
                // The digit in the side's name picks the half of the field: P1 starts at negative
                // x and P2 at positive x, at least 2 from the middle.
                const float x = (side[1] == '1' ? -1.0f : 1.0f) * rng().range(2.0f, 8.0f);
                const glm::vec3 at{x, rng().range(-5.0f, 5.0f), 0};
                const bool skeleton = rng().range(0, 2) == 1;
                PlainUnit& made = unit(side, at, skeleton, rng().range(0, 2) == 1 ? kFighter : kShooter);
                if (rng().range(0, 6) == 0)
                    made.heroType = HeroType::建筑;
                const int cards = rng().range(1, 4);
                for (int c = 0; c < cards; ++c) {
                    // The upper end of an integer range is exclusive, which keeps the index inside
                    // the array. By the same rule a side has 2 to 4 units, a unit 1 to 3 cards and
                    // a card a level from -1 to 3.
                    const char* path = kSkills[static_cast<std::size_t>(rng().range(0, int(kSkills.size())))];
                    made.AddPrefabsSkill(path, rng().range(-1, 4), rng().range(0, 2) == 1);
                }
            }
        }
        bool allFinite = true;
        int dealt = 0;
        for (int frame = 0; frame < kFightFrames; ++frame) {
            world().step();
            if (frame % 30 != 0)
                continue;
            // The list is fetched again for each sample, since units may come and go during the
            // fight. The result gathers in one flag, so a bad position gives one failure, not
            // dozens.
            for (HeroBase* unit : allUnits())
                allFinite = allFinite && finite(unit->position());
        }
        for (HeroBase* unit : allUnits())
            dealt += unit->TotalBeRealDamage;
        EXPECT_TRUE(allFinite);
        EXPECT_GT(dealt, 0) << "the fight took place";
        removeClones();
        world().step();
        expectAllFree("seed " + std::to_string(seed));
        // Read last, so that faults raised while the clones are removed count too.
        EXPECT_EQ(faultCount(), 0);
    }
}

} // namespace
} // namespace zorvak::testing
