// The hero choice of the ladder shop shows what each hero's template makes of it, also for the heroes that reuse
// another hero's class under their own name and skin.

#include "engine/ui/label.h"
#include "game/shop/common/panel_choose_hero.h"
#include "shop_fixture.h"

#include <gmock/gmock.h>

namespace zorvak {
namespace {

using ::testing::HasSubstr;

TEST_F(ShopTest, HeroCardsOfReusedClassesShowTheirClassesTagAndValues)
{
    struct Case {
        const char* hero;
        const char* tag;
        const char* stats;
    };
    // 蓝龙 fights as 铁暴龙, 可斯 as 乃龙, 玉蛇 and 冰鸟 as 吉蛋.
    const Case cases[] = {
        {"Hero_012", "近战-冲锋", "生命 700  护甲"}, {"Hero_013", "法师-火", "生命 460  护甲"},
        {"Hero_015", "辅助-治疗", "生命 460  护甲"}, {"Hero_016", "辅助-治疗", "生命 460  护甲"},
        {"Hero_001", "近战-反击", "生命 800  护甲"},
    };
    ShopManageV0& shop = openRound(4, {""});
    ASSERT_TRUE(shop.panelChooseHero);
    PanelChooseHero& panel = *shop.panelChooseHero;
    GameMan& game = GameMan::Instance();
    for (const Case& c : cases) {
        const auto model = game.heroModel_dic.find(c.hero);
        ASSERT_TRUE(model) << c.hero;
        panel.Setup({model}, false);
        const PanelChooseHero::HeroCard& card = panel.heroPanels[0];
        ASSERT_TRUE(card.text_heroTag && card.text_stats) << c.hero;
        EXPECT_EQ(card.text_heroTag->text, c.tag) << c.hero;
        EXPECT_THAT(card.text_stats->text, HasSubstr(c.stats)) << c.hero;
        world().step();
    }
}

} // namespace
} // namespace zorvak
