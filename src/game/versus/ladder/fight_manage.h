#pragma once

// The older two-map ladder fight of the scenes "4Map1" (on the forest map) and "4Map2" (on the island map). It is
// the ladder round with a few changes: the opponent keeps the side its stored line-up stands on, giants stand a step
// further out, six soldiers guard the middle, and a fallen castle lets the units fight on behind the end panel. The
// match end pays 20 points and gold by result without dice or history; the round end leads back to the shop. Its Go
// button is the tournament's strip in its ladder form, which reveals the opponent and opens the field.

#include "game/versus/fight/versus_fight_scene.h"

namespace zorvak {

class FightManage final : public VersusFightScene {
public:
    static constexpr std::string_view kForestScene = "4Map1";
    static constexpr std::string_view kIslandScene = "4Map2";
    static constexpr std::string_view kShopScene = "3Shop";
    static constexpr std::string_view kMenuScene = "1Menu";
    static constexpr int kFinalRound = 10;
    static constexpr int kScoreStep = 20;
    static constexpr int kLostGold = 5;
    static constexpr int kDrawGold = 50;
    static constexpr int kWonGold = 10;
    static constexpr float kGiantX = 5;
    static constexpr float kSoldierX = 5.5f;

    /// The last two-map fight made; it keeps pointing there after its scene is left.
    static FightManage* Instance() { return last_.get(); }

    /// The map this scene holds ("密林" or "海岛").
    std::string curMapName = "密林";
    /// Set at the match end: true after a won match.
    bool isWin = false;

    /// Shows the opponent's hidden team; the layout obstacles stay as they are.
    void Pub_ShowOppo();
    /// Records the round's line-up where the player left it; uploads it at round 10 of a ladder match.
    void recordRound();

    // --- Buttons
    void Btn_End();
    void Btn_WinOK();
    void Btn_LoseOK();

    /// The end of the match, once.
    void ShowEndPanel();

    std::string_view typeName() const override { return "FightManage"; }

protected:
    void onCreate() override;

    std::string mapName() const override { return curMapName; }
    void placeLineups() override;
    void addFieldUnits() override;
    DrawRule drawRule() const override { return DrawRule::FinalRound; }
    void onJudging() override;
    void onVerdict(FightVerdict verdict) override;
    std::string sideStatus(bool leftSide) const override;

private:
    void placeOwn();
    void placeOpponent();
    void uploadMatch();
    void toShop();

    static inline Ref<FightManage> last_;
};

/// The map label of an upload from a two-map scene: "战场-密林", "战场-海岛", "战场-石头广场" or empty.
std::string twoMapLabel(std::string_view sceneName);

/// The six soldiers, giants a step further out, castles as the ladder has them: the additions of a ladder round
/// state turned into those of the two-map fight.
std::vector<FieldAddition> twoMapAdditions(std::vector<FieldAddition> ladder);

} // namespace zorvak
