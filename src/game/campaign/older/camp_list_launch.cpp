// The older chapter launch of the chapter list: a chapter with a level button chosen, its wave table kept for the
// run and logged on the game server, then the chapter's map scene or, for the shrine, its fight. No button of the
// list offers it; the live list starts forest stages instead.

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/camp_list_manage.h"
#include "game/campaign/older/campaign_stage_data.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/http_helper.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/data/fixed_stage.h"
#include "platform/http_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace zorvak {

namespace {

// This code must stay out of kChapterMaps: launchChapter tries the map scenes first and returns on
// a match, so the shrine's fight would not be reached.
constexpr std::string_view kShrineCode = "林中神社";
// Stored as the run's scene name, while the scene that launchChapter loads for the shrine is
// kCampaignScene.
constexpr std::string_view kShrineRunScene = "3ZhanYi4";

struct ChapterMap {
    std::string_view code;
    std::string_view scene;
};

constexpr std::array<ChapterMap, 3> kChapterMaps{{
    {.code = "地牢", .scene = "3ZhanYi3"},
    {.code = "枯木小亭", .scene = "3ZhanYi2"},
    {.code = "鬼怪森林", .scene = "3ZhanYi1"},
}};

/// The integer value of a stage key; a key that is no number ("boss") sorts after every numbered one.
int keyOrder(const std::string& key)
{
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key must be digits, with an optional minus sign: "10" gives 10, while "3a" stops
    // early and sorts with the keys that are no numbers.
    if (error != std::errc{} || end != key.data() + key.size())
        return std::numeric_limits<int>::max();
    return value;
}

} // namespace

std::string campaignLogQuery(std::string_view playerName, int ladderCount, std::string_view code)
{
    // Name and count are joined before encoding, so that a "&" or "=" in a player's name cannot
    // split the query into further fields.
    return fmt::format("a=Addlog&playname={}&eventname={}",
                       percentEncode(fmt::format("{}-{}", playerName, ladderCount)),
                       percentEncode(fmt::format("zy_{}", code)));
}

std::optional<std::string_view> CampListManage::mapSceneOfChapter(std::string_view code)
{
    for (const ChapterMap& map : kChapterMaps)
        if (map.code == code)
            return map.scene;
    return std::nullopt;
}

std::vector<StageMonsterData>
CampListManage::ConvertDictToList(const OrderedMap<std::string, StageMonsterData>* monsterDict)
{
    if (monsterDict == nullptr)
        return {};
    // The sort works on a copy, so the table passed in keeps its own order and contents.
    std::vector<std::pair<std::string, StageMonsterData>> entries(monsterDict->begin(), monsterDict->end());
    // Numeric order puts "2" before "10", which text order would not. Keys that are no numbers
    // share one rank, and the stable sort leaves them in table order: "10", "boss", "2" becomes
    // "2", "10", "boss".
    std::ranges::stable_sort(entries, {}, [](const auto& entry) { return keyOrder(entry.first); });
    std::vector<StageMonsterData> waves;
    for (auto& entry : entries)
        waves.push_back(std::move(entry.second));
    return waves;
}

void CampListManage::ShowHint(std::string_view text)
{
    // The list's controller lives on its main canvas, so the hint goes under that canvas.
    showHintUnder(object(), text);
}

void CampListManage::showHintUnder(GameObject& canvas, std::string_view text)
{
    const Ref<Panel_HintText> hint = Panel_HintText::Show(Panel_HintText::kTopHint, text, kHintHoldSeconds);
    if (!hint)
        return;
    // The hint may sit inside a larger object, so the loop climbs to the topmost parent and the
    // whole banner moves under the canvas, not just its inner panel.
    GameObject* banner = &hint->object();
    while (banner->parent() != nullptr)
        banner = banner->parent();
    banner->setParent(&canvas, false);
}

void CampListManage::SendLog(std::string_view n)
{
    sendChapterLog(*this, n);
}

void CampListManage::sendChapterLog(Behaviour& starter, std::string_view n)
{
    GameMan& game = GameMan::Instance();
    // Without player data the log still goes out, with an empty name and a count of 0.
    const std::string name = game.playData ? game.playData->name : std::string{};
    const int ladderCount = game.playData ? game.playData->ladderCount : 0;
    const std::string url = HttpHelper::ladderApiUrl(campaignLogQuery(name, ladderCount, n));
    // An empty address means there is nothing to call, so the request and the change of coroutine
    // starter are both skipped.
    if (url.empty())
        return;
    HttpHelper::SetCoroutineStarter(&starter);
    MonoBase::SendAsyncRequest(url);
}

void CampListManage::Pub_ZhanYiClick(const ZhanYiData& data, int BtnLvIndex)
{
    launchChapter(*this, data, curDifficulty, BtnLvIndex);
}

void CampListManage::launchChapter(Behaviour& starter, const ZhanYiData& data, std::string_view curDifficulty,
                                   int BtnLvIndex)
{
    // These choices are kept in statics and in GameMan rather than in the list, because the scene
    // load below replaces the scene that made them.
    Constant::ZhanYi_CurMapName = data.Code;
    Constant::ZhanYi_CurDifficulty = curDifficulty;
    Constant::ZhanYi_CurBtnLvIndex = BtnLvIndex;
    GameMan& game = GameMan::Instance();
    game.curZhanYiData = data;
    // Cleared before the lookup, so that a chapter without a table leaves no waves of an earlier
    // chapter behind.
    game.dic_stageName_stageMonsters.clear();
    if (std::optional<ChapterTable> table = chapterTable(data.Code, curDifficulty, BtnLvIndex))
        for (auto& [key, waves] : *table)
            game.dic_stageName_stageMonsters[key] = std::move(waves);
    // Logged before the scene is chosen, so a code that is neither a map nor the shrine is still
    // logged, although nothing is loaded for it.
    sendChapterLog(starter, data.Code);

    if (const std::optional<std::string_view> scene = mapSceneOfChapter(data.Code)) {
        game.InitNewFight();
        campaignStageData().curScenesName = std::string(*scene);
        world().loadScene(*scene);
        return;
    }
    if (data.Code != kShrineCode)
        return;
    game.InitNewFight();
    // The fight takes its waves as a list in numeric key order, unlike the map scenes, for which
    // the dictionary alone is filled here.
    CampStageMan::list_curStageMonsterData = ConvertDictToList(&game.dic_stageName_stageMonsters);
    MonoBase::P2(fmt::format("list_camp_curStageMonsterData list {}", CampStageMan::list_curStageMonsterData.size()));
    // The index is static and FightEndMan::Btn_NextRound raises it, so a new run has to start
    // again from 0.
    CampStageMan::curRoundIndex = 0;
    campaignStageData().curScenesName = std::string(kShrineRunScene);
    world().loadScene(kCampaignScene);
}

} // namespace zorvak
