/*
 * Builds the win and lost panels on a bare canvas and checks what they show for runs of different
 * sizes. The fixture places the panels and keeps their references, and a helper fills the global
 * game state with heroes and their fight totals. The tests then show a result and count slots,
 * rows, cells and comment bubbles. Showing a result twice on the same panels is part of the check,
 * since old content has to give way to new.
 */
#include "content/builder/scene_builder.h"
#include "content/scenes/campaign/stage_result_panels.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/campaign/fight_end_man.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/data/item_catalogue.h"
#include "game/units/view/dan_mu_fight_end_talk.h"

#include <fmt/format.h>

#include <set>

namespace zorvak {
namespace {

class StageResultPanelsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Placing the panels fills `panels` with references to the built objects, which is how the
        // tests reach them without searching the scene.
        world().buildThenCreate([&] {
            SceneBuilder scene(world().scene());
            GameObject& canvas = scene.canvas("Canvas_FightEnd");
            placeStageResultPanels(scene, canvas, canvas.add<FightEndMan>(), panels);
        });
    }

    /// A run of `count` heroes, each with totals of its own.
    std::vector<std::shared_ptr<HeroModel>> run(int count)
    {
        std::vector<std::shared_ptr<HeroModel>> heroes;
        GameMan& game = GameMan::Instance();
        // The game state is a singleton, so heroes and totals of an earlier run are dropped first;
        // otherwise a run of six after one of five would list eleven heroes.
        game.HeroList.clear();
        game.dictPlayerTotal_HeroName_HeroBase = {};
        for (int i = 1; i <= count; ++i) {
            auto hero = std::make_shared<HeroModel>();
            // The number is padded to three digits, so the first hero is Hero_001 with the menu
            // figure skelUI_001.
            hero->HeroName = fmt::format("Hero_{:03}", i);
            hero->SkelUIPath = fmt::format("0UI/Skel/UI/skelUI_{:03}", i);
            heroes.push_back(hero);
            game.HeroList.push_back(hero);
            // The totals are keyed by hero name and are not passed to the panels as an argument.
            // Three heroes get 100, 200 and 300 damage.
            game.dictPlayerTotal_HeroName_HeroBase[hero->HeroName] =
                std::make_shared<FightTotals>(FightTotals{.heroName = hero->HeroName, .damageDealt = 100 * i});
        }
        return heroes;
    }

    static int shownSlots(const StageResultPanels::Panel& panel)
    {
        int shown = 0;
        // A slot counts only when it is active and something has been put into it, so an active
        // but empty slot is not taken for a hero.
        for (const Ref<GameObject>& slot : panel.heroSkelUIList)
            shown += slot->activeSelf() && !slot->children().empty() ? 1 : 0;
        return shown;
    }

    StageResultPanels panels;
};

TEST_F(StageResultPanelsTest, AWinShowsEveryHeroAStatisticsRowPerNameAndACellPerDrop)
{
    const auto heroes = run(3);
    const std::vector<BossDropItem> drops = {BossDropItem::Create("金币", 50, 100),
                                             BossDropItem::Create("升级卷轴", 10, 100)};
    panels.showWin(heroes, drops);

    EXPECT_TRUE(panels.win.veil->activeSelf());
    EXPECT_FALSE(panels.lost.veil->activeSelf());
    EXPECT_EQ(shownSlots(panels.win), 3);
    // Three heroes stand in the middle of the sheet.
    EXPECT_FLOAT_EQ(rectTransformOf(*panels.win.heroSkelUIList[1]).anchoredPosition().x, 0);
    EXPECT_EQ(panels.statistics->children().size(), 3u);
    EXPECT_EQ(panels.dropItemList->children().size(), 2u);
    EXPECT_FALSE(panels.noDrops->activeSelf());
    EXPECT_TRUE(panels.win.弹幕itemList->children().empty()) << "fewer than five heroes say nothing";

    // The second showing has no drops, so the two cells of the first must disappear and the notice
    // must take their place.
    panels.showWin(heroes, {});
    // The children are counted after a step of zero seconds, which runs a frame without moving
    // time on.
    world().step(0);
    EXPECT_TRUE(panels.dropItemList->children().empty()) << "the old cells go";
    EXPECT_TRUE(panels.noDrops->activeSelf());
}

TEST_F(StageResultPanelsTest, FiveHeroesOrMoreEachCommentOnItsOwnLineAndHeight)
{
    // Five is the smallest run that comments, and six is one more than there are places. The
    // second pass also finds the bubbles of the first on the panel, and still only five may
    // remain.
    for (const int count : {5, 6}) {
        const auto heroes = run(count);
        panels.showLost(heroes);
        world().step(0);
        EXPECT_EQ(shownSlots(panels.lost), count);
        // A set drops equal values, so five entries for five bubbles prove that no two are the
        // same.
        std::set<float> heights;
        std::set<float> xs;
        for (const auto& bubble : panels.lost.弹幕itemList->children()) {
            const glm::vec2 at = rectTransformOf(*bubble).anchoredPosition();
            heights.insert(at.y);
            xs.insert(at.x);
        }
        // Five places: a sixth hero has no bubble, and no two bubbles share a height or a start.
        EXPECT_EQ(panels.lost.弹幕itemList->children().size(), 5u) << count;
        EXPECT_EQ(heights.size(), 5u);
        EXPECT_EQ(xs.size(), 5u);
    }
}

} // namespace
} // namespace zorvak
