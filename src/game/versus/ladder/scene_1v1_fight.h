#pragma once

// The ladder fight scene "4Map1V1Fight": one round of a ladder match. The player's heroes from the shop stand on
// the player's half at their positions (new ones on the default points), the opponent's stored line-up of the same
// round on the other, and the round state of the shop's top bar adds giants, soldiers and castles. A wiped team
// ends the round (hearts, rating, statistics, then the next shop round); a fallen castle or the stand-off of round
// 10 ends the match (score, gold, dice, the result report, the history), which leads back to the older menu or on
// to the tower.

#include "game/versus/fight/versus_fight_scene.h"

namespace zorvak {

class Scene_1V1Fight final : public VersusFightScene {
public:
    static constexpr std::string_view kSceneName = "4Map1V1Fight";
    static constexpr std::string_view kShopScene = "3Shop";
    static constexpr std::string_view kTowerShopScene = "3TowerShop";
    static constexpr std::string_view kMenuScene = "1Menu";
    static constexpr std::string_view kDiceReward = "天梯丢骰子";
    static constexpr std::string_view kTowerFailHint = "高塔数据获取失败, 请稍后再试";
    static constexpr int kFinalRound = 10;

    static Scene_1V1Fight* Instance() { return ladder_.get(); }
    /// The server's id of the last line-up this process uploaded, 0 before the first.
    static int lastUploadId() { return lastUploadId_; }

    // --- Match-end panel bindings
    Ref<GameObject> line_tower;
    Ref<Label> text_gold;
    Ref<Label> text_骰子info;
    Ref<GameObject> line_AD;

    /// The line-up of this round, recorded at Go; in round 10 also uploaded.
    void onGo() override;

    // --- Buttons
    void Btn_NextRound();
    void Btn_End();
    void Btn_GoTower();
    /// The second roll that a watched ad pays.
    void Pub_ADReward();

    /// The end of the match, once.
    void ShowEndPanel();
    void Roll();

    std::string_view typeName() const override { return "Scene_1V1Fight"; }

protected:
    void onCreate() override;
    void onDestroy() override;

    std::string mapName() const override;
    void placeLineups() override;
    void addFieldUnits() override;
    DrawRule drawRule() const override { return DrawRule::FinalRound; }
    void onVerdict(FightVerdict verdict) override;
    std::string sideStatus(bool leftSide) const override;

private:
    void placeOwn();
    void placeOpponent();
    void uploadMatch();
    void saveHistory();

    static inline Ref<Scene_1V1Fight> ladder_;
    static inline int lastUploadId_ = 0;
};

} // namespace zorvak
