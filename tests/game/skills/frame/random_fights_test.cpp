// Seeded fights of random units carrying random skills: any skill template the game registers, at random levels,
// plain or super, on holders drawn either way, some of them buildings. Nothing may fault or move a unit to a place
// that is no number, blows must land, and once the skills and everything they made are removed, as between waves,
// every unit is free again.

#include "engine/scene/registry.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/units/skill/skill_base.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

constexpr std::string_view kSkillTemplates = "Prefabs/Skill/";
constexpr float kFightSeconds = 30;
// Longer than the latest first cast: 15 s × 1.5 for the level-1 animals.
constexpr float kAfterClearSeconds = 9;
// The fight is closed and what still flies, lifts or holds runs its course.
constexpr float kSettleSeconds = 10;

/// Every skill template of the game: every card's and those that no card carries.
std::vector<std::string> skillTemplates()
{
    std::vector<std::string> paths;
    for (const std::string& path : registeredTemplatePaths())
        if (path.starts_with(kSkillTemplates))
            paths.push_back(path);
    return paths;
}

/// A few dozen by default; set ZORVAK_SKILL_FIGHTS for a long run.
int fightCount()
{
    constexpr int kDefaultFights = 30;
    const char* asked = std::getenv("ZORVAK_SKILL_FIGHTS");
    return asked ? std::max(1, std::atoi(asked)) : kDefaultFights;
}

bool finite(glm::vec3 p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

class RandomFightsTest : public SupportFightFixture {};

TEST_F(RandomFightsTest, SeededFightsOfRandomSkillsLeaveEveryoneFree)
{
    const std::vector<std::string> skills = skillTemplates();
    ASSERT_GT(skills.size(), 60u);
    for (int seed = 1; seed <= fightCount(); ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        resetField();
        Random dice;
        dice.seed(static_cast<std::uint64_t>(seed));
        for (const char* side : {"P1", "P2"}) {
            const int count = dice.range(1, 5);
            for (int i = 0; i < count; ++i) {
                const float x = (side[1] == '1' ? -1.0f : 1.0f) * dice.range(1.0f, 8.0f);
                const Drawn drawn = dice.range(0, 2) == 0 ? Drawn::Sprite : Drawn::Skeleton;
                PlainUnit& unit = place(side, {x, dice.range(-5.0f, 5.0f), 0}, drawn,
                                        dice.range(0, 3) == 0 ? kRangedRecipe : kMeleeRecipe);
                if (dice.range(0, 6) == 0)
                    unit.heroType = HeroType::建筑;
                const int cards = dice.range(1, 4);
                for (int c = 0; c < cards; ++c) {
                    const std::string& path = skills[static_cast<std::size_t>(dice.range(0, int(skills.size())))];
                    if (SkillBase* skill = unit.AddPrefabsSkill(path, dice.range(-1, 4), dice.range(0, 2) == 0))
                        useTestSummons(*skill);
                }
            }
        }
        bool allFinite = true;
        int dealt = 0;
        const int frames = static_cast<int>(kFightSeconds / GameTime::kStep);
        for (int frame = 0; frame < frames; ++frame) {
            world().step();
            for (HeroBase* unit : allUnits())
                allFinite = allFinite && finite(unit->position());
        }
        for (HeroBase* unit : allUnits())
            dealt += unit->TotalBeRealDamage;
        EXPECT_TRUE(allFinite);
        EXPECT_GT(dealt, 0) << "the fight took place";
        registry.isCanFight = false;
        stepFor(kSettleSeconds);
        expectAllFree("settled");
        clearSkillCopies();
        stepFor(kAfterClearSeconds);
        expectAllFree("cleared");
    }
}

} // namespace
} // namespace zorvak::testing
