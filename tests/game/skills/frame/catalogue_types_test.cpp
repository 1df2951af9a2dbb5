// The card catalogue takes each card's action and damage type from a prototype of its class; a class that sets the
// wrong type puts a proc in the skill loop, or shows the wrong colour of damage on the card.

#include "game/skills/frame/card_text_source.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

// Expected types are written out by hand instead of being read from a prototype, so a class that
// sets the wrong type fails here even though catalogue and class agree with each other.
TEST(CatalogueTypesTest, EveryCardCarriesTheTypesOfItsClass)
{
    using A = SkillActionType;
    using D = DemageType;
    struct Row {
        const char* card;
        A action;
        D damage;
    };
    // A fusion's types have to be stated, not guessed from its name. 融合_头盔护盾 is 被动属性 like 精钢头盔 but
    // 治疗 like 护盾, and 融合_刚毅反击 is 被动属性 while 融合_嗜血反击 is 主动. Only 晕锤 and 白牛击退 are 被动释放.
    const Row rows[] = {
        {"晕锤", A::被动释放, D::物理},
        {"幽魂形态", A::主动, D::魔法},
        {"雷霆风暴", A::主动, D::魔法},
        {"凤凰重生", A::主动, D::魔法},
        {"白牛击退", A::被动释放, D::物理},
        {"毛皮帽", A::被动属性, D::物理},
        {"魔法盾", A::被动属性, D::物理},
        {"精钢头盔", A::被动属性, D::物理},
        {"融合_自愈盾", A::主动, D::物理},
        {"热烈", A::被动属性, D::物理},
        {"吸血剑", A::被动属性, D::物理},
        {"嗜血", A::被动属性, D::物理},
        {"刚毅", A::被动属性, D::物理},
        {"魔药", A::主动, D::治疗},
        {"反击", A::主动, D::物理},
        {"燃烧路径", A::主动, D::魔法},
        {"蝙蝠狂潮", A::主动, D::魔法},
        {"火焰冲击", A::主动, D::魔法},
        {"串串香", A::主动, D::魔法},
        {"传送", A::主动, D::物理},
        {"地雷", A::主动, D::物理},
        {"手抛地雷", A::主动, D::物理},
        {"火圈", A::主动, D::魔法},
        {"治疗", A::主动, D::治疗},
        {"雷击", A::主动, D::魔法},
        {"毒爆喷射", A::主动, D::魔法},
        {"野蛮冲撞", A::主动, D::物理},
        {"巨力冲刺", A::主动, D::物理},
        {"足球踢", A::主动, D::物理},
        {"旋风斩", A::主动, D::物理},
        {"弹弹乐", A::主动, D::魔法},
        {"斯文锤子", A::主动, D::魔法},
        {"隐匿", A::主动, D::物理},
        {"地裂波", A::主动, D::物理},
        {"召唤动物", A::主动, D::物理},
        {"召唤豪猪", A::主动, D::物理},
        {"护盾", A::主动, D::治疗},
        {"嘲讽", A::主动, D::物理},
        {"缠绕水洼", A::主动, D::魔法},
        {"陷阱", A::主动, D::物理},
        {"暗夜之刃", A::主动, D::魔法},
        {"吹风", A::主动, D::魔法},
        {"狙击箭", A::主动, D::魔法},
        {"钩子", A::主动, D::物理},
        {"召唤小熊", A::主动, D::物理},
        {"抽卡", A::主动, D::物理},
        {"融合_传送热血", A::主动, D::物理},
        {"融合_飞刀陷阱", A::主动, D::物理},
        {"融合_燃烧火焰击", A::主动, D::魔法},
        {"融合_刚毅反击", A::被动属性, D::物理},
        {"融合_嗜血反击", A::主动, D::物理},
        {"融合_传送蝙蝠", A::主动, D::物理},
        {"融合_吸血蝙蝠", A::主动, D::物理},
        {"融合_嘲讽反击", A::主动, D::物理},
        {"融合_雷击治疗", A::主动, D::魔法},
        {"融合_雷云", A::主动, D::魔法},
        {"融合_头盔护盾", A::被动属性, D::治疗},
        {"融合_闪烁嘲讽", A::主动, D::物理},
        {"融合_旋风斩传送", A::主动, D::物理},
        {"融合_召唤厚血豪猪", A::主动, D::物理},
        {"融合_弹弹乐_毒爆", A::主动, D::魔法},
        {"融合_野蛮_热烈", A::主动, D::物理},
    };
    // Has to come before the lookups, because filling is what gives the models the types compared
    // below.
    fillSkillCardTexts();
    // Together with the lookup of each row, equal sizes mean that no card lacks a row. This holds
    // only while no card is listed twice: a repeated row could make up the number for a missing
    // one. A new card therefore needs its row here.
    EXPECT_EQ(cardModels().keys().size(), std::size(rows));
    for (const Row& row : rows) {
        auto model = cardModels().find(row.card);
        // Stops the test before a null model is read. The type checks below only record a failure,
        // so one run lists every wrong type.
        ASSERT_NE(model, nullptr) << row.card;
        EXPECT_EQ(model->skillActionType, row.action) << row.card;
        EXPECT_EQ(model->skillDemageType, row.damage) << row.card;
    }
    // Called only after the last comparison, since the loop reads the filled models.
    fillCardTexts({});
}

} // namespace
} // namespace zorvak::testing
