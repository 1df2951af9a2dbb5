#pragma once

// The camp home of the hub: the player's gold, diamonds, action points, level and experience, the choice of a
// campaign stage up to the next uncleared one, the art of that stage's map, a fake world chat, and the start of the
// chosen stage. A player who has cleared fewer than two stages goes straight into the next one.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

struct MapInfo;
struct UnlockNotice;
struct ZhanYiData;

class TabCampManage : public Behaviour {
public:
    /// Below this progress the hub sends the player straight into the next stage.
    static constexpr int kForcedStartProgress = 2;
    static constexpr int kExpBarWidth = 162;
    static constexpr float kTalkSeconds = 5;

    static TabCampManage* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "TabCampManage"; }

    /// The header texts, the stage label, the map's score and the chat line; the scene binds them.
    std::function<void(std::string_view)> Text_palyerLv;
    std::function<void(std::string_view)> Text_gold;
    std::function<void(std::string_view)> Text_diamond;
    std::function<void(std::string_view)> Text_actionCount;
    std::function<void(std::string_view)> Text_curIndex;
    std::function<void(std::string_view)> Text_关卡分数;
    std::function<void(std::string_view)> Text_talk;
    /// The experience bar's width in pixels.
    std::function<void(int)> setExpBarWidth;
    /// A new map is shown: its ground, title art and idle battle.
    std::function<void(const MapInfo&, int stageNo)> showMap;
    /// The pop-up of a waiting unlock notice.
    std::function<void(const UnlockNotice&)> showNotice;
    /// The red dot of the hero collection's tab button, shown with a tutorial notice.
    std::function<void()> showHeroTabDot;
    /// Opens the player-level list over the camp home, as its tab does.
    std::function<void()> openLevelPanel;

    void Pub_RefrPlayerData();
    void Btn_StageUp();
    void Btn_StageDown();
    void Btn_GoFight();
    /// Starts the shown stage.
    void GoStage();
    /// The older campaign maps, each in a new run.
    void Btn_ZhanYi_1();
    void Btn_ZhanYi_2();
    void Btn_ZhanYi_3();
    /// Leaves the hub for the older menu, where the versus modes start.
    void Btn_Quit();
    /// The older ways out, which no button of the hub offers: the collection scene, and a free gift of energy.
    void Btn_Go_HeroList();
    void Btn_Go_CionShop();
    /// The older chapter entry at the camp home's difficulty; no button of the hub offers it.
    void Pub_ZhanYiClick(const ZhanYiData& data, int BtnLvIndex);
    /// The chapter's event log on the game server.
    void SendLog(std::string_view code);
    /// A top hint under the camp home's canvas, held for six seconds.
    void ShowHint(std::string_view text);
    /// The level in the header leads to the rewards of the player's levels.
    void Btn_GoPanel_天赋()
    {
        if (openLevelPanel)
            openLevelPanel();
    }

    int curStageNo = 1;
    int maxStage = 1;
    std::vector<std::string> talkList;
    /// The difficulty of the older chapter entry.
    std::string curDifficulty = "简单";

    /// The five chat lines.
    static const std::vector<std::string>& chatLines();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void ShowCurStage();
    void ChangeBG();
    void AutoTalk();
    void showTalk();

    static inline Ref<TabCampManage> instance_;

    std::shared_ptr<MapInfo> curMapInfo_;
    std::size_t talkIndex_ = 0;
    bool created_ = false;
};

} // namespace zorvak
