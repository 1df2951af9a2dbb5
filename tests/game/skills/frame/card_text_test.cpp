/*
 * Fills the card catalogue and compares the models with the skill classes their texts come from.
 * One test builds a prototype for each card and expects equal texts and action type, another pins
 * literal fragments and types for chosen cards, and the last covers names that have no class. The
 * models are reached through free functions, not owned by a test, so each test that fills them
 * ends with fillCardTexts({}).
 */
#include "game/skills/frame/card_text_source.h"
#include "game/skills/frame/skill_classes.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

TEST(CardTextTest, EveryCardGetsTheTextsOfItsClass)
{
    fillSkillCardTexts();
    for (const std::string& name : cardModels().keys()) {
        auto prototype = makeSkillClass(cardTextClass(name));
        auto model = findCardModel(name);
        // Recording the failure and continuing, instead of asserting, lets one run report every
        // card without a class and still reach the closing call.
        if (!prototype) {
            ADD_FAILURE() << name << ": no class " << cardTextClass(name);
            continue;
        }
        // Needed beside the comparison below, which two empty texts would also pass.
        EXPECT_FALSE(model->lv1Info.empty()) << name;
        EXPECT_EQ(model->lv1Info, prototype->InfoLV1()) << name;
        EXPECT_EQ(model->lv3Info, prototype->InfoLV3()) << name;
        EXPECT_EQ(model->CardDescription, model->lv1Info) << name;
        EXPECT_EQ(model->skillActionType, prototype->skillActionType) << name;
    }
    fillCardTexts({});
}

TEST(CardTextTest, TypesAndColouredFiguresOfSomeCards)
{
    struct Case {
        const char* card;
        SkillActionType action;
        DemageType damage;
        // Matched as a substring. A part ending in the closing colour tag also proves that the
        // colour stops right after the figure's words.
        const char* lv1Part;
    };
    const Case cases[] = {
        {"火焰冲击", SkillActionType::主动, DemageType::魔法, "120魔法伤害</color>"},
        // A figure followed by "点" is not coloured.
        {"晕锤", SkillActionType::被动释放, DemageType::物理, "1.5秒并造成100点物理伤害"},
        {"白牛击退", SkillActionType::被动释放, DemageType::物理, "击退"},
        {"刚毅", SkillActionType::被动属性, DemageType::物理, "被动技能:增加150最大血量\r\n"},
        {"精钢头盔", SkillActionType::被动属性, DemageType::物理, "<color=#4A885E>200最大血量</color>, 10%物理防御"},
        {"融合_头盔护盾", SkillActionType::被动属性, DemageType::治疗, "120护盾"},
        {"火圈", SkillActionType::主动, DemageType::魔法, "90魔法伤害</color>"},
        {"雷霆风暴", SkillActionType::主动, DemageType::魔法, "打击周边敌方,造成120点魔法伤害"},
        {"治疗", SkillActionType::主动, DemageType::治疗, "150治疗</color>"},
    };
    fillSkillCardTexts();
    for (const Case& c : cases) {
        auto model = findCardModel(c.card);
        EXPECT_EQ(model->skillActionType, c.action) << c.card;
        EXPECT_EQ(model->skillDemageType, c.damage) << c.card;
        EXPECT_NE(model->lv1Info.find(c.lv1Part), std::string::npos) << c.card << ": " << model->lv1Info;
        EXPECT_EQ(model->lv0Info, "0级技能介绍") << c.card;
    }
    fillCardTexts({});
}

TEST(CardTextTest, UnknownClassesHaveNoTexts)
{
    // The null result is what the first test relies on to detect a card whose class is missing.
    EXPECT_FALSE(skillCardTexts("Skill_没有"));
    EXPECT_EQ(makeSkillClass("Skill_没有"), nullptr);
}

} // namespace
} // namespace zorvak::testing
