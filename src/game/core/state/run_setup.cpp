// The run set-up of the game state: resets at the start of a run or match, and the random offers of heroes, squads
// and cards.

#include "game/core/progress/hero_data_manage.h"
#include "game/core/services/http_helper.h"
#include "game/core/state/game_man.h"
#include "game/core/state/run_hooks.h"
#include "game/data/hero_growth.h"
#include "game/data/pick_pools.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

struct SquadUnlock {
    bool PlayerHasHeros::*owned;
    std::string_view squad;
};

constexpr std::array<SquadUnlock, 5> kSquadUnlocks = {{
    {.owned = &PlayerHasHeros::hasFM_FaShi, .squad = "FM小法师"},
    {.owned = &PlayerHasHeros::hasFM_BaiNiu, .squad = "FM冰棘兽"},
    {.owned = &PlayerHasHeros::hasFM_HongEMo, .squad = "FM红恶魔"},
    {.owned = &PlayerHasHeros::hasFM_KuLou, .squad = "FM骷髅"},
    {.owned = &PlayerHasHeros::hasFM_BaiHu, .squad = "FM白虎"},
}};

constexpr std::string_view kMapScenes = "4Map1|4Map2";
constexpr int kMapSceneDrawRange = 10000;
constexpr std::string_view kNamelessPlayer = "无名";

std::vector<std::string> splitAtBar(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('|', begin);
        if (end == std::string_view::npos)
            end = text.size();
        parts.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

/// The models of the names, in order; a name the catalogue lacks is logged and skipped.
std::vector<std::shared_ptr<const HeroModel>> modelsOf(const KeyedTable<HeroModel>& table,
                                                       const std::vector<std::string>& names)
{
    std::vector<std::shared_ptr<const HeroModel>> models;
    models.reserve(names.size());
    for (const std::string& name : names) {
        if (auto model = table.find(name))
            models.push_back(std::move(model));
        else
            MonoBase::P2("not in the catalogue, skipped: " + name);
    }
    return models;
}

} // namespace

void GameMan::InitNewFight()
{
    isNeedShopTo10 = false;
    InitCardModel();
    for (const auto& hook : runHooks().onNewFight)
        hook();
    dictPlayerTotal_HeroName_HeroBase.clear();
    InitwaitChooseHeros();
    InitwaitChooseFootman();
    stagePlayData = {};
    skillBoxCards = {};
    HeroList = {};
    FootmanList = {};
    if (playData) {
        const auto heroLevel = [this](std::string_view code) { return heroLevelOf(code); };
        initRogueSkill(playData->playerCampStageData.普通关卡通关进度, heroLevel);
        initRogueItem(playData->PlayerLv, heroLevel);
    }
    setShopCoin(0);
    cardsLock = std::vector<bool>(kShopSlots, false);
    lockSCMList = std::vector<CardModel>(kShopSlots);
}

void GameMan::InitBattleData(const StagePlayerData& opponent)
{
    curSmallStageIndex = 0;
    HeroList = {};
    battleLeftData = std::make_shared<BattlePlayerData>();
    battleLeftData->playName = std::string(kNamelessPlayer);
    battleLeftData->heartCount = heartMax;
    battleLeftData->heartCountMax = heartMax;
    battleRightData = std::make_shared<BattlePlayerData>();
    battleRightData->playName = opponent.playName;
    battleRightData->stagePlayerData = opponent;
    battleRightData->heartCount = heartMax;
    battleRightData->heartCountMax = heartMax;
    UpdatePlayer();
}

bool GameMan::InitTowerFight()
{
    const int score = playData ? playData->score : 0;
    const std::optional<std::string> answer =
        HttpHelper::Get(HttpHelper::ladderApiUrl(fmt::format("a=GetTowerData&score={}", score)));
    if (!answer)
        return false;
    P2("jsonStr" + *answer);
    if (!towerAnswerReader_ || !towerAnswerReader_(*answer)) {
        P2("the tower data answer cannot be read; staying");
        return false;
    }
    playType = PlayType::天梯加赛模式;
    curTowerStageIndex = 0;
    return true;
}

void GameMan::InitStatg(const std::string& name)
{
    curBigStageName = name;
    curSmallStageIndex = 0;
    HeroList = {};
    skillBoxCards = {};
    setShopCoin(0);
}

const std::vector<std::string>& GameMan::InitwaitChooseHeros()
{
    P2("InitwaitChooseHeros");
    waitChooseHeroNameList_ = {};
    if (playData) {
        for (const std::string& name : playData->HeroNames) {
            P2("heroName  " + name);
            const auto model = heroModel_dic.find(name);
            if (!model) {
                P2("not in the catalogue, skipped: " + name);
                continue;
            }
            const HeroData* progress = HeroDataManage::FindHeroData(*model);
            const bool listed = std::find(waitChooseHeroNameList_.begin(), waitChooseHeroNameList_.end(), name) !=
                                waitChooseHeroNameList_.end();
            if (!listed && progress && progress->Lv > 0)
                waitChooseHeroNameList_.push_back(name);
        }
    }
    P2(fmt::format("waitChooseHeroNameList - {}", waitChooseHeroNameList_.size()));
    return waitChooseHeroNameList_;
}

const std::vector<std::string>& GameMan::InitwaitChooseFootman()
{
    P2("InitwaitChooseFootman");
    std::string squads(kStarterSquads);
    if (playData)
        for (const SquadUnlock& unlock : kSquadUnlocks)
            if (playData->hasHeros.*unlock.owned)
                squads += fmt::format("|{}", unlock.squad);
    P2("兵团字符串:" + squads);
    waitChooseFootmanNameList_ = {};
    for (const std::string& squad : splitAtBar(squads))
        for (int copy = 0; copy < kSquadCopies; ++copy)
            waitChooseFootmanNameList_.push_back(squad);
    return waitChooseFootmanNameList_;
}

std::shared_ptr<HeroModel> GameMan::ChooseHero(std::shared_ptr<HeroModel> hero)
{
    hero->pos = glm::vec3(0.0f);
    hero->HeroSkillList = {};
    // A squad has no progress record; its cards are those of level 1.
    const HeroData* progress = HeroDataManage::FindHeroData(*hero);
    loadHeroSkills(*hero, progress ? std::optional<int>(progress->Lv) : std::nullopt);
    HeroList.push_back(hero);
    std::erase(waitChooseHeroNameList_, hero->HeroName);
    return hero;
}

void GameMan::ShuffleList(std::vector<std::string>& names, Random& source)
{
    for (int n = static_cast<int>(names.size()); n >= 2; --n) {
        const int k = source.range(0, n);
        std::swap(names[static_cast<std::size_t>(k)], names[static_cast<std::size_t>(n - 1)]);
    }
}

std::vector<std::string> GameMan::SelectRandomHeroes(const std::vector<std::string>& names, int count, Random& source)
{
    std::vector<std::string> picked;
    if (names.empty() || count <= 0)
        return picked;
    const int length = static_cast<int>(names.size());
    for (int round = 0; round < count / length; ++round) {
        std::vector<std::string> copy = names;
        ShuffleList(copy, source);
        picked.insert(picked.end(), copy.begin(), copy.end());
    }
    const int rest = count % length;
    if (rest > 0) {
        std::vector<std::string> copy = names;
        ShuffleList(copy, source);
        picked.insert(picked.end(), copy.begin(), copy.begin() + rest);
    }
    return picked;
}

std::vector<std::shared_ptr<const HeroModel>> GameMan::RandomlySelectHeroModels(int count)
{
    P2(fmt::format("count {}", count));
    P2(fmt::format("waitChooseHeroNameList {}", waitChooseHeroNameList_.size()));
    if (waitChooseHeroNameList_.empty())
        InitwaitChooseHeros();
    auto models = modelsOf(heroModel_dic, SelectRandomHeroes(waitChooseHeroNameList_, count));
    P2(fmt::format("selectedHeroModels {}", models.size()));
    return models;
}

std::vector<std::shared_ptr<const HeroModel>> GameMan::RandomlySelectFootmanModels(int count)
{
    P2(fmt::format("RandomlySelectFootmanModels- > {}", waitChooseFootmanNameList_.size()));
    return modelsOf(footmanModel_dic, SelectRandomHeroes(waitChooseFootmanNameList_, count));
}

std::vector<GameMan::CardModel> GameMan::RandomlySelectCards(int count)
{
    std::vector<CardModel> copy = cardModelList;
    P2(fmt::format(" shuffledList.Count => {}", copy.size()));
    if (!copy.empty())
        P2(" Card name => " + copy.front()->CardName);
    std::vector<CardModel> drawn;
    for (int draw = 0; draw < count && !copy.empty(); ++draw) {
        const auto index = static_cast<std::size_t>(rng().range(0, static_cast<int>(copy.size())));
        drawn.push_back(copy[index]);
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

std::vector<std::shared_ptr<const HeroModel>> GameMan::GetHeroModels(const std::vector<std::string>& names) const
{
    return modelsOf(heroModel_dic, names);
}

std::vector<std::shared_ptr<const HeroModel>> GameMan::GetFootmanModels(const std::vector<std::string>& names) const
{
    return modelsOf(footmanModel_dic, names);
}

const GameManagerBase::HeroModels& GameMan::Pub_GetMyHeros()
{
    list_MyheroModel = {};
    for (const auto& hero : list_英雄图鉴heroModel) {
        const bool waiting = std::find(waitChooseHeroNameList_.begin(), waitChooseHeroNameList_.end(),
                                       hero->HeroName) != waitChooseHeroNameList_.end();
        if (waiting)
            list_MyheroModel.push_back(hero->Clone());
    }
    return list_MyheroModel;
}

SamllStagePlayerData* GameMan::GetCurStageplayData()
{
    P2(fmt::format("curSmallStageIndex->{}", curSmallStageIndex));
    if (!battleRightData)
        return nullptr;
    auto& rounds = battleRightData->stagePlayerData.stageData;
    if (rounds.empty())
        return nullptr;
    const auto index =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(curSmallStageIndex, 0)), 0, rounds.size() - 1);
    return &rounds[index];
}

const stage* GameMan::GetCurStageHero() const
{
    P2(fmt::format("curSmallStageIndex->{}", curSmallStageIndex));
    for (const stageInfo& group : stageInfos) {
        if (group.stageInfoName != curBigStageName)
            continue;
        if (curSmallStageIndex < 0 || curSmallStageIndex >= static_cast<int>(group.stageList.size()))
            return nullptr;
        return &group.stageList[static_cast<std::size_t>(curSmallStageIndex)];
    }
    return nullptr;
}

void GameMan::Init_MapScenes()
{
    const std::vector<std::string> scenes = splitAtBar(kMapScenes);
    const int draw = rng().range(0, kMapSceneDrawRange);
    battleMapScenesName = scenes[static_cast<std::size_t>(draw % 2)];
}

} // namespace zorvak
