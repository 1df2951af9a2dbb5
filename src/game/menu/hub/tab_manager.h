#pragma once

// The hub's tab bar: five tabs (daily shop, gear, camp home, collection, player levels), the camp home shown at
// start. A switch shows one content panel, moves the camera beside the idle battle and marks the chosen button;
// the level tab only lays its overlay over what is shown. The shop stays locked until the third chapter is cleared.
// At the first frame the bar also tells the two tutorial notices and the waiting unlock notices, once each.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string_view>

namespace zorvak {

struct UnlockNotice;

class TabManager : public Behaviour {
public:
    static constexpr int kTabs = 5;
    static constexpr int kShopTab = 0;
    static constexpr int kCampTab = 2;
    static constexpr int kHeroTab = 3;
    static constexpr int kLevelTab = 4;
    /// Cleared stages that open the shop tab.
    static constexpr int kShopUnlockProgress = 9;
    static constexpr float kCampCameraX = 0;
    static constexpr float kOtherCameraX = 10;
    static constexpr std::string_view kShopLockedToast = "通关第三章解锁";
    static constexpr int kHeroUpgradeTutorialProgress = 2;
    static constexpr int kHeroUnlockTutorialProgress = 6;

    static TabManager* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "TabManager"; }

    // --- Scene bindings
    /// Shows the content panel of one tab and hides the others.
    std::function<void(int tab)> showPanel;
    /// The camera's x; y and z stay.
    std::function<void(float x)> moveCamera;
    /// One button chosen or not.
    std::function<void(int tab, bool chosen)> markTab;
    /// The player-level overlay.
    std::function<void()> showLevels;
    std::function<void(bool shown)> showHeroDot;
    std::function<void(bool locked)> lockShopTab;
    std::function<void(const UnlockNotice&)> showNotice;
    /// The daily shop's countdown runs only while its tab is open.
    std::function<void(bool open)> shopTabOpen;

    void OnTabClick(int index);
    /// Announces the first waiting hero and free-skill unlocks; the later replaces the earlier in the one pop-up.
    void Pub_CheckWaitTo();
    /// The see-details button of a notice: a new function of the heroes or a new hero opens the collection.
    void Pub_TagToGo(std::string_view type, std::string_view code);

    int oldIndex = 0;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void InitBtn();
    void tutorialNotices();
    int progress() const;
    void notice(const UnlockNotice& shown);

    static inline Ref<TabManager> instance_;
};

} // namespace zorvak
