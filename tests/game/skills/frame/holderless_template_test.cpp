// The screens that show a card make its skill's template without binding it to anyone. Every skill template of the
// game: its copy stands at the origin, carries one skill and nothing to draw, and with units standing by it does
// nothing at all (no fault, nobody hurt, nobody held).

#include "engine/scene/registry.h"
#include "engine/view/world_drawable.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/units/skill/skill_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

constexpr std::string_view kSkillTemplates = "Prefabs/Skill/";
constexpr float kWatchSeconds = 2;
/// Units that fight but land no blow of their own, so that any harm comes from the copy.
constexpr UnitRecipe kBystander{
    .name = "旁观者", .career = "战士", .maxHp = 1000, .damage = 0, .attackCD = 1, .attackType = 1};

class HolderlessTemplateTest : public SupportFightFixture {};

TEST_F(HolderlessTemplateTest, EverySkillsCopyWithNoHolderStandsAtTheOriginAndDoesNothing)
{
    int templates = 0;
    for (const std::string& path : registeredTemplatePaths()) {
        if (!path.starts_with(kSkillTemplates))
            continue;
        ++templates;
        SCOPED_TRACE(path);
        resetField();
        PlainUnit& friendly = place("P1", {-1, 0, 0}, Drawn::Sprite, kBystander);
        PlainUnit& enemy = place("P2", {1, 0, 0}, Drawn::Skeleton, kBystander);
        Ref<GameObject> copy = world().instantiate(path);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->transform().position(), glm::vec3(0, 0, 0));
        EXPECT_EQ(copy->getAll<SkillBase>().size(), 1u) << "one skill behaviour";
        EXPECT_TRUE(copy->getAllInChildren<WorldDrawable>(true).empty()) << "nothing to draw";
        EXPECT_EQ(copy->childCount(), 0) << "no parts of its own";
        stepFor(kWatchSeconds);
        EXPECT_EQ(friendly.Hp, friendly.HpMax);
        EXPECT_EQ(enemy.Hp, enemy.HpMax);
        expectAllFree();
    }
    EXPECT_GT(templates, 60);
}

} // namespace
} // namespace zorvak::testing
