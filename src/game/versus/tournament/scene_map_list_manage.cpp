/*
 * Builds the maps of one tournament round and turns their verdicts into the round's end. On start
 * it creates the TournamentRound, records the player's line-up and gives each map object a
 * TournamentMapFight bound to one MapJudge of that round. Pub_Go releases the fights; each later
 * calls back through its report function into Pub_MapResult, and Pub_TimeOver can end the round
 * instead. Both paths lead to finish, which waits until the round is no longer open. The vectors
 * bgList_ and mapFights_ and the round share one index, with the player's map at 0.
 */
#include "game/versus/tournament/scene_map_list_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/log/debug_base.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/data/talent_grants.h"
#include "game/skills/fusion/recipes/fusion_recipes.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/tournament/bg_list_dragger.h"
#include "game/versus/tournament/tournament_map_fight.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

/// The map template of the tournament's map name; any other name fights on the stone square.
std::string mapTemplateOf(std::string_view name)
{
    // Word and prefab key differ for one entry: 石头广场 gives "Prefabs/Map/map石林", the same template
    // that the fallback below returns.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMaps{{
        {"密林", "密林"},
        {"石头广场", "石林"},
        {"海岛", "海岛"},
        {"新地图", "新地图"},
    }};
    for (const auto& [word, key] : kMaps)
        if (name == word)
            return std::string(Scene_MapListManage::kMapPrefix) + std::string(key);
    return std::string(Scene_MapListManage::kMapPrefix) + "石林";
}

void setShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

} // namespace

void Scene_MapListManage::onCreate()
{
    instance_ = this;
}

void Scene_MapListManage::onDestroy()
{
    // Clears the pointer only while it still names this object, so a scene that has registered
    // itself in the meantime keeps its place.
    if (instance_.get() == this)
        instance_ = nullptr;
    // The flag is global and gates the frame step of the map fights, so it must not stay set for
    // the next scene.
    Constant::isFightStart = false;
}

void Scene_MapListManage::onStart()
{
    JBSManager& state = JBSManager::Instance();
    if (text_当前回合)
        text_当前回合->text = fmt::format("第 {} 回合", state.curRoundNo);
    Constant::isFightStart = false;
    // Every possible button is hidden first; InitMapList then shows one per map built, so a round
    // with fewer maps leaves no empty buttons.
    for (std::size_t index = 0; index < JBSManager::kMaps; ++index)
        if (captionButton)
            captionButton(index, false, {});
    for (const Ref<GameObject>& hidden : {panel_map镜头切换, panel_roundEnd, panel_结束排行版})
        setShown(hidden, false);
    // Must precede ShowOppoInfo, which reads the opponent from the round created here without
    // checking that there is one.
    InitMapList();
    ShowOppoInfo();
}

void Scene_MapListManage::InitMapList()
{
    JBSManager& state = JBSManager::Instance();
    DebugBase::Log("jBSManager.curMapName " + state.curMapName);
    // The map fights keep pointers to the judges inside this object, so it must not be replaced
    // while they are running.
    round_.emplace(state, [](JBSRecords& records) { Common::Shuffle(records); });
    DebugBase::Log(fmt::format(" MapCount  : {}", round_->mapCount()));
    const std::string prefab = mapTemplateOf(state.curMapName);
    for (std::size_t index = 0; index < round_->mapCount(); ++index) {
        const glm::vec3 origin = state.mapPosList.at(index);
        Ref<GameObject> map = world().instantiate(prefab, origin);
        // An unknown prefab still yields a plain object, which keeps the object, fight and pairing
        // of a map at the same index.
        if (!map)
            map = Ref<GameObject>(world().createObject("map" + std::to_string(index)));
        bgList_.push_back(map);
        auto& fight = map->add<TournamentMapFight>();
        // The callback holds a bare pointer to this scene object, which therefore has to outlive
        // the fights' frame steps.
        fight.report = [this](int mapIndex, int result, const std::string& winner) {
            Pub_MapResult(mapIndex, result, winner);
        };
        mapFights_.emplace_back(fight);
        MapJudge& pairing = round_->map(index);
        // The player's line-up has to be recorded before Setup spawns from roundDatas. Done later,
        // round 3 would find two entries, fall back to the last one and field the heroes of round
        // 2.
        if (index == 0) {
            curMapindex = 0;
            pointCamera(0);
            state.meData->roundDatas.push_back(HeroListToSSPD());
            DebugBase::Log(fmt::format("玩家: {}  对手: {}  地图: {}", state.meData->ladder.UserName,
                                       round_->opponent()->ladder.UserName, prefab));
        }
        fight.Setup(pairing, static_cast<int>(index), state);
        CameraBtnInit(index);
    }
}

SamllStagePlayerData Scene_MapListManage::HeroListToSSPD()
{
    SamllStagePlayerData record;
    DebugBase::Log(fmt::format("玩家数据 Instance.HeroList.Count {}", GameMan::Instance().HeroList.size()));
    for (const auto& hero : GameMan::Instance().HeroList) {
        if (!hero)
            continue;
        std::vector<SkillCard> cards;
        for (const auto& card : hero->HeroSkillList)
            if (card)
                cards.push_back(*card);
        // Fusion works on the run's own heroes, not on a copy, so the new card stays with the hero
        // after the snapshot. Each hero is checked once per call, and the stored skills below are
        // read after the exchange.
        const std::vector<SkillCard> ingredients = RongHeComm::CheckRongHe(cards);
        if (!ingredients.empty()) {
            if (auto product = RongHeComm::CreateRongHe(cards)) {
                hero->HeroSkillList.push_back(product);
                // Every card of the same name and level as an ingredient leaves, the product's twins too.
                std::erase_if(hero->HeroSkillList, [&](const auto& card) {
                    return card && std::ranges::any_of(ingredients, [&](const SkillCard& used) {
                               return used.CardName == card->CardName && used.CardLv == card->CardLv;
                           });
                });
                Pub_ShowHint("融合新卡牌=>" + product->CardName);
            }
        }
        StageHero stored{
            .heroName = hero->HeroName, .heroLv = hero->HeroLv, .pos_x = hero->pos.x, .pos_y = hero->pos.y};
        for (const auto& card : hero->HeroSkillList)
            if (card)
                stored.skillList.push_back({.CardName = card->CardName, .CardLv = card->CardLv});
        record.curHeroList.push_back(std::move(stored));
    }
    return record;
}

void Scene_MapListManage::ShowOppoInfo()
{
    const JBSManager& state = JBSManager::Instance();
    const auto& opponent = round_->opponent();
    // A bye or an opponent without recorded rounds has no line-up to preview, so the panel stays
    // hidden.
    if (!opponent->isLunKong && !opponent->roundDatas.empty()) {
        // Rounds count from 1, entries from 0, and a short record ends at its last entry: round 4
        // with two entries gives min(3, 1) = 1. The clamp holds the wanted index at 9 from round
        // 10 on.
        const std::size_t index = std::min<std::size_t>(
            static_cast<std::size_t>(std::clamp(state.curRoundNo - 1, 0, 9)), opponent->roundDatas.size() - 1);
        if (showPreview)
            showPreview(opponent->roundDatas[index].curHeroList, opponent->ladder.UserName);
        setShown(panel_开局介绍2, true);
    }
    if (state.curMePos == "右" && movePreview)
        movePreview(kPreviewRightX);
}

void Scene_MapListManage::CameraBtnInit(std::size_t index)
{
    if (captionButton)
        captionButton(index, true, round_->caption(index));
}

void Scene_MapListManage::pointCamera(std::size_t index)
{
    if (BGListDragger::instance && index < bgList_.size())
        BGListDragger::instance->Setup(bgList_[index].get(), JBSManager::Instance().mapPosList.at(index));
}

TournamentMapFight* Scene_MapListManage::mapFight(std::size_t index) const
{
    return index < mapFights_.size() ? mapFights_[index].get() : nullptr;
}

GameObject* Scene_MapListManage::map(std::size_t index) const
{
    return index < bgList_.size() ? bgList_[index].get() : nullptr;
}

void Scene_MapListManage::Btn_CameraChange(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= bgList_.size())
        return;
    if (pressButton)
        pressButton(static_cast<std::size_t>(index));
    curMapindex = index;
    pointCamera(static_cast<std::size_t>(index));
}

void Scene_MapListManage::Btn_ChangeJJC_1()
{
    // Does nothing when map 1 is already in view or when the round has a single map, since index 1
    // would not exist then.
    if (curMapindex == 1 || bgList_.size() < 2)
        return;
    curMapindex = 1;
    pointCamera(1);
}

void Scene_MapListManage::Btn_ChangeJJC_Me()
{
    if (curMapindex == 0)
        return;
    curMapindex = 0;
    pointCamera(0);
}

void Scene_MapListManage::Pub_Go()
{
    setShown(panel_map镜头切换, true);
    setShown(panel_开局介绍2, false);
    for (const Ref<TournamentMapFight>& fight : mapFights_)
        if (fight)
            fight->Pub_Go();
    // Runs in the same call that releases the fights, so it keeps where the heroes stand at the
    // start and not where the fight takes them.
    SaveMePoint();
}

void Scene_MapListManage::SaveMePoint()
{
    JBSManager& state = JBSManager::Instance();
    TournamentMapFight* mine = mapFight(0);
    if (!mine || !mine->curMapHaveMe())
        return;
    // Left and right places are kept apart because the player's side is read anew for each map.
    // Clearing first drops heroes that are no longer fielded.
    auto& kept = mine->mePosLeft() ? state.dic_Left_HeroName_pos : state.dic_Right_HeroName_pos;
    kept.clear();
    for (GameObject* unit : mine->playerUnits()) {
        HeroBase* hero = unit ? unit->get<HeroBase>() : nullptr;
        // The castle, giants and soldiers have no hero model; two heroes of one name share one entry.
        if (!hero || !hero->heroModel || kept.contains(hero->heroModel->HeroName)) {
            DebugBase::Log("Error" + (unit ? std::string(unit->name()) : std::string()) + ":" + "no hero to keep");
            continue;
        }
        // Places are stored relative to the map, because spawning adds the map's origin again.
        // With the origin at x 100, a hero standing at x 97 is kept as -3.
        const glm::vec3 at = unit->transform().position() - state.mapPosList.at(0);
        hero->heroModel->pos = at;
        kept[hero->heroModel->HeroName] = at;
    }
}

void Scene_MapListManage::Pub_MapResult(int mapIndex, int result, const std::string& winnerUserName)
{
    // A report that arrives without a round or with an index outside it is dropped before it can
    // reach the judges.
    if (!round_ || mapIndex < 0 || static_cast<std::size_t>(mapIndex) >= round_->mapCount())
        return;
    DebugBase::Log("Pub_MapResult  1111111");
    const TournamentRound::Ending ending =
        round_->reportMap(static_cast<std::size_t>(mapIndex), result, winnerUserName);
    CameraBtnInit(static_cast<std::size_t>(mapIndex));
    finish(ending);
}

void Scene_MapListManage::Pub_TimeOver()
{
    if (!round_)
        return;
    DebugBase::Log("Pub_TimeOver 超时");
    const TournamentRound::Ending ending = round_->timeOver();
    // A time-out can settle several maps at once, so every caption is written again, where a
    // single result refreshes just its own.
    for (std::size_t index = 0; index < round_->mapCount(); ++index)
        CameraBtnInit(index);
    finish(ending);
}

void Scene_MapListManage::finish(TournamentRound::Ending ending)
{
    // Called after each verdict; while a map is still undecided there is nothing to show. With
    // three maps, the first two reports normally end here.
    if (ending == TournamentRound::Ending::Open)
        return;
    world().setTimeScale(1);
    DebugBase::Log("isAllEnd");
    if (ending == TournamentRound::Ending::Results) {
        // The pointers lead into round_ itself, so the receiver may use them only as long as this
        // scene keeps its round.
        std::vector<const MapJudge*> maps;
        for (std::size_t index = 0; index < round_->mapCount(); ++index)
            maps.push_back(&round_->map(index));
        if (showResults)
            showResults(maps);
        setShown(panel_roundEnd, true);
        setShown(countdownObject, false);
        return;
    }
    GameMan& game = GameMan::Instance();
    // Shuffled before the payment, so the order in which payPrize receives the evolutions differs
    // from one tournament to the next.
    std::vector<EvolutionInfo> grants = tournamentEvolutions();
    Common::Shuffle(grants);
    const int place = placeOf(round_->ranking(), kRankingRows);
    const auto chance = roll ? roll : [](int percent) { return Common::百分比概率(percent); };
    // Without player data nothing is paid and prize_ stays empty; the ranking then appears with a
    // default TournamentPrize.
    if (game.playData) {
        prize_ = payPrize(place, *game.playData, chance, grants);
        game.UpdatePlayer();
    }
    if (showRanking)
        showRanking(round_->ranking(), prize_ ? *prize_ : TournamentPrize{});
    setShown(panel_结束排行版, true);
}

void Scene_MapListManage::Pub_ShowHint(std::string_view text)
{
    if (showHint)
        showHint(text);
}

void Scene_MapListManage::Btn_RoundEnd_OK()
{
    world().setTimeScale(1);
    // Loading the shop is tried only if its scene is registered; otherwise the player lands in the
    // menu.
    world().loadScene(findSceneRecipe(kShopScene) ? kShopScene : kMenuScene);
}

void Scene_MapListManage::Btn_GameEnd_OK()
{
    world().setTimeScale(1);
    world().loadScene(kMenuScene);
}

} // namespace zorvak
