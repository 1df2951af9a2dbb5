// The result panel's "next stage" of a forest stage, through the real campaign scene: the new stage stands on its
// own chapter's ground under its own chapter's title.

#include "content/scenes/campaign/campaign_view.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/fight_end_man.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/data/fixed_stage.h"
#include "game/data/map_catalogue.h"
#include "game/data/map_info.h"

#include <memory>
#include <string>

namespace zorvak {
namespace {

struct ShownMap {
    std::string ground;
    std::string title;
};

class NextStageMapTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.Init();
    }

    void TearDown() override
    {
        world().setTimeScale(1);
        CoreTest::TearDown();
    }

    /// Lets the campaign scene open its stage, then reads what it shows.
    static ShownMap openedStage()
    {
        // The load takes effect at the end of a frame, the scene starts in the next.
        for (int frame = 0; frame < 3; ++frame)
            world().step();
        const std::vector<CampaignView*> views = world().findAll<CampaignView>();
        if (views.size() != 1 || !views.front()->ground || !views.front()->waveBar.chapterTitle)
            return {};
        return {.ground = views.front()->ground->picture(), .title = views.front()->waveBar.chapterTitle->picture};
    }

    static ShownMap expectedOf(int stageNo)
    {
        const std::shared_ptr<MapInfo> map = mapOfStage(stageNo);
        return map ? ShownMap{.ground = "maps/" + map->Id + "/ground", .title = map->艺术字Path} : ShownMap{};
    }
};

TEST_F(NextStageMapTest, TheNextForestStageInANewChapterShowsThatChaptersGroundAndTitle)
{
    for (const int stageNo : {3, 6, 9}) {
        ASSERT_TRUE(launchStage(forestCampaign, stageNo));
        const ShownMap before = openedStage();
        EXPECT_EQ(before.ground, expectedOf(stageNo).ground) << stageNo;
        ASSERT_NE(FightEndMan::instance(), nullptr);
        FightEndMan::instance()->Btn_NextStage();
        const ShownMap after = openedStage();
        EXPECT_EQ(CampStageMan::CampStageNo, stageNo + 1);
        EXPECT_EQ(after.ground, expectedOf(stageNo + 1).ground) << stageNo + 1;
        EXPECT_EQ(after.title, expectedOf(stageNo + 1).title) << stageNo + 1;
        EXPECT_NE(after.ground, before.ground) << stageNo + 1;
        EXPECT_NE(after.title, before.title) << stageNo + 1;
    }
}

} // namespace
} // namespace zorvak
