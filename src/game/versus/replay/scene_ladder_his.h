#pragma once

// The ladder replay "4LadderHis": the deciding round of a finished ladder match, fought again from the local
// history alone. The record names the map, the player's side, both names, the round and its state with the giants
// each side had, and both line-ups at their stored points. The player may rearrange before Go; the fight is judged as
// a ladder round, and its outcome goes straight to the end panel with both sides' statistics and the end talk. The
// replay pays nothing, saves nothing, adds nothing to the history and sends nothing to the game server.

#include "game/core/records/ladder_history.h"
#include "game/versus/fight/versus_fight_scene.h"

namespace zorvak {

class Scene_LadderHis final : public VersusFightScene {
public:
    static constexpr std::string_view kSceneName = "4LadderHis";
    static constexpr std::string_view kMenuScene = "1Menu";
    static constexpr int kFinalRound = 10;

    static Scene_LadderHis* Instance() { return replay_.get(); }

    /// The record being replayed, taken from the game state when the scene starts.
    LadderResult curLadderResult;
    bool isWin = false;

    void Btn_End();
    /// The end of the replay, once.
    void ShowEndPanel();

    std::string_view typeName() const override { return "Scene_LadderHis"; }

protected:
    void onCreate() override;
    void onDestroy() override;

    std::string mapName() const override { return curLadderResult.mapName; }
    std::string choosePlayerSide() const override;
    int roundNumber() const override;
    std::string roundTitle() const override;
    std::string playerName() const override { return curLadderResult.myName; }
    std::string opponentName() const override { return curLadderResult.enemyName; }
    void placeLineups() override;
    void addFieldUnits() override;
    DrawRule drawRule() const override { return DrawRule::BothCastles; }
    void onVerdict(FightVerdict verdict) override;
    std::string noobTipOf(int /*round*/) const override { return {}; }
    void onJudging() override;

private:
    /// One stored line-up at its stored points, on the team given; at most five heroes.
    std::vector<StageHero> placeStored(const std::vector<StageHero>& heroes, std::string_view teamTag,
                                       std::string_view namePrefix, bool hidden);

    static inline Ref<Scene_LadderHis> replay_;
};

/// The additions of a ladder round state as the replay stands them: the same giants and castles, and the soldiers
/// of a base or the final round by the upper and lower edge a little further in, where the replay has always had
/// them.
std::vector<FieldAddition> replayAdditions(std::vector<FieldAddition> ladder);

} // namespace zorvak
