#pragma once

// The chapter list "2ZhanYiList", the older way into the campaign: it lists the chapters, opens a chapter's panel of
// numbered stage buttons and starts a stage of the forest campaign in the fight scene. Its other buttons lead to the
// three older map scenes, to the hero collection and back to the older menu. The list keeps nothing between visits.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/state/ordered_map.h"
#include "game/data/chapter_record.h"
#include "game/data/stage_monster_data.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;

/// One chapter of the list with its stored progress under the list's difficulty.
struct ChapterRow {
    ZhanYiData model;
    int curPassLv = 0;
};

/// One numbered button of a chapter's stage panel.
struct StageButton {
    int curNo = 0;
    bool open = false;
};

class CampListManage : public Behaviour {
public:
    static constexpr std::string_view kListScene = "2ZhanYiList";
    static constexpr std::string_view kMenuScene = "1Menu";
    static constexpr std::string_view kCollectionScene = "2TuJian";
    static constexpr std::string_view kDefaultDifficulty = "简单";
    /// The chapter whose stages follow the campaign progress; every other one starts at its first stage.
    static constexpr std::string_view kProgressChapter = "第一章";
    static constexpr int kEnergyGift = 100;
    static constexpr float kHintHoldSeconds = 6;

    static CampListManage* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "CampListManage"; }

    std::string curDifficulty{kDefaultDifficulty};

    /// The scene shows the rows, and a chapter's stage panel with its buttons.
    std::function<void(const std::vector<ChapterRow>&)> showChapterRows;
    std::function<void(const ZhanYiData&, const std::vector<StageButton>&)> showStagePanel;
    Ref<GameObject> panel_小人信息介绍;
    Ref<GameObject> panel_战役介绍;
    /// The list's top strip, hidden while the stage panel is open.
    Ref<GameObject> canvas_Over;

    void ShowList();
    /// A chapter row's press: its stage panel with the stages its progress opens.
    void Pub_ZhanYiInfoClick(const ZhanYiData& data);
    /// The stage panel's close button.
    void Btn_CloseStagePanel();
    /// A stage button's press.
    void Btn_Clike(int curNo);

    void Btn_ZhanYiWenHao();
    void Btn_Go_HeroList();
    /// A free gift of energy, saved at once; no button of the scene offers it.
    void Btn_Go_CionShop();
    void Btn_Quit();
    void Btn_ZhanYi_1();
    void Btn_ZhanYi_2();
    void Btn_ZhanYi_3();

    // --- The older chapter launch, which no button offers (camp_list_launch.cpp)
    /// Keeps the chapter and its table for the run, logs it, and opens the chapter's map or, for the shrine, its fight.
    void Pub_ZhanYiClick(const ZhanYiData& data, int BtnLvIndex);
    /// A top hint on the list's canvas, held for six seconds.
    void ShowHint(std::string_view text);
    /// The chapter's event log on the game server.
    void SendLog(std::string_view n);
    /// The launch itself, shared with the camp home's older entry: `difficulty` is the launching screen's, and
    /// `starter` runs the event log's request.
    static void launchChapter(Behaviour& starter, const ZhanYiData& data, std::string_view difficulty, int BtnLvIndex);
    /// The chapter's event log, sent from a routine on `starter`.
    static void sendChapterLog(Behaviour& starter, std::string_view code);
    /// A top hint held for six seconds under `canvas`.
    static void showHintUnder(GameObject& canvas, std::string_view text);
    /// The map scene of a chapter code, or nothing for a code with no map.
    static std::optional<std::string_view> mapSceneOfChapter(std::string_view code);
    /// The waves of a stage table in the integer order of their keys.
    static std::vector<StageMonsterData>
    ConvertDictToList(const OrderedMap<std::string, StageMonsterData>* monsterDict);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    static inline Ref<CampListManage> instance_;
};

/// The stage buttons of a chapter: stage n is open once n − 1 stages are cleared, and never past the last forest
/// stage, since the forest has no stage to start there.
std::vector<StageButton> stageButtons(int stageCount, int passStageNo);

/// Starts forest stage `curNo` in the fight scene: a new run, the stage with its map, no cost and no save. False (and
/// nothing changed) for a stage the forest does not have.
bool startForestStage(int curNo);

/// The query of a chapter's event log: player "name-ladderCount", event "zy_" and the chapter code.
std::string campaignLogQuery(std::string_view playerName, int ladderCount, std::string_view code);

/// The older map scene of a map button (1 to 3): a new run whose map record names the scene, then the scene.
void openOlderMap(int mapNo);

} // namespace zorvak
