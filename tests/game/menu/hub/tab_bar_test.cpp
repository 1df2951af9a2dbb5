/*
 * Opens the hub's tab bar on a record of chosen progress and checks which panel, camera place,
 * mark, notice or toast follows. TabManager shows its results through callbacks, which the fixture
 * points at its own fields, so the tests read fields instead of a screen. Those fields keep their
 * values when a test clears the world and opens a second hub.
 */
#include "engine/scene/game_object.h"
#include "game/core/core_fixture.h"
#include "game/core/services/tag_manager.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/menu/hub/tab_manager.h"
#include "game/menu/hub/unlock_notice.h"

namespace zorvak {
namespace {

/// A tab bar with every binding recorded.
class TabBarTest : public CoreTest {
protected:
    TabManager& openHub(int progress)
    {
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.playData->playerCampStageData.普通关卡通关进度 = progress;
        world().createObject("TagManager").add<TagManager>();
        GameObject& bar = world().createObject("tabs");
        bindToast(bar.add<TabManager>(), [this](std::string_view text) { toasts.emplace_back(text); });
        TabManager& tabs = *bar.get<TabManager>();
        tabs.showPanel = [this](int tab) { shownPanel = tab; };
        tabs.moveCamera = [this](float x) { cameraX = x; };
        tabs.markTab = [this](int tab, bool chosen) {
            // Only calls with chosen set are recorded, so chosenTab holds the last tab marked,
            // whatever is unmarked around it.
            if (chosen)
                chosenTab = tab;
        };
        tabs.showLevels = [this] { ++levelOverlays; };
        tabs.lockShopTab = [this](bool locked) { shopLocked = locked; };
        tabs.showNotice = [this](const UnlockNotice& notice) { notices.push_back(notice.title); };
        // This first step already opens the camp home and sends its notices, so the bindings have
        // to be in place before it.
        world().step();
        return tabs;
    }

    int shownPanel = -1;
    float cameraX = -1;
    int chosenTab = -1;
    int levelOverlays = 0;
    bool shopLocked = false;
    std::vector<std::string> toasts;
    std::vector<std::string> notices;
};

TEST_F(TabBarTest, TheHubOpensOnTheCampHomeAndTellsEachTutorialOnce)
{
    TabManager& tabs = openHub(6);
    EXPECT_EQ(shownPanel, TabManager::kCampTab);
    EXPECT_EQ(chosenTab, TabManager::kCampTab);
    EXPECT_FLOAT_EQ(cameraX, TabManager::kCampCameraX);
    EXPECT_TRUE(shopLocked);
    EXPECT_EQ(notices, (std::vector<std::string>{"英雄", "解锁英雄"})) << "both tutorials are due at progress 6";
    notices.clear();
    world().clear();
    static_cast<void>(tabs);
    // This hub gets a new PlayerData, so the memory of a told tutorial has to lie outside that
    // object and outlast the cleared world.
    openHub(6);
    EXPECT_TRUE(notices.empty()) << "a tutorial is told once per record";
}

TEST_F(TabBarTest, TheShopWaitsForTheThirdChapterAndTheLevelTabOnlyLaysItsOverlay)
{
    struct Case {
        int progress;
        int tab;
        int panel;
        float cameraX;
        int toasts;
    };
    // Progress 8 refuses the shop with one toast and 9 opens it. The refusal and the level tab
    // both stay on the camp panel with the camera at 0, so the toast and the overlay count are
    // what tell them apart.
    const Case cases[] = {
        {.progress = 8, .tab = TabManager::kShopTab, .panel = TabManager::kCampTab, .cameraX = 0, .toasts = 1},
        {.progress = 9, .tab = TabManager::kShopTab, .panel = TabManager::kShopTab, .cameraX = 10, .toasts = 0},
        {.progress = 2, .tab = TabManager::kHeroTab, .panel = TabManager::kHeroTab, .cameraX = 10, .toasts = 0},
        {.progress = 2, .tab = TabManager::kLevelTab, .panel = TabManager::kCampTab, .cameraX = 0, .toasts = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("progress " + std::to_string(c.progress) + ", tab " + std::to_string(c.tab));
        world().clear();
        toasts.clear();
        TabManager& tabs = openHub(c.progress);
        tabs.OnTabClick(c.tab);
        EXPECT_EQ(shownPanel, c.panel);
        EXPECT_FLOAT_EQ(cameraX, c.cameraX);
        EXPECT_EQ(static_cast<int>(toasts.size()), c.toasts);
        EXPECT_EQ(chosenTab, c.panel) << "a refused tab and the level overlay leave the marks alone";
        EXPECT_EQ(levelOverlays, c.tab == TabManager::kLevelTab ? 1 : 0);
        // Reset by hand because the counter would run on into the next row; panel, mark and camera
        // are set afresh by each openHub.
        levelOverlays = 0;
    }
}

} // namespace
} // namespace zorvak
