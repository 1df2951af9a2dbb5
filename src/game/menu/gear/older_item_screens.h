#pragma once

// The two older item screens, built from the bag's item cells. The item list shows every stack of the player's item
// bag; each listing first hands the player two bolts of coarse cloth and saves, a habit of the screen it was made
// for, and it lists again whenever the game asks for a fresh item list. No scene of the game holds either today.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string>

namespace zorvak {

class GameObject;

class PItemManage final : public Behaviour {
public:
    static PItemManage* Instance() { return instance_.get(); }

    Ref<GameObject> itemList;
    std::string perf_item;

    void listItems();

    std::string_view typeName() const override { return "PItemManage"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    static inline Ref<PItemManage> instance_;
};

/// The older inventory tab: at creation it shows its fight-area panel and nothing else. No scene holds it today.
class TabInvetoryManage final : public Behaviour {
public:
    static TabInvetoryManage* Instance() { return instance_.get(); }

    Ref<GameObject> panel_fightArea;
    Ref<GameObject> panel_monster;
    Ref<GameObject> panel_monsterInfo;
    Ref<GameObject> panel_fighting;
    std::string curZoneName;
    std::string curMonsterName;
    bool isFighting = false;
    std::string curPanelName;

    std::string_view typeName() const override { return "TabInvetoryManage"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<TabInvetoryManage> instance_;
};

} // namespace zorvak
