// Every unit class, made from its template at a low and a high level, fights a plain opponent to the end.

#include "content/units/figure_look.h"
#include "content/units/unit_templates.h"
#include "engine/scene/registry.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/units/roster/unit_roster.h"
#include "game/units/unit_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace zorvak::testing {
namespace {

/// Skills that some classes add for themselves; the skills are not part of these tests, so a stand-in object
/// answers for each one not yet built.
constexpr std::array kOwnSkills{"Prefabs/Skill/Skill_雷击", "Prefabs/Skill/Skill_火焰冲击",
                                "Prefabs/Skill/Skill_XianJin", "Prefabs/Skill/Skill_JiPao", "Prefabs/Skill/Skill_背摔"};

/// Classes that never strike: a spectator, a bare unit and the castle.
const std::set<std::string_view> kNeverStrike{"Hero_GuanZhong", "Hero_Entity", "Hero_JiDi"};

constexpr int kLowLevel = 1;
constexpr int kHighLevel = 15;
// Measured in summed world steps, as fightToTheEnd() counts them, and not in real time.
constexpr float kFightLimit = 400;
/// An opponent that lets even the weakest class land a few blows.
constexpr UnitRecipe kSparringPartner{
    .name = "陪练", .career = "战士", .maxHp = 800, .damage = 30, .attackCD = 1.2f, .attackType = 1};

class UnitTemplateFight : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        static std::vector<TemplateRegistration> standIns;
        for (const char* path : kOwnSkills)
            if (!findTemplate(path))
                standIns.emplace_back(path, [](GameObject&) {});
    }

    /// A unit from its template, set up as a fight scene does.
    HeroBase& field(std::string_view path, const std::string& tag, glm::vec3 at, int level)
    {
        Ref<GameObject> object = world().instantiate(path, at);
        EXPECT_TRUE(object) << path;
        auto* unit = object->get<HeroBase>();
        // SwitchTeam() is handed nothing but the object, so the side has to be in its tag before
        // that call.
        object->setTag(tag);
        unit->teamManager = &registry;
        registry.SwitchTeam(*object);
        unit->InitHpBar(*object);
        unit->InitHeroLv(level);
        return *unit;
    }

    /// Steps until a side is wiped or the limit passes; answers whether a side was wiped.
    bool fightToTheEnd()
    {
        // Looks for a wiped side before each step, so the world stands still from the moment the
        // fight is decided and the caller reads the units as the last blow left them.
        for (float elapsed = 0; elapsed < kFightLimit; elapsed += GameTime::kStep) {
            if (registry.isTeamP1AllDie() || registry.isTeamP2AllDie())
                return true;
            world().step();
        }
        return false;
    }
};

TEST_F(UnitTemplateFight, EveryClassHasATemplateThatCarriesIt)
{
    const std::vector<const RosterRow*> rows = rosterRows();
    // Pins the size of the roster: whoever adds or removes a row has to change this number too.
    EXPECT_EQ(rows.size(), 81u);
    for (const RosterRow* row : rows) {
        const std::string_view path = unitTemplateOf(row->className);
        ASSERT_FALSE(path.empty()) << row->className;
        Ref<GameObject> object = world().instantiate(path);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->get<HeroBase>()->typeName(), row->className);
        EXPECT_TRUE(object->tag().empty()) << "templates are untagged";
        EXPECT_NE(object->get<FigureLook>(), nullptr);
        EXPECT_NE(object->get<BoxCollider>(), nullptr);
        for (const char* part : {"shadow", "HPBarV2", "SkelSkeletonAnimation", "SideBar/Slider/Fill"})
            EXPECT_NE(object->find(part), nullptr) << row->className << " lacks " << part;
        EXPECT_EQ(object->child(0).name(), "SideBar") << "child 0 is the side-bar dummy";
        const UnitRecipe& unit = row->unit;
        // A row whose shotForm or shot is None never shoots. Otherwise EveryAttack shoots whatever
        // the attackType, and any other shot step counts only with attackType 2: such a step with
        // attackType 1 must leave the bullet empty.
        const bool shoots = row->shotForm != ShotForm::None && unit.shot != ShotStep::None &&
                            (unit.shot == ShotStep::EveryAttack || unit.attackType == 2);
        const std::string& bullet = object->get<HeroBase>()->bullet;
        // Compares two booleans, so it fails both for a shooter without a bullet and for a bullet
        // on a unit that does not shoot.
        EXPECT_EQ(!bullet.empty(), shoots) << row->className << " has a shot exactly when it shoots";
        if (!bullet.empty()) {
            EXPECT_NE(findTemplate(bullet), nullptr) << bullet;
        }
    }
}

TEST_F(UnitTemplateFight, EveryUnitModelNamesATemplateThatCarriesAUnit)
{
    // The campaign spawns every wave's monster from its model's template, the fixed stages' own units too.
    for (const KeyedTable<HeroModel>* table : {&heroModels(), &footmanModels(), &lookupOnlyModels()})
        for (const auto& model : table->records()) {
            Ref<GameObject> object = world().instantiate(model->PrefabPath);
            // Ends the test at the first model without a template, because the next check
            // dereferences the object.
            ASSERT_TRUE(object) << model->HeroName;
            EXPECT_NE(object->get<HeroBase>(), nullptr) << model->HeroName;
        }
}

TEST_F(UnitTemplateFight, EveryTemplateBuildsWithoutFault)
{
    // Goes through the list of template paths itself, so it also covers templates that no roster
    // row leads to.
    for (std::string_view path : unitTemplatePaths())
        EXPECT_TRUE(world().instantiate(path)) << path;
}

TEST_F(UnitTemplateFight, SummonsAndReusedEntriesKeepTheirOwnNamesAndStats)
{
    struct Case {
        std::string_view path;
        std::string_view name;
        int hp;
        int damage;
    };
    // The stats are read straight after instantiation, with no InitHeroLv() call, so these are the
    // values the template itself sets. A name need not match the end of its path: Mons克系_绿虾
    // carries 克系怪物_绿虾.
    const Case cases[] = {
        {"Prefabs/Summon/乌龟", "乌龟", 650, 40},
        {"Prefabs/Summon/螃蟹", "螃蟹", 1800, 90},
        {"Prefabs/Hero2/Hero_012", "Hero_012", 700, 45},
        {"Prefabs/Hero2/Mons克系_绿虾", "克系怪物_绿虾", 800, 45},
    };
    for (const Case& entry : cases) {
        Ref<GameObject> object = world().instantiate(entry.path);
        ASSERT_TRUE(object);
        const HeroBase& unit = *object->get<HeroBase>();
        EXPECT_EQ(unit.HeroName, entry.name);
        EXPECT_EQ(unit.HpMax, entry.hp) << entry.path;
        EXPECT_EQ(unit.damage, entry.damage) << entry.path;
    }
}

// The parameter is a class name and a level, so a failure points at one class at one level and the
// other fights still run.
class EveryClassFights : public UnitTemplateFight,
                         public ::testing::WithParamInterface<std::tuple<std::string_view, int>> {};

TEST_P(EveryClassFights, ToTheEndWithoutFault)
{
    const auto [className, level] = GetParam();
    const std::string_view path = unitTemplateOf(className);
    ASSERT_FALSE(path.empty());
    // The two start 8 units apart on opposite sides. Only the unit under test comes from a
    // template and gets a level; its opponent is a plain unit built from the fixed recipe.
    HeroBase& unit = field(path, "P1", {-4, 0, 0}, level);
    PlainUnit& opponent = spawn("P2", {4, 0, 0}, kSparringPartner);
    EXPECT_TRUE(fightToTheEnd()) << className << " at level " << level;
    // Classes that never strike are let off this check alone. Their fight must still end with a
    // side wiped within the limit.
    if (!kNeverStrike.contains(className)) {
        EXPECT_GT(opponent.TotalBeRealDamage, 0) << className << " struck";
    }
    // Fails when both have fallen as well as when both still stand.
    EXPECT_NE(unit.isLive, opponent.isLive) << "one side is left standing";
}

std::vector<std::tuple<std::string_view, int>> everyClassAtTwoLevels()
{
    std::vector<std::tuple<std::string_view, int>> cases;
    // Gives two cases for each row, so 81 rows make 162 fights. The tuples hold string views and
    // are used long after this function returns, so the names in the roster have to stay in place
    // for the whole run.
    for (const RosterRow* row : rosterRows())
        for (int level : {kLowLevel, kHighLevel})
            cases.emplace_back(row->className, level);
    return cases;
}

// GoogleTest wants unique names made of letters, digits and underscores. The level suffix keeps
// the two cases of a class apart: Hero_JiDi becomes Hero_JiDi_Lv1 and Hero_JiDi_Lv15.
std::string caseName(const ::testing::TestParamInfo<std::tuple<std::string_view, int>>& info)
{
    return std::string(std::get<0>(info.param)) + "_Lv" + std::to_string(std::get<1>(info.param));
}

// The list is built while GoogleTest registers its tests, before any SetUp() runs, so rosterRows()
// has to work without the fixture.
INSTANTIATE_TEST_SUITE_P(Roster, EveryClassFights, ::testing::ValuesIn(everyClassAtTwoLevels()), caseName);

} // namespace
} // namespace zorvak::testing
