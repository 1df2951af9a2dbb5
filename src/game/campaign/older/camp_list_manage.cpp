/*
 * Feeds the chapter list and turns its presses into scene changes. On start the rows go out
 * through showChapterRows; a pressed row comes back to Pub_ZhanYiInfoClick, which sends the
 * chapter and its numbered buttons to showStagePanel. A stage button then goes through
 * startForestStage and a map button through openOlderMap, and both fill the shared run state
 * before they load the scene that reads it.
 */
#include "game/campaign/older/camp_list_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/campaign_stage_data.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/progress/player_stage_progress_manage.h"
#include "game/core/state/game_man.h"
#include "game/data/fixed_stage.h"
#include "game/data/map_catalogue.h"

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

constexpr std::array<std::string_view, 3> kMapScenes{"3ZhanYi1", "3ZhanYi2", "3ZhanYi3"};

void setShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

} // namespace

std::vector<StageButton> stageButtons(int stageCount, int passStageNo)
{
    std::vector<StageButton> buttons;
    // With 5 stages and 2 passed, buttons 1 to 3 are open and 4 and 5 stay closed, since 2 + 1 >=
    // curNo fails from 4 on.
    for (int curNo = 1; curNo <= stageCount; ++curNo)
        buttons.push_back({.curNo = curNo, .open = passStageNo + 1 >= curNo && curNo <= forestStageCount});
    return buttons;
}

bool startForestStage(int curNo)
{
    if (!prepareStage(forestCampaign, curNo))
        return false;
    // Set only once prepareStage has accepted the number, so a refused stage leaves the former map
    // in place.
    CampStageMan::mapInfo = mapOfStage(curNo);
    world().loadScene(kCampaignScene);
    return true;
}

void openOlderMap(int mapNo)
{
    if (mapNo < 1 || mapNo > static_cast<int>(kMapScenes.size()))
        return;
    GameMan::Instance().InitNewFight();
    const std::string_view scene = kMapScenes[static_cast<std::size_t>(mapNo - 1)];
    // Written after InitNewFight, so that nothing the new run resets can lose the name.
    campaignStageData().curScenesName = std::string(scene);
    world().loadScene(scene);
}

void CampListManage::onCreate()
{
    instance_ = this;
}

void CampListManage::onDestroy()
{
    // A newer list may already have registered itself; only the current holder clears the
    // reference.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void CampListManage::onStart()
{
    setShown(panel_小人信息介绍, false);
    setShown(panel_战役介绍, false);
    ShowList();
}

void CampListManage::ShowList()
{
    std::vector<ChapterRow> rows;
    for (ZhanYiData& chapter : std::vector<ZhanYiData>{shrineChapter()}) {
        // The name is read here, before the next line moves the chapter into its row.
        const int passLv = PlayerStageProgressManage::GetPassLv(curDifficulty, chapter.Name);
        rows.push_back({.model = std::move(chapter), .curPassLv = passLv});
    }
    if (showChapterRows)
        showChapterRows(rows);
}

void CampListManage::Pub_ZhanYiInfoClick(const ZhanYiData& data)
{
    GameMan& game = GameMan::Instance();
    // Any chapter but kProgressChapter, or a game without playData, counts as 0 passed, which
    // opens stage 1 alone.
    const int passStageNo =
        data.Name == kProgressChapter && game.playData ? game.playData->playerCampStageData.普通关卡通关进度 : 0;
    setShown(panel_小人信息介绍, true);
    setShown(canvas_Over, false);
    if (showStagePanel)
        showStagePanel(data, stageButtons(data.StageCount, passStageNo));
}

void CampListManage::Btn_CloseStagePanel()
{
    setShown(panel_小人信息介绍, false);
    setShown(canvas_Over, true);
}

void CampListManage::Btn_Clike(int curNo)
{
    // The result is dropped: for a refused stage number the player just stays on the list.
    startForestStage(curNo);
}

void CampListManage::Btn_ZhanYiWenHao()
{
    setShown(panel_战役介绍, true);
}

void CampListManage::Btn_Go_HeroList()
{
    world().loadScene(kCollectionScene);
}

void CampListManage::Btn_Go_CionShop()
{
    GameMan& game = GameMan::Instance();
    game.record().energy += kEnergyGift;
    game.UpdatePlayer();
}

void CampListManage::Btn_Quit()
{
    // The older menu is the way back; a build without it goes back to the hub.
    world().loadScene(findSceneRecipe(kMenuScene) ? kMenuScene : kHubScene);
}

void CampListManage::Btn_ZhanYi_1()
{
    openOlderMap(1);
}

void CampListManage::Btn_ZhanYi_2()
{
    openOlderMap(2);
}

void CampListManage::Btn_ZhanYi_3()
{
    openOlderMap(3);
}

} // namespace zorvak
