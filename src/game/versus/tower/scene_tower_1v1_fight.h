#pragma once

// The tower fight scene "4Tower1V1Fight": one floor of a tower climb. The player's heroes from the tower shop stand
// on the player's half at level 10; the chosen opponent's stored line-up of the same floor stands on the other,
// hidden until Go, and its stored side decides where the player stands. Floors 1 to 4 may bring soldiers; floor 5
// brings castles, soldiers and giants. Go records the floor where the player left the units. A wiped team ends
// floors 1 to 4 (a won floor leads to the next floor's shop, a lost one uploads the climb and returns to the older
// menu); a fallen castle ends floor 5 and the climb.

#include "game/versus/fight/versus_fight_scene.h"

namespace zorvak {

class Scene_Tower1V1Fight final : public VersusFightScene {
public:
    static constexpr std::string_view kSceneName = "4Tower1V1Fight";
    static constexpr std::string_view kShopScene = "3TowerShop";
    static constexpr std::string_view kMenuScene = "1Menu";

    static Scene_Tower1V1Fight* Instance() { return tower_.get(); }
    /// How many climbs the server took from this process.
    static int uploadedClimbs() { return uploadedClimbs_; }

    /// The round-end button's caption: on to the next floor, or home after a lost one.
    Ref<Label> text_nextRound;
    /// The map this floor is fought on.
    std::string curMapName;

    /// Ends the drag and records the floor, before the Go button puts the units on their half.
    void Pub_Go() override;

    // --- Buttons
    void Btn_NextRound();
    void Btn_End();

    /// The end of floor 5 and the climb, once.
    void ShowEndPanel();

    std::string_view typeName() const override { return "Scene_Tower1V1Fight"; }

protected:
    void onCreate() override;
    void onDestroy() override;

    std::string mapName() const override { return curMapName; }
    std::string choosePlayerSide() const override;
    int roundNumber() const override;
    std::string roundTitle() const override;
    std::string playerName() const override;
    std::string opponentName() const override;
    void placeLineups() override;
    void addFieldUnits() override;
    DrawRule drawRule() const override;
    void onVerdict(FightVerdict verdict) override;

private:
    /// The opponent's stored floor being fought; its last floor when it has fewer; null when it has none.
    SamllTowerPlayerData* opponentFloor() const;
    int floorIndex() const { return stageNO - 1; }
    bool onTop() const;
    void placeOwn();
    void placeOpponent();
    void recordFloor();
    void showRoundEnd(bool won);
    void upload(int endFloorIndex, bool towerMaster);

    static inline Ref<Scene_Tower1V1Fight> tower_;
    static inline int uploadedClimbs_ = 0;
    bool floorWon_ = false;
    bool uploaded_ = false;
};

} // namespace zorvak
