#pragma once

// The fight of one tournament map, on the map object beside its template's obstacles. The round controller sets it
// up with the two records of the map; it places both line-ups of the round on their halves (the player's own units
// at the positions the player left them at the last Go), the giants and castle that each record's hearts call for,
// and the soldiers that come with any castle. After Go it judges itself on game time and reports its verdict once.
// On a tournament map "P1" is the left half and "P2" the right, whoever stands there.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/units/team/map_team_manager.h"
#include "game/versus/tournament/map_judge.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class HeroBase;
class Label;
struct HeroModel;
class JBSManager;
struct StageHero;

class TournamentMapFight final : public Behaviour {
public:
    static constexpr std::string_view kSoldier = "Prefabs/Hero/Hero_灰色士兵";
    static constexpr std::string_view kCastle = "Prefabs/Hero/Hero_城堡";
    static constexpr std::string_view kLeftGiant = "Prefabs/Hero/Hero_P1Tower";
    static constexpr std::string_view kRightGiant = "Prefabs/Hero/Hero_P2Tower";

    /// Told when the map is decided by its own judge: map index, result, winner's short name.
    std::function<void(int, int, const std::string&)> report;

    /// Places the map's two records, which `judge` holds; the judge belongs to the round and outlives the map.
    void Setup(MapJudge& judge, int mapIndex, JBSManager& state);
    /// Opens the field: obstacles hidden, the registry open, every unit of the player's map shown.
    void Pub_Go();

    // --- The map's own end, which the tournament never shows: an older ladder match end and its buttons.
    Ref<GameObject> endPanel;
    Ref<Label> text_endResult;
    Ref<Label> text_endInfo;
    /// Set by the older match end: true after a won match.
    bool isWin = false;
    bool isEndShow = false;
    /// Pays the older match end once by `result` (-1, 1, 100): 20 points either way and gold by result, with the
    /// ladder report of a loss or a win; saves.
    void ShowEndPanel(int result);
    /// Back to the older menu.
    void Btn_End();
    /// On to the ladder shop's next round, after a won or a lost round.
    void Btn_WinOK();
    void Btn_LoseOK();

    MapJudge& judge() { return *judge_; }
    const MapJudge& judge() const { return *judge_; }
    MapTeamManager& teamManager() { return teamManager_; }
    bool curMapHaveMe() const { return curMapHaveMe_; }
    bool mePosLeft() const { return mePosLeft_; }
    int mapIndex() const { return mapIndex_; }
    /// The live heroes of the player's half, for the positions kept to the next round.
    std::vector<GameObject*> playerUnits() const;

    std::string_view typeName() const override { return "TournamentMapFight"; }

protected:
    void onFrame() override;

private:
    void spawnSide(JBSPlayerData& record, bool left, JBSManager& state);
    void spawnHero(StageHero& stored, std::size_t index, bool left, JBSManager& state);
    void spawnGuards(const JBSPlayerData& record, bool left);
    void spawnSoldiers();
    /// The console lines of the giants at a judged end: each giant of both halves, and each one that died.
    void logGiants() const;
    Ref<GameObject> create(std::string_view prefab, glm::vec3 at, bool left, std::string_view name, int level,
                           bool ownHero, const std::shared_ptr<HeroModel>& model = nullptr);
    MapFieldView look() const;

    MapTeamManager teamManager_;
    MapJudge* judge_ = nullptr;
    std::vector<Ref<GameObject>> hidden_;
    Ref<HeroBase> leftCastle_;
    Ref<HeroBase> rightCastle_;
    glm::vec3 mapPos_{0, 0, 0};
    int mapIndex_ = 0;
    int round_ = 1;
    bool curMapHaveMe_ = false;
    bool mePosLeft_ = false;
    bool isHaveJD_ = false;
    bool reported_ = false;
};

} // namespace zorvak
