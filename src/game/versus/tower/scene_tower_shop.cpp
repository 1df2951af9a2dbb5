/*
 * Runs the choice of opponent ahead of a tower floor and hands the result to the fight through
 * GameMan and TowerState. AwakeInit works out the floor and calls InitOppoChoose, which previews
 * the candidates; Btn_ChooseOppo then settles side and map and calls InitShopCanvas last. On the
 * fifth floor InitOppoChoose makes that choice itself with the tower master. Floors count from 1
 * in towerRound but from 0 in the stored line-up lists, and floorIndex bridges the two.
 */
#include "game/versus/tower/scene_tower_shop.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/units/view/panel_start_info.h"
#include "game/versus/tower/tower_state.h"

#include <fmt/format.h>

#include <array>

namespace zorvak {
namespace {

constexpr std::string_view kLeft = "左";
constexpr std::string_view kRight = "右";
constexpr int kLastPick = 79;

// The bounds must rise from entry to entry, as mapOfPick takes the first one that holds the pick.
// A pick of 65 passes 19, 39 and 59 and stops at 69, which gives 巨神遗迹. 石头广场 stands here twice with
// the same picture and scale, so it does not matter that findMap stops at the first.
constexpr std::array<Scene_TowerShop::TowerMap, 5> kMaps{{
    {.name = "石头广场", .upToPick = 19, .picture = "maps/versus/石林/ground", .scale = Scene_TowerShop::kNarrowScale},
    {.name = "海岛", .upToPick = 39, .picture = "maps/versus/海岛/ground", .scale = Scene_TowerShop::kWideScale},
    {.name = "密林", .upToPick = 59, .picture = "maps/versus/密林/ground", .scale = Scene_TowerShop::kWideScale},
    {.name = "巨神遗迹",
     .upToPick = 69,
     .picture = "maps/versus/巨神遗迹/ground",
     .scale = Scene_TowerShop::kNarrowScale},
    {.name = "石头广场",
     .upToPick = kLastPick,
     .picture = "maps/versus/石林/ground",
     .scale = Scene_TowerShop::kNarrowScale},
}};

void show(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

std::vector<SamllTowerPlayerData> floorsOf(const X3Tower& climb)
{
    std::optional<std::vector<SamllTowerPlayerData>> floors = towerFloors(climb);
    if (!floors) {
        MonoBase::P2(fmt::format("the climb of {} holds no line-ups", climb.UserName));
        return {};
    }
    return std::move(*floors);
}

// Hands out a reference into the tower data, so the empty fallback has to be static to outlive the
// call.
const std::vector<X3Tower>& candidatesOf(const TowerData& tower, int floor)
{
    static const std::vector<X3Tower> kNone;
    switch (floor) {
    case 1:
        return tower.list11;
    case 2:
        return tower.list12;
    case 3:
        return tower.list13;
    case 4:
        return tower.list14;
    default:
        return kNone;
    }
}

} // namespace

std::string_view Scene_TowerShop::mapOfPick(int pick)
{
    for (const TowerMap& map : kMaps)
        if (pick <= map.upToPick)
            return map.name;
    return kMaps.back().name;
}

const Scene_TowerShop::TowerMap* Scene_TowerShop::findMap(std::string_view name)
{
    for (const TowerMap& map : kMaps)
        if (map.name == name)
            return &map;
    return nullptr;
}

std::string Scene_TowerShop::playerSideAgainst(SamllTowerPlayerData& floor, const std::string& current)
{
    if (floor.playerPos == kLeft)
        return std::string(kRight);
    if (floor.playerPos == kRight)
        return std::string(kLeft);
    if (!floor.playerPos.empty())
        return current;
    // A floor recorded without its side: where its first unit stood tells it; with no unit, the player keeps the
    // side it has. Either way the floor now names the other side, so both teams never stand on one half.
    std::string player = current;
    // An x of 0 counts as right: a first unit at -3 gives the player 右 and the floor 左, one at 0
    // the reverse.
    if (!floor.curHeroList.empty())
        player = std::string(floor.curHeroList.front().pos_x < 0 ? kRight : kLeft);
    floor.playerPos = std::string(player == kLeft ? kRight : kLeft);
    return player;
}

void Scene_TowerShop::onCreate()
{
    instance_ = Ref<Scene_TowerShop>(this);
    CardShop::onCreate();
}

void Scene_TowerShop::onDestroy()
{
    CardShop::onDestroy();
    // A newer shop may have registered itself already; its entry must survive the end of this one.
    if (instance_.get() == this)
        instance_ = {};
}

void Scene_TowerShop::onStart()
{
    AwakeInit();
}

void Scene_TowerShop::AwakeInit()
{
    GameMan& game = GameMan::Instance();
    // The stage index counts from 0, so 2 makes floor 3.
    towerRound = StageNO = game.curTowerStageIndex + 1;
    if (Text_Title)
        Text_Title(fmt::format("高塔第{}层", towerRound));
    game.dictPlayerTotal_HeroName_HeroBase.clear();
    game.dictOppoTotal_HeroName_HeroBase.clear();
    show(Canvas_商店, false);
    InitOppoChoose();
}

// A climb of three floors has no entry for floor 4: index 3 is not below size 3, so the result is
// null. The pointer reaches into the list and must not be used once the list is resized or
// replaced.
const SamllTowerPlayerData* Scene_TowerShop::floorOf(const std::vector<SamllTowerPlayerData>& list) const
{
    if (floorIndex() < 0 || floorIndex() >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(floorIndex())];
}

void Scene_TowerShop::InitOppoChoose()
{
    show(Canvas_chooseOppo, true);
    chooseOppoList.clear();
    const TowerData& tower = TowerState::towerData;
    if (towerRound == kFloors) {
        chooseOppoList.push_back(tower.TowerMaster);
        oppo1DataList = floorsOf(tower.TowerMaster);
        Btn_ChooseOppo(0);
        return;
    }
    const std::vector<X3Tower>& candidates = candidatesOf(tower, towerRound);
    for (std::size_t k = 0; k < candidates.size() && k < 2; ++k)
        chooseOppoList.push_back(candidates[k]);
    if (chooseOppoList.size() < 2)
        P(fmt::format("floor {} offers {} climbs", towerRound, chooseOppoList.size()));
    oppo1DataList = chooseOppoList.empty() ? std::vector<SamllTowerPlayerData>{} : floorsOf(chooseOppoList[0]);
    oppo2DataList = chooseOppoList.size() < 2 ? std::vector<SamllTowerPlayerData>{} : floorsOf(chooseOppoList[1]);
    const auto preview = [this](const Ref<Panel_StartInfo>& panel, const std::vector<SamllTowerPlayerData>& list,
                                std::size_t candidate) {
        if (!panel)
            return;
        // A candidate whose climb ended below this floor keeps its name above an empty line-up.
        const SamllTowerPlayerData* floor = floorOf(list);
        const std::string name = candidate < chooseOppoList.size() ? chooseOppoList[candidate].UserName : "";
        panel->Setup(floor ? floor->curHeroList : std::vector<StageHero>{}, name);
    };
    preview(Panel_选择对手1, oppo1DataList, 0);
    preview(Panel_选择对手2, oppo2DataList, 1);
}

void Scene_TowerShop::Btn_ChooseOppo(int index)
{
    show(Canvas_chooseOppo, false);
    GameMan& game = GameMan::Instance();
    // With fewer than two candidates every index means the first one, whose list is empty when
    // there is none at all.
    const bool first = index == 0 || chooseOppoList.size() < 2;
    curOppoDataList = first ? oppo1DataList : oppo2DataList;
    curTowerData = chooseOppoList.empty() ? X3Tower{} : chooseOppoList[first ? 0 : 1];
    TowerState::curTowerData = curTowerData;
    game.towerOppoDataList = curOppoDataList;
    const SamllTowerPlayerData* shown = floorOf(curOppoDataList);
    if (Panel_对手Info)
        Panel_对手Info->Setup(shown ? shown->curHeroList : std::vector<StageHero>{}, curTowerData.UserName);

    // A climb that did not reach this floor still gets an entry there, to carry the map of the coming fight.
    if (static_cast<int>(game.towerOppoDataList.size()) <= floorIndex())
        game.towerOppoDataList.resize(static_cast<std::size_t>(floorIndex()) + 1);
    // Taken after the resize, which may move the entries. It refers to the list kept in GameMan,
    // because playerSideAgainst and the map below write into it.
    SamllTowerPlayerData& floor = game.towerOppoDataList[static_cast<std::size_t>(floorIndex())];
    game.curPlayerPos = playerSideAgainst(floor, game.curPlayerPos);

    std::string map = floor.mapName;
    // A floor without a map draws one without a roll; a stored map stays unless the roll succeeds.
    if (map.empty() || Common::百分比概率(kMapRerollPercent))
        map = std::string(mapOfPick(Common::Rand(0, kLastPick)));
    showBackground(map);
    floor.mapName = map;
    P(fmt::format("floor {} against {} on {}, player {}", towerRound, curTowerData.UserName, map, game.curPlayerPos));
    InitShopCanvas();
}

void Scene_TowerShop::showBackground(std::string_view map)
{
    // An unknown map gets the narrow scale and leaves the picture as it was.
    bgScale = kNarrowScale;
    const TowerMap* found = findMap(map);
    if (!found)
        return;
    bgScale = found->scale;
    if (bg)
        bg->picture = std::string(found->picture);
}

void Scene_TowerShop::Btn_GoFight()
{
    handOverLineUp();
    loadScene(kFightScene);
}

void Scene_TowerShop::Btn_ShowOppo()
{
    P("Btn_ShowOppo");
}

std::string Scene_TowerShop::deleteCoinText(float coins, bool) const
{
    return fmt::format("{:.1f}", coins);
}

std::string Scene_TowerShop::heroIconOf(const HeroModel& hero) const
{
    // The hero's own path is only the fallback for a name the model table lacks.
    auto model = GameMan::Instance().heroModel_dic.find(hero.HeroName);
    return model ? model->IconPath : hero.IconPath;
}

} // namespace zorvak
