#pragma once

// The round of the tournament in "4Map_JBS": it pairs every player who still has hearts, builds one copy of the
// tournament map per pair side by side (the player always on map 0), shows the player's opponent, lets the camera
// go from map to map once the fight runs, takes each map's verdict and, when all are decided, shows the round's
// results (on to the shop) or the final ranking with its prize (back to the older menu). No request leaves the
// device during a round.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/versus/tournament/tournament_prize.h"
#include "game/versus/tournament/tournament_round.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class Label;
class TournamentMapFight;

class Scene_MapListManage final : public MonoBase {
public:
    static constexpr std::string_view kSceneName = "4Map_JBS";
    static constexpr std::string_view kShopScene = "3Shop_JBS";
    static constexpr std::string_view kMenuScene = "1Menu";
    static constexpr std::string_view kMapPrefix = "Prefabs/Map/map";
    static constexpr std::size_t kRankingRows = 8;
    static constexpr float kPreviewRightX = -180;

    static Scene_MapListManage* Instance() { return instance_.get(); }

    // --- Scene bindings
    Ref<GameObject> canvas_bar;
    Ref<GameObject> panel_map镜头切换;
    Ref<Label> text_当前回合;
    Ref<GameObject> panel_开局介绍2;
    Ref<GameObject> panel_roundEnd;
    Ref<GameObject> panel_结束排行版;
    Ref<GameObject> countdownObject;
    /// Shows a text as the top hint.
    std::function<void(std::string_view)> showHint;
    /// Shows camera button `index` with its caption, or hides it.
    std::function<void(std::size_t index, bool shown, const std::string& caption)> captionButton;
    /// Makes every camera button but `index` pressable.
    std::function<void(std::size_t index)> pressButton;
    /// Fills the opponent preview with a line-up and a name.
    std::function<void(const std::vector<StageHero>&, std::string_view)> showPreview;
    std::function<void(float anchoredX)> movePreview;
    /// Fills the round's result rows, one per map.
    std::function<void(const std::vector<const MapJudge*>&)> showResults;
    /// Fills the ranking rows and the prize text.
    std::function<void(const JBSRecords&, const TournamentPrize&)> showRanking;
    /// Answers a percent chance; a fair roll unless a test sets it.
    std::function<bool(int)> roll;

    int curMapindex = 0;

    void Pub_Go();
    void Pub_MapResult(int mapIndex, int result, const std::string& winnerUserName);
    void Pub_TimeOver();
    void Pub_ShowHint(std::string_view text);
    void Btn_CameraChange(int index);
    void Btn_ChangeJJC_1();
    void Btn_ChangeJJC_Me();
    void Btn_RoundEnd_OK();
    void Btn_GameEnd_OK();

    std::size_t MapCount() const { return round_ ? round_->mapCount() : 0; }
    TournamentRound* round() { return round_ ? &*round_ : nullptr; }
    TournamentMapFight* mapFight(std::size_t index) const;
    GameObject* map(std::size_t index) const;
    const TournamentPrize* prize() const { return prize_ ? &*prize_ : nullptr; }

    std::string_view typeName() const override { return "Scene_MapListManage"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void InitMapList();
    SamllStagePlayerData HeroListToSSPD();
    void ShowOppoInfo();
    void CameraBtnInit(std::size_t index);
    void SaveMePoint();
    void pointCamera(std::size_t index);
    void finish(TournamentRound::Ending ending);

    static inline Ref<Scene_MapListManage> instance_;

    std::optional<TournamentRound> round_;
    std::optional<TournamentPrize> prize_;
    std::vector<Ref<GameObject>> bgList_;
    std::vector<Ref<TournamentMapFight>> mapFights_;
};

} // namespace zorvak
