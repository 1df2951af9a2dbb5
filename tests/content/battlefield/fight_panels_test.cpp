/*
 * Checks the statistics panel, the talk after a fight and the line-up preview. placed builds a
 * panel on the scene's canvas; the test then takes the controller from the returned object, fills
 * it through Setup and steps the world before it reads labels, sliders and pictures back. No fight
 * runs: unit makes heroes whose totals are written in directly. What is checked above all is how
 * the panels cope with gaps, such as a hero without a model, a missing line or an unknown name.
 */
#include "content/battlefield/fight_panels.h"
#include "content/builder/scene_builder.h"
#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/core/records/lineup.h"
#include "game/units/hero/unit_class.h"
#include "game/units/view/panel_fight_end_talk.h"
#include "game/units/view/panel_fight_total.h"
#include "game/units/view/panel_start_info.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr UnitRecipe kPlain{.name = "木桩", .career = "战士", .maxHp = 1000, .damage = 10, .attackType = 1};
constexpr std::string_view kPortrait = "Prefabs/Test/portrait";

// Registers an empty object under the portrait's path while the program starts, so a panel that
// asks for this portrait gets a child to show.
const TemplateRegistration kPortraitTemplate{std::string(kPortrait), [](GameObject&) {}};

class FightPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene("test", Orientation::Landscape);
        resetFaultCount();
    }

    void TearDown() override { world().clear(); }

    /// Places a widget on a canvas as a scene does, so that it is created after it is built.
    GameObject& placed(const Widget& widget)
    {
        GameObject* made = nullptr;
        // The widget is built inside the callback, which has to run before buildThenCreate
        // returns, because the pointer is dereferenced right after.
        world().buildThenCreate([&] {
            SceneBuilder scene(world().scene());
            made = &scene.place(scene.canvas(), Anchor::Center, {0, 0}, widget);
        });
        return *made;
    }

    HeroBase& unit(std::string portrait, int dealt, int kills)
    {
        GameObject& object = world().createObject("unit");
        auto& hero = object.add<UnitClass>(kPlain);
        // A unit gets a model if it has a portrait or a kill count of 0 or more. An empty portrait
        // with -1 kills therefore stands for a unit with no model at all.
        if (!portrait.empty() || kills >= 0) {
            hero.heroModel = std::make_shared<HeroModel>();
            hero.heroModel->SkelUIPath = std::move(portrait);
        }
        hero.TotalRealDamage = dealt;
        hero.TotalKillCount = std::max(kills, 0);
        return hero;
    }

    void stepFor(float seconds)
    {
        const int frames = static_cast<int>(seconds / GameTime::kStep + 0.5f);
        for (int i = 0; i < frames; ++i)
            world().step();
    }
};

TEST_F(FightPanelsTest, TheStatisticsPanelHasARowPerUnitInTheGivenOrder)
{
    GameObject& panel = placed(fightTotalPanel());
    EXPECT_FALSE(panel.activeSelf()) << "it hides when made";
    auto& controller = *panel.get<Panel_FightTotal>();
    HeroBase& hero = unit(std::string(kPortrait), 250, 3);
    HeroBase& squad = unit("", 1000, 0);
    HeroBase& bare = unit("", 0, -1);
    // The last argument holds the values that count as full. 250 of 1000 puts the slider at 25 and
    // 1000 at 100. A full value of 0 must work as well.
    controller.Setup({&hero, &squad, &bare}, "玩家一", {.输出 = 1000, .承伤 = 0, .控制 = 0});
    world().step();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(controller.text_playerName->text, "玩家一");
    GameObject& rows = *controller.itemList;
    ASSERT_EQ(rows.childCount(), 3);
    const auto row = [&](int i) -> Pref_TotalItem& { return *rows.child(i).get<Pref_TotalItem>(); };
    EXPECT_EQ(row(0).text_输出->text, "250");
    EXPECT_FLOAT_EQ(row(0).slider_输出->value(), 25);
    EXPECT_EQ(row(0).text_击杀->text, "击杀 3");
    EXPECT_EQ(row(0).text_控制->text, "0.0");
    EXPECT_FLOAT_EQ(row(1).slider_输出->value(), 100);
    EXPECT_EQ(row(1).text_击杀->text, "");
    EXPECT_EQ(row(0).skelUIparent->childCount(), 1) << "a hero shows its portrait";
    EXPECT_EQ(row(1).skelUIparent->childCount(), 0) << "a squad has none and shows its row without";
    // This unit has no model, so the row may not reach for a portrait path.
    EXPECT_EQ(row(2).skelUIparent->childCount(), 0);

    // Setting up again replaces the rows and does not add to them. The old ones leave during the
    // step below.
    controller.Setup({&squad}, "玩家一", {});
    world().step();
    EXPECT_EQ(rows.childCount(), 1) << "old rows go";
    // The close button is a toggle: the first press hides the panel, the second shows it again.
    controller.Btn_ClickClose();
    EXPECT_FALSE(panel.activeSelf());
    controller.Btn_ClickClose();
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(FightPanelsTest, TheStatisticsPanelIsAsTallAsItsRowsAndKeepsItsTop)
{
    GameObject& panel = placed(fightTotalPanel());
    auto& controller = *panel.get<Panel_FightTotal>();
    RectTransform& rect = rectTransformOf(panel);
    // y runs upwards, so the top edge is the lower edge plus the height.
    const auto top = [&] { return rect.canvasBounds().y + rect.canvasBounds().height; };
    std::vector<HeroBase*> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(&unit("", 100 * i, 0));
    controller.Setup(five, "玩家一", {});
    world().step();
    // Kept by value, since the next Setup resizes this same panel.
    const float fiveTall = rect.size().y;
    const float fiveTop = top();
    controller.Setup({five[0]}, "玩家一", {});
    world().step();
    // One step more than above, as the old rows have to leave before the height can settle.
    world().step();
    const float oneTall = rect.size().y;
    // Five rows and one row differ by four, so a quarter of the difference is one row with its
    // gap.
    const float rowPitch = (fiveTall - oneTall) / 4;
    EXPECT_GT(rowPitch, 100) << "each row takes its own height, no more";
    EXPECT_LT(oneTall, fiveTall / 2) << "one row a side sits in a panel for one";
    EXPECT_FLOAT_EQ(top(), fiveTop) << "the panel shrinks up towards its title";
}

TEST_F(FightPanelsTest, EndTalkLinesShowAfterTheirDelaysAndAMissingOneLeavesItsRowHidden)
{
    GameObject& panel = placed(fightEndTalkPanel());
    auto& controller = *panel.get<Panel_FightEndTalk>();
    ASSERT_EQ(controller.itemList.size(), 5u);
    for (const Ref<GameObject>& row : controller.itemList)
        EXPECT_FALSE(row->activeSelf());
    // One optional line per row, with number 1 left empty. Its row stays hidden and the later
    // lines do not move up into it.
    std::vector<std::optional<FightEndTalkInfo>> lines(5);
    for (int i : {0, 2, 3, 4})
        lines[static_cast<std::size_t>(i)] = FightEndTalkInfo{.heroIconPath = "icon" + std::to_string(i),
                                                              .delay = static_cast<float>(i + 1),
                                                              .content = "第" + std::to_string(i + 1) + "句"};
    controller.Setup(lines);
    // Just past the first delay, so row 0 is up while row 2, due at 3 s, is not.
    stepFor(1.05f);
    EXPECT_TRUE(controller.itemList[0]->activeSelf());
    EXPECT_FALSE(controller.itemList[2]->activeSelf()) << "its delay has not passed";
    // Now 5.05 s in all, past the last delay of 5 s.
    stepFor(4);
    EXPECT_FALSE(controller.itemList[1]->activeSelf());
    for (int i : {0, 2, 3, 4}) {
        GameObject& row = *controller.itemList[static_cast<std::size_t>(i)];
        EXPECT_TRUE(row.activeSelf()) << i;
        EXPECT_EQ(row.find("Talk")->get<Label>()->text, "第" + std::to_string(i + 1) + "句");
        EXPECT_EQ(row.find("Icon_英雄")->get<Image>()->picture, "icon" + std::to_string(i));
    }
}

TEST_F(FightPanelsTest, TheLineUpPreviewShowsThreeCardsAndCopesWithAnUnknownHero)
{
    EXPECT_EQ(skillLevelFrame(1, false), "UI/fight/skill_bg_lv1");
    EXPECT_EQ(skillLevelFrame(3, true), "UI/fight/skill_bg_lv3S");
    // Only levels 1 to 3 have a frame. A level outside that range gives an empty name, not a path
    // to a picture that does not exist.
    EXPECT_EQ(skillLevelFrame(0, false), "");
    EXPECT_EQ(skillLevelFrame(4, true), "");

    GameObject& panel = placed(startInfoPanel());
    auto& controller = *panel.get<Panel_StartInfo>();
    StageHero unknown{.heroName = "不存在的英雄", .HasE1 = true};
    // Name, level and whether the card is a super one. There are four cards for three places, so
    // the last is not shown.
    unknown.skillList = {{"火焰冲击", 2, true}, {"火焰冲击", 0, false}, {"火焰冲击", 1, false}, {"火焰冲击", 3, false}};
    controller.Setup({unknown, StageHero{.heroName = "另一个"}}, "对手");
    world().step();
    GameObject& rows = *controller.itemList;
    ASSERT_EQ(rows.childCount(), 2);
    const Pref_Item_StartInfo& first = *rows.child(0).get<Pref_Item_StartInfo>();
    // The name is in no hero table, so the picture stays blank while the rest of the row is still
    // filled in.
    EXPECT_EQ(first.icon_hero->picture, "") << "no icon, and no fault";
    EXPECT_TRUE(first.icon英雄天赋->activeSelf());
    EXPECT_EQ(first.icon_skill_lv[0]->picture, "UI/fight/skill_bg_lv2S");
    EXPECT_TRUE(first.icon_skill_super[0]->activeSelf());
    // The card itself still shows its icon, as the loop below checks; only the frame depends on
    // the level.
    EXPECT_EQ(first.icon_skill_lv[1]->picture, "") << "a level-0 card has no frame";
    EXPECT_FALSE(first.icon_skill_super[1]->activeSelf());
    for (const Ref<Image>& icon : first.icon_skill)
        EXPECT_TRUE(icon->object().activeSelf()) << "the first three of four cards";
    const Pref_Item_StartInfo& second = *rows.child(1).get<Pref_Item_StartInfo>();
    // This hero brings no cards, so all its skill icons are switched off and no blank ones are
    // left.
    for (const Ref<Image>& icon : second.icon_skill)
        EXPECT_FALSE(icon->object().activeSelf());
    EXPECT_FALSE(second.icon英雄天赋->activeSelf());
}

} // namespace
} // namespace zorvak::testing
