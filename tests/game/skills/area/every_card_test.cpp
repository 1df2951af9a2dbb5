// Every card of the area, trap and movement families, at every level a fight can give it, plain and super, on a
// holder drawn by a skeleton and on one drawn by a sprite: a real fight with no fault, the card's numbers seen at
// levels 1 to 3, and nobody left held once the skill and its objects are gone.

#include "engine/scene/registry.h"
#include "game/units/skill/skill_base.h"
#include "skill_fight_fixture.h"

#include <array>
#include <functional>

namespace zorvak::testing {
namespace {

struct CardCase {
    const char* path;
    /// The number a struck enemy shows at levels 1, 2 and 3; 0 where `seen` decides.
    std::array<int, 3> numbers;
    const UnitRecipe* holder = &kHarmless;
    /// Where the two enemies start, to the right of the holder.
    float enemyDistance = 7;
    /// The holder stands its ground, as a holder that must not be reached before it casts.
    bool holderStays = false;
    /// The enemies stand where they start.
    bool enemiesStay = false;
    /// Long enough for the slowest first cast the level rows allow.
    int seconds = 25;
    /// Something else the card must have done by the end of the fight.
    std::function<bool(const AreaFightFixture&, int level, HeroBase& holder)> seen;
};

void PrintTo(const CardCase& c, std::ostream* os)
{
    *os << c.path;
}

class EveryCardTest : public AreaFightFixture, public ::testing::WithParamInterface<CardCase> {};

constexpr int kFramesPerSecond = 60;

TEST_P(EveryCardTest, FightsAtEveryLevelPlainAndSuperOnBothKindsOfHolder)
{
    const CardCase& card = GetParam();
    for (int level = -1; level <= 3; ++level) {
        for (bool super : {false, true}) {
            for (bool skeleton : {false, true}) {
                const std::string context = std::string(card.path) + " level " + std::to_string(level) +
                                            (super ? " super" : " plain") + (skeleton ? " skeleton" : " sprite");
                SCOPED_TRACE(context);
                freshField();
                PlainUnit& holder = unit("P1", {-3, 0, 0}, skeleton, *card.holder);
                PlainUnit& first = unit("P2", {-3 + card.enemyDistance, 0, 0}, !skeleton);
                PlainUnit& second = unit("P2", {-3 + card.enemyDistance, 1.5f, 0}, skeleton);
                if (card.enemiesStay) {
                    first.moveSpeed = 0;
                    second.moveSpeed = 0;
                }
                if (card.holderStays)
                    holder.moveSpeed = 0;
                SkillBase* skill = holder.AddPrefabsSkill(card.path, level, super);
                ASSERT_NE(skill, nullptr);
                steps(card.seconds * kFramesPerSecond);
                if (level >= 1) {
                    const int expected = card.numbers[static_cast<std::size_t>(level - 1)];
                    if (expected > 0) {
                        EXPECT_TRUE(show.showed(expected)) << "expected a blow of " << expected;
                    }
                    if (card.seen) {
                        EXPECT_TRUE(card.seen(*this, level, holder));
                    }
                }
                for (const std::string& effect : show.followers)
                    EXPECT_NE(findTemplate(effect), nullptr) << "no template for the effect " << effect;
                removeClones();
                world().step();
                expectAllFree(context);
                EXPECT_EQ(faultCount(), 0);
            }
        }
    }
}

bool laidTraps(const AreaFightFixture&, int level, HeroBase&)
{
    static constexpr std::array<int, 3> kTraps{6, 9, 12};
    const int left = AreaFightFixture::clonesNamed("陷阱");
    // Traps that caught someone are gone; the rest still lie there.
    return left > 0 && left <= kTraps[static_cast<std::size_t>(level - 1)];
}

bool raisedRats(const AreaFightFixture&, int, HeroBase&)
{
    int rats = 0;
    for (const auto& object : world().scene().roots())
        rats += object->name() == "P1老鼠" ? 1 : 0;
    return rats > 0;
}

const CardCase kCards[] = {
    {.path = "Prefabs/Skill/Skill_火圈", .numbers = {90, 180, 600}},
    {.path = "Prefabs/Skill/Skill_雷击", .numbers = {180, 360, 540}},
    {.path = "Prefabs/Skill/Skill_雷霆风暴", .numbers = {120, 240, 360}},
    {.path = "Prefabs/Skill/Skill_DiLieBo", .numbers = {120, 240, 500}},
    {.path = "Prefabs/Skill/Skill_震退", .numbers = {80, 200, 500}},
    {.path = "Prefabs/Skill/Skill_DiLei", .numbers = {120, 320, 900}, .enemyDistance = 9, .holderStays = true},
    {.path = "Prefabs/Skill/Skill_手抛地雷",
     .numbers = {250, 250, 250},
     .enemyDistance = 5,
     .holderStays = true,
     .enemiesStay = true},
    {.path = "Prefabs/Skill/Skill_XianJin", .numbers = {0, 0, 0}, .seen = laidTraps},
    {.path = "Prefabs/Skill/Skill_缠绕水洼", .numbers = {100, 200, 500}, .enemyDistance = 9},
    {.path = "Prefabs/Skill/Skill_野蛮冲撞", .numbers = {200, 200, 200}, .holder = &kBrute},
    {.path = "Prefabs/Skill/Skill_巨力冲刺", .numbers = {100, 260, 660}},
    {.path = "Prefabs/Skill/Skill_足球踢", .numbers = {120, 120, 120}},
    {.path = "Prefabs/Skill/Skill_RanShaoLuJing", .numbers = {20, 40, 75}},
    {.path = "Prefabs/Skill/Skill_背摔",
     .numbers = {0, 0, 0},
     .seen = [](const AreaFightFixture&, int, HeroBase& holder) { return holder.TotalStunTime > 0; }},
    // Skills that no card carries, on a holder all the same.
    {.path = "Prefabs/Skill/Skill_冰封立场", .numbers = {140, 280, 580}},
    {.path = "Prefabs/Skill/Skill_恶臭墓碑", .numbers = {0, 0, 0}, .seconds = 30, .seen = raisedRats},
    {.path = "Prefabs/Skill/Skill_滚石", .numbers = {180, 360, 540}},
    {.path = "Prefabs/Skill/Skill_无影一击", .numbers = {30, 120, 250}},
    {.path = "Prefabs/Skill/Skill_JiPao", .numbers = {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cards, EveryCardTest, ::testing::ValuesIn(kCards));

} // namespace
} // namespace zorvak::testing
