// Prototypes: a skill that has only been constructed, as the card catalogue makes them, answers its texts and
// types and survives being asked to cast with no holder.

#include "game/skills/area/family_classes.h"
#include "skill_fight_fixture.h"

namespace zorvak::testing {
namespace {

class PrototypeTest : public AreaFightFixture {};

TEST_F(PrototypeTest, EveryClassGivesItsTextsWithoutAHolder)
{
    for (std::string_view name : areaTrapMovementClassNames()) {
        SCOPED_TRACE(name);
        std::unique_ptr<SkillBase> skill = makeAreaTrapMovementSkill(name);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->skillActionType, SkillActionType::主动);
        EXPECT_FALSE(skill->SkillName.empty());
        skill->InfoLV1();
        skill->InfoLV3();
        EXPECT_FALSE(skill->useSkill(nullptr, nullptr)) << "no holder, no cast";
    }
    EXPECT_EQ(makeAreaTrapMovementSkill("Skill_HuoYanChongJi"), nullptr);
}

TEST_F(PrototypeTest, CardTextsColourTheirFigures)
{
    struct Case {
        const char* className;
        const char* fragment;
        bool coloured;
    };
    const Case cases[] = {
        {"Skill_HuoQuan", "90魔法伤害", true},
        {"Skill_XianJin", ",2秒缠绕", true},
        {"Skill_RanShaoLuJing", "40魔法伤害", true},
        {"Skill_LeiJiFengBao", "120点魔法伤害", false},
    };
    for (const Case& c : cases) {
        const std::string text = makeAreaTrapMovementSkill(c.className)->InfoLV1();
        const bool coloured = text.find(std::string(c.fragment) + "</color>") != std::string::npos;
        EXPECT_EQ(coloured, c.coloured) << c.className << ": " << text;
        EXPECT_NE(text.find(c.fragment), std::string::npos) << c.className;
    }
}

} // namespace
} // namespace zorvak::testing
