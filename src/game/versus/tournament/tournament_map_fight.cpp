/*
 * Runs the fight on one tournament map, from spawning both sides to reporting the verdict. Setup
 * stores the map's origin, round and judge first, because every later spawn reads them, and then
 * builds heroes and guards through create, the one path by which units join this map's own team
 * manager. Pub_Go reveals the hidden half and opens the fight. From then on onFrame feeds the
 * judge with elapsed time and a head count from look, and passes a decision on once through
 * report. ShowEndPanel and its buttons form a separate ending that pays score and gold and returns
 * to the ladder shop or the menu.
 */
#include "game/versus/tournament/tournament_map_fight.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/log/debug_base.h"
#include "game/core/stages/stage_save_system.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/units/hero/hero_base.h"
#include "game/units/view/side_mark.h"
#include "game/units/view/sprite_dragger.h"
#include "game/versus/fight/lineup_placement.h"
#include "game/versus/fight/map_fight_manage.h"
#include "game/versus/fight/versus_fight_scene.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "game/versus/protocol/game_server_client.h"
#include "platform/number_text.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace zorvak {
namespace {

constexpr std::string_view kLeftTag = "P1";
constexpr std::string_view kRightTag = "P2";
constexpr std::string_view kLeftGiantName = "P1巨人";
constexpr std::string_view kRightGiantName = "P2巨人";
constexpr std::size_t kMaxHeroes = 5;
constexpr float kCastleX = 10;
constexpr float kGiantX = 4;
constexpr float kGiantSpreadY = 1.5f;
// Coordinates are relative to the map's centre. The right side holds the same four places mirrored
// in x, listed in another order.
constexpr std::array<glm::vec2, 4> kLeftSoldiers{{{-5, 4.6f}, {-4, 4.6f}, {-5, -4.6f}, {-4, -4.6f}}};
constexpr std::array<glm::vec2, 4> kRightSoldiers{{{4, -4.6f}, {5, -4.6f}, {4, 4.6f}, {5, 4.6f}}};
constexpr int kOlderScoreStep = 20;
constexpr int kOlderLostGold = 5;
constexpr int kOlderDrawGold = 50;
constexpr int kOlderWonGold = 10;
constexpr std::string_view kMenuScene = "1Menu";
constexpr std::string_view kLadderShop = "3Shop";

void loadIfThere(std::string_view scene)
{
    // Time scale belongs to the world and not to the scene, so it is reset before leaving; this
    // happens even when the scene is not registered and nothing is loaded.
    world().setTimeScale(1);
    if (findSceneRecipe(scene))
        world().loadScene(scene);
}

/// The line-up of a record for a round: its own up to round 10, the last one after; the last one present when the
/// round is missing.
std::vector<StageHero>* lineupOf(JBSPlayerData& record, int round)
{
    if (record.roundDatas.empty())
        return nullptr;
    const std::size_t last = record.roundDatas.size() - 1;
    // Round 7 with three stored line-ups gives min(6, 2) = 2, the last one. A round of 0 or less
    // is lifted to index 0, which keeps the cast to an unsigned type from wrapping.
    const std::size_t index = round > MapJudge::kFinalRound
                                  ? last
                                  : std::min<std::size_t>(static_cast<std::size_t>(std::max(round - 1, 0)), last);
    return &record.roundDatas[index].curHeroList;
}

} // namespace

void TournamentMapFight::Setup(MapJudge& judge, int mapIndex, JBSManager& state)
{
    const std::shared_ptr<JBSPlayerData>& left = judge.left();
    const std::shared_ptr<JBSPlayerData>& right = judge.right();
    mapIndex_ = mapIndex;
    mapPos_ = state.mapPosList.at(static_cast<std::size_t>(mapIndex));
    teamManager_.mapPoint = mapPos_;
    round_ = state.curRoundNo;
    // Kept as a pointer and used on every frame, so the judge must stay at its address for as long
    // as this map lives.
    judge_ = &judge;
    DebugBase::Log(fmt::format("第{}地图  curRoundNo:{}   p1:{}  p2{}", mapIndex + 1, round_, left->ladder.UserName,
                               right->ladder.UserName));
    MapFightManage* veils = object().get<MapFightManage>();
    // Both veils go down first, whatever state the prefab has them in; then the one on the
    // player's side alone is raised, and only on the player's map. Pub_Go lowers it again.
    for (const Ref<GameObject>& veil :
         {veils ? veils->布局障碍物_左 : Ref<GameObject>{}, veils ? veils->布局障碍物_右 : Ref<GameObject>{}})
        if (veil)
            veil->setActive(false);
    // Has to be settled before any spawn: spawnHero uses these two members to choose saved places
    // and hidden units, and create uses them for the ring colours.
    if (left->isMe || right->isMe) {
        curMapHaveMe_ = true;
        mePosLeft_ = left->isMe;
        auto& dragger = object().add<SpriteDragger>();
        dragger.curMePos = mePosLeft_ ? "左" : "右";
        if (veils) {
            const Ref<GameObject>& veil = mePosLeft_ ? veils->布局障碍物_左 : veils->布局障碍物_右;
            if (veil)
                veil->setActive(true);
        }
    }
    // A bye on the left leaves the map without units. A bye on the right, further down, still
    // leaves the left side standing, but no soldiers come.
    if (left->isLunKong) {
        DebugBase::Log(fmt::format("Map{}  P1轮空: ", mapIndex));
        return;
    }
    spawnSide(*left, true, state);
    if (right->isLunKong) {
        DebugBase::Log(fmt::format("Map{}  P2轮空: ", mapIndex));
        return;
    }
    spawnSide(*right, false, state);
    // Waits for both sides, since a castle on either one sets the flag and brings soldiers to
    // both.
    if (isHaveJD_)
        spawnSoldiers();
}

void TournamentMapFight::spawnSide(JBSPlayerData& record, bool left, JBSManager& state)
{
    if (left) {
        DebugBase::Log(fmt::format("p1Data.roundDatas.Count => {}  {} ", record.roundDatas.size(), round_));
        DebugBase::Log(fmt::format("p1Data.ladder.ID: {}   ", record.ladder.ID));
    } else {
        DebugBase::Log(fmt::format("p2Data.ladder.ID: {}  {}  ", record.ladder.ID, record.ladder.UserName));
    }
    // Heroes beyond the fifth are ignored. A record without line-ups spawns no heroes but still
    // gets its guards below.
    if (std::vector<StageHero>* heroes = lineupOf(record, round_))
        for (std::size_t index = 0; index < std::min(heroes->size(), kMaxHeroes); ++index)
            spawnHero((*heroes)[index], index, left, state);
    spawnGuards(record, left);
}

void TournamentMapFight::spawnHero(StageHero& stored, std::size_t index, bool left, JBSManager& state)
{
    // True for the player's own side on the player's map. It decides whether saved places apply,
    // whether the gear bonus is granted and whether the unit is visible before the start.
    const bool ownHalf = curMapHaveMe_ && left == mePosLeft_;
    if (left)
        DebugBase::Log(fmt::format("ShowP1Data hero.pos_x->{}      ", shortestText(stored.pos_x)));
    DebugBase::Log(fmt::format("{}: {}", index, stored.heroName));
    if (ownHalf) {
        const auto& kept = left ? state.dic_Left_HeroName_pos : state.dic_Right_HeroName_pos;
        // These are the places SaveMePoint kept in an earlier round, and they win over the
        // recorded ones. The hero is a reference into the record, so this and the later changes of
        // position stay in the line-up.
        if (const glm::vec3* at = kept.find(stored.heroName)) {
            stored.pos_x = at->x;
            stored.pos_y = at->y;
        }
    }
    // Exactly (0, 0) counts as not placed. The hero then takes the default point of its slot, or
    // stays at the centre line if there are fewer points than heroes.
    if (stored.pos_x == 0 && stored.pos_y == 0) {
        const PointList points = left ? stagePointManage::GetDefaultLeft() : stagePointManage::GetDefaultRight();
        if (index < points.size()) {
            stored.pos_x = points[index].x;
            stored.pos_y = points[index].y;
        }
    }
    if (left)
        DebugBase::Log(
            fmt::format("ShowP1Data mapPos.x ->{}   mapPos.y{}  ", shortestText(mapPos_.x), shortestText(mapPos_.y)));
    else
        DebugBase::Log(fmt::format("ShowP2Data mapPos.x ->{} |  mapPos.y->{}  ", shortestText(mapPos_.x),
                                   shortestText(mapPos_.y)));
    DebugBase::Log(fmt::format("原始 x {}   playPos: {}", shortestText(stored.pos_x), left ? "左" : "右"));
    // A line-up may have been recorded on the other side, so the sign of x is forced: a hero
    // stored at x -4 stands at 4 when it fights on the right, and at -4 on the left. The height
    // stays as it is.
    stored.pos_x = left ? -std::abs(stored.pos_x) : std::abs(stored.pos_x);
    DebugBase::Log(fmt::format("新的 x {}", shortestText(stored.pos_x)));
    const auto entry = GameMan::Instance().heroModel_dic.find(stored.heroName);
    if (!entry) {
        DebugBase::Log(fmt::format("tournament: a stored hero {} is no hero of this game; skipped", stored.heroName));
        return;
    }
    // Each unit gets its own model, so the position that SaveMePoint later writes into it does not
    // change the catalogue entry, and two units of one hero do not share it.
    std::shared_ptr<HeroModel> model = entry->Clone();
    // The level passed on is the round, at least 1, and not the stored heroLv: in round 4 every
    // hero here fights at level 4.
    const std::string name = std::string(left ? kLeftTag : kRightTag) + model->HeroName;
    Ref<GameObject> made =
        create(model->PrefabPath, {stored.pos_x, stored.pos_y, 0}, left, name, std::max(round_, 1), ownHalf, model);
    HeroBase* unit = made ? made->get<HeroBase>() : nullptr;
    if (!unit)
        return;
    // A stored card that cannot be turned into a skill card is left out, and the hero keeps the
    // others.
    for (const stageHeroSkill& card : stored.skillList)
        if (auto skill = VersusFightScene::ToSkillCard(card))
            unit->AddPrefabsSkill(*skill);
    // The other half of the player's map stays hidden until Go.
    if (curMapHaveMe_ && !ownHalf) {
        made->setActive(false);
        hidden_.push_back(made);
    }
}

Ref<GameObject> TournamentMapFight::create(std::string_view prefab, glm::vec3 at, bool left, std::string_view name,
                                           int level, bool ownHero, const std::shared_ptr<HeroModel>& model)
{
    // Callers pass places relative to the map; adding the origin here is what keeps the maps apart
    // in the shared world.
    Ref<GameObject> made = world().instantiate(prefab, at + mapPos_);
    HeroBase* unit = made ? made->get<HeroBase>() : nullptr;
    // An object without a HeroBase is returned as it was made, with no tag, team or level, so
    // callers must test for the component themselves.
    if (!unit)
        return made;
    const std::string tag(left ? kLeftTag : kRightTag);
    made->setName(std::string(name));
    made->setTag(tag);
    if (!left)
        unit->look().setFlipX(true);
    // The team manager belongs to this map, so units are counted per map. The side tag is set
    // above because SwitchTeam receives nothing but the object.
    unit->teamManager = &teamManager_;
    teamManager_.SwitchTeam(*made);
    unit->fightMapIndex = mapIndex_;
    // The rings tell the player's half from the other on the player's map; on the others neither half is the
    // player's.
    if (auto* mark = made->get<SideMark>())
        mark->playerTag = curMapHaveMe_ ? std::string(mePosLeft_ ? kLeftTag : kRightTag) : std::string();
    // A hero carries its model and talent before its level is set; giants, castles and soldiers have neither.
    if (model) {
        unit->heroModel = model;
        unit->AddHeroTalent(model->heroTalent.get());
    }
    unit->InitHpBar(*made);
    // The gear and collection bonus go to the player's own heroes alone: a unit takes it by the tag "P1" while its
    // level is set, and on a tournament map that tag is only the left half.
    made->setTag(ownHero ? std::string(kLeftTag) : std::string());
    unit->InitHeroLv(level);
    // The side's tag must come back at once. A player's hero on the right goes from "P2" to "P1"
    // for the level and back to "P2"; otherwise it would carry the tag of the left half.
    made->setTag(tag);
    unit->ReInit(tag);
    return made;
}

void TournamentMapFight::spawnGuards(const JBSPlayerData& record, bool left)
{
    const SideGuards guards = guardsOf(record, round_);
    const float side = left ? -1.0f : 1.0f;
    const std::string_view giant = left ? kLeftGiant : kRightGiant;
    const std::string_view giantName = left ? kLeftGiantName : kRightGiantName;
    if (guards.castle) {
        // Shared by both sides on purpose of the soldiers' check in Setup, and never reset once a
        // castle has been placed.
        isHaveJD_ = true;
        Ref<GameObject> castle = create(kCastle, {side * kCastleX, 0, 0}, left, "城堡", 1, false);
        Ref<HeroBase> base = castle ? Ref<HeroBase>(castle->get<HeroBase>()) : Ref<HeroBase>{};
        (left ? leftCastle_ : rightCastle_) = base;
        // Giants beside a castle share one x and get a random height between -1.5 and 1.5, so
        // several of them rarely stand on one spot.
        for (int each = 0; each < guards.giants; ++each)
            create(giant, {side * kGiantX, rng().range(-kGiantSpreadY, kGiantSpreadY), 0}, left, giantName, round_,
                   false);
    } else if (guards.giants > 0) {
        // Without a castle a single giant holds the middle of the line.
        create(giant, {side * kGiantX, 0, 0}, left, giantName, round_, false);
    }
}

void TournamentMapFight::spawnSoldiers()
{
    for (glm::vec2 at : kLeftSoldiers)
        create(kSoldier, {at.x, at.y, 0}, true, "士兵", 1, false);
    for (glm::vec2 at : kRightSoldiers)
        create(kSoldier, {at.x, at.y, 0}, false, "士兵", 1, false);
}

void TournamentMapFight::Pub_Go()
{
    if (MapFightManage* veils = object().get<MapFightManage>())
        for (const Ref<GameObject>& veil : {veils->布局障碍物_左, veils->布局障碍物_右})
            if (veil)
                veil->setActive(false);
    // Set before the hidden units are activated, so they wake into a fight that is already open.
    teamManager_.isCanFight = true;
    for (const Ref<GameObject>& unit : hidden_)
        if (unit)
            unit->setActive(true);
    // Emptied so that a second call does not activate these units again, for example after one of
    // them has been taken off the field.
    hidden_.clear();
    if (SpriteDragger* dragger = object().get<SpriteDragger>())
        dragger->Go();
}

std::vector<GameObject*> TournamentMapFight::playerUnits() const
{
    // Empty on maps between other players, which is how SaveMePoint and other callers get nothing
    // to work on there.
    if (!curMapHaveMe_)
        return {};
    return mePosLeft_ ? teamManager_.getP1LiveList() : teamManager_.getP2LiveList();
}

MapFieldView TournamentMapFight::look() const
{
    MapFieldView field;
    // Having a castle and its being alive are told separately, so that a side that never had one
    // is not taken for a side whose castle fell.
    field.leftCastle = static_cast<bool>(leftCastle_);
    field.leftCastleAlive = leftCastle_ && leftCastle_->isLive;
    field.rightCastle = static_cast<bool>(rightCastle_);
    field.rightCastleAlive = rightCastle_ && rightCastle_->isLive;
    // Counted in place: this runs for every map twice a second.
    teamManager_.teamP1HeroMap.forEach([&field](GameObject& unit, HeroBase& hero) {
        // A living giant counts as an ordinary live unit; a dead one is recognised by its object
        // name, so renaming giants in create would break this count. Other dead units are not
        // counted.
        if (hero.isLive)
            ++field.leftLive;
        else if (unit.name() == kLeftGiantName)
            ++field.leftGiantsDown;
    });
    teamManager_.teamP2HeroMap.forEach([&field](GameObject& unit, HeroBase& hero) {
        if (hero.isLive)
            ++field.rightLive;
        else if (unit.name() == kRightGiantName)
            ++field.rightGiantsDown;
    });
    return field;
}

void TournamentMapFight::onFrame()
{
    // Skips maps that are not set up, already decided or not yet started. The start flag is
    // global, so all maps begin to count together.
    if (!judge_ || judge_->isFightEnd || !Constant::isFightStart)
        return;
    // The head count is handed over as a function, so the units are walked only when the judge
    // asks for it and not on every frame.
    if (!judge_->advance(world().time().deltaTime, [this] { return look(); }))
        return;
    // A judged end counts the dead giants; the stand-off and the time-out take none.
    if (!judge_->standOff && judge_->sumTime <= MapJudge::kTimeOutSeconds)
        logGiants();
    if (judge_->rightCastleFell)
        world().setTimeScale(1);
    // The late rounds' stand-off is told as the player's loss, as the ladder's final round is.
    if (judge_->standOff) {
        GameMan& game = GameMan::Instance();
        game.lastFightRoundWinPos = game.curPlayerPos == "左" ? "右" : "左";
    }
    if (!reported_ && report) {
        // Set before the call, so that nothing the receiver triggers can make this map report
        // twice.
        reported_ = true;
        report(mapIndex_, judge_->fightRoundResult, judge_->winnerUserName);
    }
}

void TournamentMapFight::logGiants() const
{
    const auto giants = [this](const TeamMap& team, std::string_view giantName) {
        team.forEach([&](GameObject& unit, HeroBase& hero) {
            if (unit.name() != giantName)
                return;
            DebugBase::Log(fmt::format("地图{}:  有{}", mapIndex_, giantName));
            if (!hero.isLive)
                DebugBase::Log(fmt::format("地图{}:  有{}死了", mapIndex_, giantName));
        });
    };
    giants(teamManager_.teamP1HeroMap, kLeftGiantName);
    giants(teamManager_.teamP2HeroMap, kRightGiantName);
}

// --- The map's own end

void TournamentMapFight::ShowEndPanel(int result)
{
    if (isEndShow)
        return;
    // Latched before anything is paid, since a second call would count another fight and change
    // score and gold again.
    isEndShow = true;
    if (judge_)
        judge_->close();
    if (endPanel)
        endPanel->setActive(true);
    GameMan& game = GameMan::Instance();
    PlayerData& record = game.record();
    ++record.ladderCount;
    // Copied before the payment, so the panel shows the old amounts next to the change. A win at
    // score 500 and gold 100 reads "500 + 20" and "100 +10", while the record moves to 520 and
    // 110.
    const int score = record.score;
    const int gold = record.gold;
    const auto pay = [&](std::string_view caption, int scoreChange, int goldChange) {
        if (text_endResult)
            text_endResult->text = std::string(caption);
        // The sign is printed on its own and the step without one, so a change of -20 appears as
        // "- 20".
        if (text_endInfo)
            text_endInfo->text = fmt::format("当前积分:  {} {} {}\r\n当前金币: {} +{}", score,
                                             scoreChange < 0 ? '-' : '+', kOlderScoreStep, gold, goldChange);
        record.score += scoreChange;
        record.gold += goldChange;
        game.UpdatePlayer();
    };
    switch (result) {
    case MapJudge::kLeftLost:
        isWin = false;
        GameServerClient().updateLadderWin(result == MapJudge::kLeftLost, BattleOppoData::ladder.ID);
        pay("失 败", -kOlderScoreStep, kOlderLostGold);
        break;
    case MapJudge::kDraw:
        // A draw costs the same 20 points as a loss but pays 50 gold; it leaves isWin alone and
        // sends no ladder result.
        pay("和 局", -kOlderScoreStep, kOlderDrawGold);
        break;
    case MapJudge::kLeftWon:
        isWin = true;
        GameServerClient().updateLadderWin(result == MapJudge::kLeftLost, BattleOppoData::ladder.ID);
        pay("胜 利", kOlderScoreStep, kOlderWonGold);
        break;
    default:
        break;
    }
}

void TournamentMapFight::Btn_End()
{
    loadIfThere(kMenuScene);
}

void TournamentMapFight::Btn_WinOK()
{
    DebugBase::Log("Win");
    Btn_LoseOK();
}

void TournamentMapFight::Btn_LoseOK()
{
    // Both result buttons come through here, so the stage index advances by one whatever the
    // outcome, and before the shop loads.
    ++GameMan::Instance().curSmallStageIndex;
    loadIfThere(kLadderShop);
}

} // namespace zorvak
