/*
 * Turns a tab index into the calls that make up a switch: shop timer, panel, camera, button marks
 * and the camp home's header. The start selects the camp tab, sets the shop lock, then gives the
 * tutorial notices before the unlock notices. Progress is read from the player's record at each
 * check and not kept here.
 */
#include "game/menu/hub/tab_manager.h"

#include "game/core/services/tag_manager.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/menu/hub/tab_camp_manage.h"
#include "game/menu/hub/unlock_notice.h"

#include <string>

namespace zorvak {

namespace {

struct Tutorial {
    int progress;
    std::string_view tag;
    std::string_view title;
    std::string_view content;
};

// In rising order of progress: from progress 6 both can be due in one pass, and the second is then
// announced last.
constexpr Tutorial kTutorials[] = {
    {.progress = TabManager::kHeroUpgradeTutorialProgress,
     .tag = "教程-英雄升级",
     .title = "英雄",
     .content = "查看与升级您的英雄"},
    {.progress = TabManager::kHeroUnlockTutorialProgress,
     .tag = "教程-英雄解锁",
     .title = "解锁英雄",
     .content = "10个碎片可以解锁英雄"},
};

} // namespace

void TabManager::onCreate()
{
    instance_ = this;
}

void TabManager::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void TabManager::onStart()
{
    OnTabClick(kCampTab);
    InitBtn();
    tutorialNotices();
    Pub_CheckWaitTo();
}

int TabManager::progress() const
{
    const GameMan* game = GameMan::Existing();
    // A missing game or record counts as 0, which keeps the shop locked and both tutorials back.
    return game && game->playData ? game->playData->playerCampStageData.普通关卡通关进度 : 0;
}

void TabManager::OnTabClick(int index)
{
    if (index < 0 || index >= kTabs)
        return;
    if (index != kShopTab && shopTabOpen)
        shopTabOpen(false);
    if (index == kLevelTab) {
        // The level overlay lies over whatever tab is shown; panels, camera and marks stay.
        if (showLevels)
            showLevels();
        // Leaves oldIndex alone, so the next switch unmarks the tab that really lies under the
        // overlay.
        return;
    }
    if (index == kHeroTab && showHeroDot)
        showHeroDot(false);
    if (index == kShopTab) {
        // Tested at each click, since InitBtn only passes the lock state to the scene. At progress
        // 8 the toast appears and panel, camera and marks stay; at 9 the tab opens.
        if (progress() < kShopUnlockProgress) {
            showToast(kShopLockedToast);
            return;
        }
        if (shopTabOpen)
            shopTabOpen(true);
    }
    if (moveCamera)
        moveCamera(index == kCampTab ? kCampCameraX : kOtherCameraX);
    if (showPanel)
        showPanel(index);
    // The header is written again on return, as the record may have changed while another tab was
    // open.
    if (index == kCampTab)
        if (TabCampManage* camp = TabCampManage::instance())
            camp->Pub_RefrPlayerData();
    if (markTab) {
        // Unmark comes first: when the current tab is clicked again both calls reach the same
        // button, and the other order would leave it unmarked.
        markTab(oldIndex, false);
        markTab(index, true);
    }
    oldIndex = index;
}

void TabManager::InitBtn()
{
    if (lockShopTab)
        lockShopTab(progress() < kShopUnlockProgress);
}

void TabManager::tutorialNotices()
{
    TagManager* tags = TagManager::Instance();
    if (!tags)
        return;
    for (const Tutorial& tutorial : kTutorials) {
        if (progress() < tutorial.progress || !tags->IsShowTag(TagType::TaskNew, tutorial.tag))
            continue;
        if (showHeroDot)
            showHeroDot(true);
        notice(UnlockNotice{.type = "功能",
                            .code = "英雄",
                            .title = std::string{tutorial.title},
                            .content = std::string{tutorial.content}});
        tags->MarkAsViewed(TagType::TaskNew, tutorial.tag);
    }
}

void TabManager::Pub_CheckWaitTo()
{
    if (const auto waiting = takeUnlockNotice())
        notice(*waiting);
}

void TabManager::notice(const UnlockNotice& shown)
{
    if (showNotice)
        showNotice(shown);
}

void TabManager::Pub_TagToGo(std::string_view type, std::string_view code)
{
    // The same two cases as noticeLeadsToHeroes, so a change to one needs the other. Other notices
    // leave the tab as it is.
    if ((type == "功能" && code == "英雄") || type == "解锁英雄")
        OnTabClick(kHeroTab);
}

} // namespace zorvak
