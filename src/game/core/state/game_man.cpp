/*
 * Creates the single game state on demand, fills it from the catalogues and the stage list, and
 * moves the player record and ladder history to and from the preference store. Instance and
 * onCreate both lead to build, which does its work once per object. build needs no player record;
 * Init and record throw without one, and UpdatePlayer then does nothing.
 */
#include "game/core/state/game_man.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/accounts/binary_file_data_storage.h"
#include "game/core/catalogue/card_catalogue.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/core/stages/stage_save_system.h"
#include "game/core/state/card_prototypes.h"
#include "game/core/state/constant.h"
#include "game/core/state/record_backup.h"
#include "game/core/state/run_hooks.h"
#include "game/core/state/startup_notices.h"
#include "game/data/pick_pools.h"
#include "platform/json_record.h"
#include "platform/machine.h"
#include "platform/preference_store.h"
#include "platform/utf8.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zorvak {

GameMan& GameMan::Instance()
{
    if (instance_) {
        instance_->build();
        return *instance_;
    }
    GameObject& object = world().createObject("GameManager");
    world().keepAcrossScenes(object);
    GameMan& created = object.add<GameMan>();
    created.build();
    // Published after build, so nothing that build calls may ask for Instance(): with instance_
    // still empty, that would make a second object.
    instance_ = Ref<GameMan>(created);
    return created;
}

PlayType currentPlayType()
{
    // Uses Existing, not Instance, so that merely asking for the mode does not create the whole
    // state.
    const GameMan* game = GameMan::Existing();
    return game ? game->playType : PlayType::战役模式;
}

void GameMan::onCreate()
{
    build();
}

void GameMan::onDestroy()
{
    if (instance_.get() == this)
        instance_.reset();
}

void GameMan::build()
{
    if (built_)
        return;
    built_ = true;
    P2("GameMan: the game state is being made");
    skillBoxCards.clear();
    InitHeroModel();
    InitFootmanModel();
    // Must come before InitCardModel, which copies the list collected here into the drawing pool.
    InitSrcCardModel();
    InitCardModel();
    LoadStages();
    curBigStageName = std::string(kFirstStageGroup);
}

void GameMan::InitHeroModel()
{
    heroModel_dic = heroModels();
    list_英雄图鉴heroModel = heroCollection();
    list_怪物图鉴heroModel = monsterCollection();
}

void GameMan::InitFootmanModel()
{
    footmanModel_dic = footmanModels();
}

void GameMan::InitSrcCardModel()
{
    P2("GameManage->InitCardModel");
    // Texts are filled in first because the lists below take copies of the cards, and a copy made
    // earlier would lack them.
    if (cardTextSource())
        fillCardTexts(cardTextSource());
    const KeyedTable<SkillCardModel>& all = cardModels();
    src_cardModelList.clear();
    for (const std::string& name : poolCardNames())
        src_cardModelList.push_back(all.find(name));
    normalcardModel_dic = {};
    for (const std::string& name : normalCardNames())
        normalcardModel_dic.add(name, all.find(name));
    cardModel_dic = all;
}

void GameMan::InitCardModel()
{
    P2("源卡牌池子 -> 可抽卡牌池子");
    P2(fmt::format("src_cardModelList.count - >{}", src_cardModelList.size()));
    cardModelList.clear();
    cardModelList.reserve(src_cardModelList.size() * kPoolCopies);
    // Copies of one card lie side by side in source order: 40 source cards would give 200 entries.
    // Calling this again restores the full pool.
    for (const CardModel& card : src_cardModelList)
        for (int copy = 0; copy < kPoolCopies; ++copy)
            cardModelList.push_back(card);
}

void GameMan::LoadStages()
{
    stageInfos = StageSaveSystem().saveThenLoad();
}

// Empty both when no record is loaded and when the record lacks the hero, so a caller cannot tell
// the two apart.
std::optional<int> GameMan::heroLevelOf(std::string_view heroCode) const
{
    if (!playData)
        return std::nullopt;
    for (const HeroData& hero : playData->heroDataList)
        if (hero.HeroCode == heroCode)
            return hero.Lv;
    return std::nullopt;
}

PlayerData& GameMan::record() const
{
    if (!playData)
        throw std::logic_error("the player record was asked for before it was loaded");
    return *playData;
}

void GameMan::Init()
{
    initRogueSkill(record().playerCampStageData.普通关卡通关进度,
                   [this](std::string_view code) { return heroLevelOf(code); });
    levelUpUnlocks();
    // The hooks run last, so they find the rogue skills and level unlocks already set up.
    for (const auto& hook : runHooks().onGameInit)
        hook();
}

void GameMan::UpdatePlayer()
{
    if (!playData)
        return;
    std::string text = writeRecord(*playData);
    // Counts UTF-16 units, so a common Chinese character adds 1 here although it takes 3 bytes in
    // the text.
    P2(fmt::format("UpdatePlayer: json->{}", utf16Length(text)));
    if (Constant::appType() == AppType::PC && !currentAccountName.empty())
        BinaryFileDataStorage().UpdateAccount(currentAccountName, *playData);
    // The text is moved away here, so any other use of it has to come earlier.
    preferences().setString(Constant::PlayerRecordKey, std::move(text));
}

LadderHis& GameMan::EnsureLadderHis()
{
    if (ladderHis)
        return *ladderHis;
    ladderHis = std::make_shared<LadderHis>();
    const std::string text = preferences().getString(Constant::PlayerLadderHisKey);
    if (!text.empty()) {
        const JsonStatus status = readRecord(text, *ladderHis);
        if (!status.ok()) {
            // The result picks the notice: one says the history was unreadable, the other that its
            // text could not be kept either.
            const bool kept = keepUnreadableOrHold(Constant::PlayerLadderHisKey, text, status.error());
            addStartupNotice(kept ? startup_notice::kHistoryUnreadable : startup_notice::kHistoryNotKept);
        }
    }
    return *ladderHis;
}

void GameMan::SaveLadderHis()
{
    // Going through EnsureLadderHis loads the stored history when none is in memory yet, so an
    // early save does not replace a readable one with an empty one.
    preferences().setString(Constant::PlayerLadderHisKey, writeRecord(EnsureLadderHis(), JsonStyle::Indented));
}

void GameMan::setTowerAnswerReader(TowerAnswerReader reader)
{
    towerAnswerReader_ = std::move(reader);
}

} // namespace zorvak
