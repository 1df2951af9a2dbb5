#pragma once

// What every versus fight scene shares: the ladder round, the tower floor and the replay of a ladder round are one
// set-up with a few points where each mode differs. The scene builds the map the mode names, shows the deployment
// obstacle of the player's half, places both line-ups on opposite halves (the opponent's units hidden until Go), adds
// the giants, soldiers and castles of the round, and waits for the Go button. Then it judges the field every half
// second of game time and hands the verdict to the mode, which ends the round or the match its own way.
//
// Side rules: the player's team is tagged "P1", the opponent's "P2"; giants, soldiers and castles are named by map
// side ("P1" the left side), so `CreateHero` turns a left-side unit into the opponent's when the player stands right.
// The opponent always stands opposite the player, whatever side its stored record names.

#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/log/mono_base.h"
#include "game/core/records/lineup.h"
#include "game/units/team/map_team_manager.h"
#include "game/versus/fight/fight_verdict.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;
class HeroBase;
class Label;
class Panel_FightEndTalk;
class Panel_FightTotal;
class Panel_StartInfo;
class SpriteDragger;
struct SkillCard;
struct stageHeroSkill;

/// One giant, soldier or castle as a round state adds it: template, point, side-named tag and name, level.
struct FieldAddition {
    std::string_view prefab;
    glm::vec3 at;
    std::string_view sideTag;
    std::string_view name;
    int level = 1;
};

class VersusFightScene : public MonoBase {
public:
    static constexpr float kJudgeSeconds = 0.5f;
    static constexpr float kFightCameraSize = 10;
    static constexpr float kZoomSeconds = 1.5f;
    static constexpr float kNoobTipDelay = 5;
    static constexpr float kHintSeconds = 3.2f;
    static constexpr std::string_view kDeployHint = "布局阶段, 可以拖动英雄位置";
    static constexpr std::string_view kSkippedHint = "对手阵容里有本版本没有的英雄, 已跳过";
    static constexpr std::string_view kCastle = "Prefabs/Hero/Hero_城堡";
    static constexpr std::string_view kLeftGiant = "Prefabs/Hero/Hero_P1Tower";
    static constexpr std::string_view kRightGiant = "Prefabs/Hero/Hero_P2Tower";
    /// A ladder match has ten rounds; the last is the final fight.
    static constexpr int kLadderFinalRound = 10;
    static constexpr std::string_view kSoldier = "Prefabs/Hero/Hero_灰色士兵";
    static constexpr std::string_view kFusionShow = "Prefabs/UI/panel_融合show";
    static constexpr std::string_view kMapPrefix = "Prefabs/Map/map";

    /// The fight scene on show, of whichever mode.
    static VersusFightScene* Instance() { return instance_.get(); }

    // --- Scene bindings
    Ref<GameObject> canvas_bar;
    Ref<GameObject> canvas_roundEnd;
    Ref<GameObject> panel_roundEnd;
    Ref<Label> text_roundPingJia;
    Ref<Label> text_roundEndInfo;
    Ref<GameObject> endPanel;
    Ref<Label> text_endResult;
    Ref<Label> text_endInfo;
    Ref<GameObject> P1TeamInfo;
    /// Info rows of both teams, hidden at start: the hero's picture as child 0, its first three cards as children 1
    /// to 3, each a level frame with the card's picture as its first child.
    std::vector<Ref<GameObject>> P1HeroInfoList;
    std::vector<Ref<GameObject>> P2HeroInfoList;
    /// The name plates of the player and of the opponent, whichever map side each stands on.
    Ref<Label> text_p1name;
    Ref<Label> text_p2name;
    /// Hearts and giants under the player's plate and under the opponent's.
    Ref<Label> text_p1status;
    Ref<Label> text_p2status;
    Ref<Label> text_round;
    Ref<Panel_FightTotal> panel_fightTotal_left;
    Ref<Panel_FightTotal> panel_fightTotal_right;
    /// The statistics of the whole match, on the end panel; the round's panels when the scene has none.
    Ref<Panel_FightTotal> panel_matchTotal_left;
    Ref<Panel_FightTotal> panel_matchTotal_right;
    Ref<Panel_StartInfo> panel_开局介绍2;
    Ref<Panel_FightEndTalk> 战后聊天左List;
    Ref<Panel_FightEndTalk> 战后聊天右List;
    /// Shows a text as the top hint for a few seconds.
    std::function<void(std::string_view)> showHint;
    /// Moves the opponent preview to its place beside a player who stands right.
    std::function<void(float anchoredX)> movePreview;

    Ref<GameObject> 布局障碍物_左;
    Ref<GameObject> 布局障碍物_右;
    Ref<GameObject> P1城堡;
    Ref<GameObject> P2城堡;
    Ref<HeroBase> P1城堡Base;
    Ref<HeroBase> P2城堡Base;

    int stageNO = 1;
    float timer = 0;
    bool isFightEnd = false;
    int fightRoundResult = 0;
    bool isEndShow = false;
    std::string noobTip;

    MapTeamManager& teamManager() { return *teamManager_; }
    const MapTeamManager& teamManager() const { return *teamManager_; }
    /// The map side the player fights from: "左" or "右".
    const std::string& playerSide() const { return playerSide_; }
    /// The map object made for this fight.
    GameObject* map() const { return map_.get(); }

    // --- Start of the fight, from the Go button
    /// Hides both obstacles and shows the opponent's team.
    void Pub_ShowOppo();
    /// The tip of this round for new players, five seconds into the fight.
    void Pub_ShowNoobTip();
    /// Ends a drag in progress; a mode may record the line-up here, where the player left it.
    virtual void Pub_Go();
    void Pub_ShowHint(std::string_view text);
    void Pub_StageSave() {}
    /// What the mode does when the fight starts, after the field is open; the Go button calls it once.
    virtual void onGo() {}
    /// Puts every live unit of the player's team on the player's half, z 0.
    void CheckPos();

    // --- Unit making
    /// A unit by its side-named tag, which swaps to the opponent's when the player stands right.
    Ref<GameObject> CreateHero(std::string_view prefab, glm::vec3 at, std::string_view sideTag, std::string_view name,
                               int level);
    /// A unit with its team tag as given.
    Ref<GameObject> CreateTrueTagHero(std::string_view prefab, glm::vec3 at, std::string_view teamTag,
                                      std::string_view name, int level);
    /// A card of a stored line-up: the catalogue's (or the fallback card) at the stored level and super flag.
    static std::shared_ptr<SkillCard> ToSkillCard(const stageHeroSkill& stored);
    static std::string getCardLVBGPath(int level);

    // --- Info rows: the two-map fight fills its team panel with them; the other fights leave them hidden
    static constexpr int kInfoRowCards = 3;
    /// A row for a hero of the run: its picture and its first three cards.
    static void UpdateHeroInfoPanel(GameObject& panel, const HeroModel& hero);
    /// A row for a hero of a stored line-up: the pictures of its cards come from the catalogue.
    static void UpdateP2HeroInfoPanel(GameObject& panel, const HeroModel& hero,
                                      const std::vector<stageHeroSkill>& skillList);

    std::string_view typeName() const override { return "VersusFightScene"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    // --- Variation points of the modes
    /// The map name of this fight.
    virtual std::string mapName() const = 0;
    /// Which half the player fights on. The five below read a ladder match of ten rounds by default: the side the
    /// game state names, its round, "最终决战" for the last, the player's record name and the opponent's.
    virtual std::string choosePlayerSide() const;
    virtual int roundNumber() const;
    virtual std::string roundTitle() const;
    virtual std::string playerName() const;
    virtual std::string opponentName() const;
    /// Places both line-ups.
    virtual void placeLineups() = 0;
    /// Adds the giants, soldiers and castles of the round.
    virtual void addFieldUnits() = 0;
    virtual DrawRule drawRule() const = 0;
    /// A decided fight: the mode ends the round or the match.
    virtual void onVerdict(FightVerdict verdict) = 0;
    /// The noob tip of a round; empty for none.
    virtual std::string noobTipOf(int round) const;
    /// What the top bar says of one map side's hearts and giants; empty for modes without them.
    virtual std::string sideStatus(bool /*leftSide*/) const { return {}; }
    /// Runs at every judging, before the verdict is taken.
    virtual void onJudging() {}

    // --- What the modes build with
    /// One hero of the player's own line-up, standing at its model's position; `heroModel` stays the model itself,
    /// so that positions written at Go reach the line-up.
    Ref<GameObject> spawnOwnHero(const std::shared_ptr<HeroModel>& hero, int index, int level);
    /// Stands each hero of the run's line-up (at most five) at its remembered point, else at the stage's point for
    /// the player's half, else at that half's default point, then hands it to `spawn` with its index.
    void placeOwnHeroes(const std::function<void(const std::shared_ptr<HeroModel>&, int)>& spawn);
    /// At Go: the run's heroes take the points their units now stand on, and the round's line-up (heroes, points,
    /// evolution flags and cards) is added to the match's rounds.
    void recordOwnLineup();
    /// One stored hero on the opponent's team, hidden until Go; nothing for a hero name the catalogue lacks.
    Ref<GameObject> spawnStoredHero(const StageHero& stored, glm::vec3 at, std::string_view teamTag,
                                    std::string_view name, int level, bool hidden);
    /// A stored hero as it was fielded: its cards under the names and levels they were played at.
    static StageHero fieldedRecord(const StageHero& stored);
    /// The fusion of a hero's cards at set-up: the product joins, the ingredients leave, and the show runs.
    void fuseCards(HeroModel& hero);
    /// The additions of a ladder round state ("P1守塔", "P2基地", "最终决战"...), with the giants each side has.
    std::vector<FieldAddition> additionsOf(std::string_view state, int leftGiants, int rightGiants, int level) const;
    void addAll(const std::vector<FieldAddition>& additions);
    /// Every unit of the team as a stored line-up preview.
    void showPreview(const std::vector<StageHero>& heroes, std::string_view name);
    void refreshTopBar();
    /// The round's end after a wipe: giants struck, hearts taken from the loser, the rating and the statistics.
    void endRound(FightVerdict verdict, int& playerHearts, int& opponentHearts, int& playerGiants, int& opponentGiants);
    /// `endRound` on the hearts and giants that the game state keeps of a ladder match's two sides.
    void endLadderRound(FightVerdict verdict);
    /// The ladder's top bar for one map side: hearts left of the most, and giants.
    std::string ladderSideStatus(bool leftSide) const;
    /// The additions of the game state's round state, with the giants each side of the ladder match has left.
    std::vector<FieldAddition> ladderAdditions() const;
    /// Adds this fight's units to the match totals and shows the two panels (the round's units, or the match's).
    void showStatistics(bool wholeMatch);
    /// The end talk of both sides: of the first five heroes of each side's match totals, each speaks with a `chance`
    /// percent, `step` seconds after the one before.
    void showEndTalk(std::string_view winnerSide, int chance, float step);
    /// Shows the end panel and marks the fight over, once: false when it is already shown.
    bool openEndPanel();
    /// Fight time scale back to normal and the field closed.
    void closeField(bool stopUnits);
    void setShown(const Ref<GameObject>& object, bool shown) const;
    void setLabel(const Ref<Label>& label, std::string text) const;
    int liveCount(const std::string& tag) const;

    std::vector<Ref<GameObject>> opponents_;
    int skippedOpponents_ = 0;

private:
    void buildMap();
    void judge();
    FieldCount countField() const;

    static inline Ref<VersusFightScene> instance_;

    std::unique_ptr<MapTeamManager> teamManager_ = std::make_unique<MapTeamManager>();
    Ref<GameObject> map_;
    Ref<SpriteDragger> spriteDragger_;
    std::string playerSide_ = "左";
};

} // namespace zorvak
