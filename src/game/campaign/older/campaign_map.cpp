/*
 * Takes an older campaign map from scene start to the launch of a fight. onStart registers the map
 * as card host, draws the markers from the run's record and then branches on lastFightResult,
 * which decides whether the visit offers a hero, brings back the shop or closes the chapter. A
 * chest changes that record and redraws the markers at once. A fight marker copies the card rows
 * into the game state before the scene changes, because the rows belong to the scene and the game
 * state carries them over.
 */
#include "game/campaign/older/campaign_map.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/chest_drops.h"
#include "game/campaign/older/panel_boss_drop_manage.h"
#include "game/campaign/older/zhan_yi_click_handler.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/progress/player_stage_progress_manage.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/data/wave_generator.h"
#include "game/shop/card/card.h"
#include "game/units/common/common.h"
#include "game/units/view/world_point.h"
#include "platform/log.h"
#include "platform/number_text.h"

#include <algorithm>

namespace zorvak {

namespace {

void setShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

bool contains(const std::vector<std::string>& ids, std::string_view id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The cards of a row's card objects, in child order; objects without a card are skipped.
std::vector<std::shared_ptr<SkillCard>> cardsIn(const GameObject& row)
{
    std::vector<std::shared_ptr<SkillCard>> cards;
    // A merged card can still hang in the row while its destruction is pending; without that test
    // it would be carried into the fight as a live card.
    for (const auto& child : row.children())
        if (const auto* card = child->get<Card>(); card && card->skillCard && !child->isDestroyPending())
            cards.push_back(card->skillCard);
    return cards;
}

/// The ids a chest opens: every part between "|", empty ones too.
std::vector<std::string> openedIds(const std::string& next)
{
    std::vector<std::string> ids;
    std::size_t begin = 0;
    while (true) {
        const std::size_t bar = next.find('|', begin);
        // "a|b" gives "a" and "b", "a|" gives "a" and an empty id, and an empty text gives one
        // empty id. The last part has no bar after it, so it runs to the end of the text.
        ids.push_back(next.substr(begin, bar == std::string::npos ? std::string::npos : bar - begin));
        if (bar == std::string::npos)
            return ids;
        begin = bar + 1;
    }
}

} // namespace

void CampaignMap::onCreate()
{
    instance_ = this;
    // Markers are pressed in the world, through their colliders.
    connectWorldPress();
}

void CampaignMap::onDestroy()
{
    // Undoes the add in onStart, so that card questions no longer reach a map that is gone.
    CardHost::remove(this);
    // Another map may have taken the reference by now, and it must keep it.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void CampaignMap::onStart()
{
    Constant::isFightStart = false;
    world().setTimeScale(1);
    instance_ = this;
    campData = &campaignStageData();
    curZhanYiData = GameMan::Instance().curZhanYiData;
    // The card widgets act on the map only in the campaign mode, and the ways in (the camp home's map buttons, the
    // collection's way back) do not all set it.
    GameMan::Instance().playType = PlayType::战役模式;
    // Registered under the same mode that was just set as playType; the two have to stay in step
    // for the cards to find this map.
    CardHost::add(PlayType::战役模式, this);
    setShown(btn_Shop, false);
    setShown(panel_Shop, false);
    setShown(panel_HeroList, false);
    setShown(panel_BossDrop, false);
    setShown(panel_ChooseHero, false);
    InitStageObj();
    startByResult();
}

// Chooses what the visit offers from the result of the last fight. A passed chapter returns before
// the hero and storage rows are filled, and an unknown result returns after them but without
// touching the coin label.
void CampaignMap::startByResult()
{
    GameMan& game = GameMan::Instance();
    const int result = campData->lastFightResult;
    if (result == CampaignStageData::kChapterPassed) {
        PlayerStageProgressManage::SetPassLv();
        game.UpdatePlayer();
        setShown(panel_BossDrop, true);
        // No items are handed over here, so the panel opens with an empty list; only a chest
        // passes drops.
        if (panel_BossDrop)
            if (auto* drops = panel_BossDrop->get<panel_BossDropManage>())
                drops->Setup(std::vector<PlayerItemInfo>{});
        return;
    }
    HeroBoxInit();
    SkillBoxInit();
    if (result == CampaignStageData::kFirstVisit) {
        game.setShopCoin(kFirstVisitCoins);
        ShowHint("选择第一个英雄");
        InitHeroChoose();
        // The choice just offered is the first of kHeroChoices, so the count goes from 3 to 2.
        --firstChooseCount;
    } else if (result == CampaignStageData::kChestOpened) {
        game.setShopCoin(game.shopCoin() + kChestCoins);
        // With 4 heroes a fifth may still join; with 5 the squad is full and the visit goes
        // straight to the shop button and the boss's talk.
        if (static_cast<int>(game.HeroList.size()) < kMaxHeroes) {
            ShowHint("让更多英雄加入吧");
            InitHeroChoose();
        } else {
            setShown(btn_Shop, true);
            HeroTalk();
        }
        RefreshShopCards();
    } else if (result == CampaignStageData::kFightLost) {
        HeroTalk();
        ShowHint("调整一下策略,再试试");
        setShown(btn_Shop, true);
        HeroBoxInit();
        // After a lost fight the player gets the offers drawn earlier, with the bought slots still
        // empty; only the chest branch draws new ones.
        BackShopCards();
    } else {
        return;
    }
    if (shopcion)
        shopcion->text = shortestText(game.shopCoin());
}

// Brings the markers in line with the record. It runs at map start and again after a chest, so the
// record's id lists must be up to date before the call.
void CampaignMap::InitStageObj()
{
    const CampaignStageData& record = campaignStageData();
    GameObject* lastCleared = nullptr;
    for (const Ref<GameObject>& marker : stageObjList) {
        if (!marker)
            continue;
        auto* handler = marker->get<ZhanYiClickHandler>();
        if (!handler)
            continue;
        // Tested first, so a marker whose id stands in both lists is hidden as cleared and not
        // offered again.
        if (contains(record.fightWinStageIds, handler->curStageName)) {
            marker->setActive(false);
            // The last match in the order of stageObjList wins, not the stage cleared most
            // recently, so the order of that list decides where the player's figure stands.
            lastCleared = marker.get();
        } else if (contains(record.canFightStageIds, handler->curStageName) || handler->isFighting) {
            markFightable(*marker, *handler);
        }
    }
    if (lastCleared)
        placePlayerFigure(*lastCleared);
    if (!Hero_玩家英雄 || !Hero_Boss)
        return;
    // Compared only after placePlayerFigure, since the side the player stands on depends on the
    // move.
    auto* player = Hero_玩家英雄->get<SpriteRenderer>();
    auto* boss = Hero_Boss->get<SpriteRenderer>();
    // Each looks at the other; a flip is never taken back.
    if (Hero_玩家英雄->transform().position().x < Hero_Boss->transform().position().x) {
        if (boss)
            boss->flipX = true;
    } else {
        if (player)
            player->flipX = true;
        if (turnPlayerLeft)
            turnPlayerLeft();
    }
}

void CampaignMap::markFightable(GameObject& marker, ZhanYiClickHandler& handler)
{
    if (auto* sprite = marker.get<SpriteRenderer>())
        sprite->setPicture(std::string(kFightSprite));
    if (!被嘲讽特效.empty())
        world().instantiate(被嘲讽特效, marker.transform().position(), &marker);
    handler.isFighting = true;
}

void CampaignMap::placePlayerFigure(const GameObject& lastCleared)
{
    if (!Hero_玩家英雄)
        return;
    // The marker has just been hidden, but its transform still gives the place on the map.
    Hero_玩家英雄->transform().setPosition(lastCleared.transform().position());
    const GameMan& game = GameMan::Instance();
    // The figure takes the look of the run's first hero.
    if (!game.HeroList.empty() && game.HeroList.front() && showPlayerLook)
        showPlayerLook(*game.HeroList.front());
}

void CampaignMap::Pub_ShowBoxInfo(ZhanYiClickHandler& chest)
{
    GameMan& game = GameMan::Instance();
    // The chest is given the player's record to work on, so UpdatePlayer has to come after it.
    const std::vector<PlayerItemInfo> drops = openChest(chest.stageDataStr, game.record());
    for (const auto& child : chest.object().children())
        child->destroy();
    game.UpdatePlayer();
    setShown(panel_BossDrop, true);
    if (panel_BossDrop)
        if (auto* panel = panel_BossDrop->get<panel_BossDropManage>())
            panel->Setup(drops);
    CampaignStageData& record = campaignStageData();
    // If nothing overwrites it, the next start of a map takes the chest branch of startByResult,
    // with its 5 coins.
    record.lastFightResult = CampaignStageData::kChestOpened;
    // A chest counts as a cleared stage: its marker disappears, and it raises the number of wins
    // that HeroTalk uses.
    record.fightWinStageIds.push_back(chest.curStageName);
    for (std::string& id : openedIds(chest.nextStageName))
        record.canFightStageIds.push_back(std::move(id));
    // Needs both lists filled above; it hides the chest and marks the opened stages within the
    // same visit.
    InitStageObj();
}

void CampaignMap::ToFightScenes(ZhanYiClickHandler& curStageManage)
{
    CampaignStageData& record = campaignStageData();
    record.smallStageName = curStageManage.nickname;
    record.curStageInfo = curStageManage.curStageName;
    // A card still gliding into the storage row counts there.
    Card::settleGlidingCards();
    GameMan& game = GameMan::Instance();
    // Row i belongs to hero i. The shorter of the two lists ends the loop, and a hero without a
    // row keeps the skill list he had.
    for (std::size_t i = 0; i < game.HeroList.size() && i < heroSkillBGList.size(); ++i)
        if (heroSkillBGList[i])
            game.HeroList[i]->HeroSkillList = cardsIn(*heroSkillBGList[i]);
    // Without a storage row the list is empty, and the assignment below then clears the stored
    // cards.
    std::vector<std::shared_ptr<SkillCard>> stored = mySkillBG ? cardsIn(*mySkillBG) : decltype(stored){};
    game.skillBoxCards = std::move(stored);
    // A marker carries no waves: the fight is the generated stage after the player's progress, in this run.
    const int progress = game.playData ? game.playData->playerCampStageData.普通关卡通关进度 : 0;
    // With 4 stages passed the fight is stage 5; once the last stage is passed, it is offered
    // again instead of a number beyond it.
    const int stageNo = std::min(progress + 1, CampStageMan::kLastStage);
    CampStageMan::InitGenerated(stageNo, generateStage(stageNo));
    world().loadScene(kCampaignScene);
}

void CampaignMap::HeroTalk()
{
    if (!curZhanYiData || !Hero_Boss)
        return;
    GameObject& boss = *Hero_Boss;
    // A lost fight gets its one line after 2 seconds and skips the lines for wins.
    if (campData && campData->lastFightResult == CampaignStageData::kFightLost) {
        Common::FightShowChat(boss, curZhanYiData->bossTalkInfo.lostTalk, kLostTalkDelay);
        return;
    }
    // Opened chests are included, because Pub_ShowBoxInfo adds their ids to the same list.
    const int won = static_cast<int>(campaignStageData().fightWinStageIds.size());
    for (const winTalk& line : winLinesFor(*curZhanYiData, won))
        Common::FightShowChat(boss, line.talk, static_cast<float>(line.talkTime));
}

void CampaignMap::ShowHint(std::string_view text)
{
    setShown(panel_hint, true);
    if (text_hintText)
        text_hintText->text = std::string(text);
    // Each hint schedules its own hiding; an earlier one may hide a later hint early.
    invoke(kHintSeconds, [hint = panel_hint] { setShown(hint, false); });
}

void CampaignMap::Btn_WinEnd()
{
    logInfo("Btn_WinEnd");
    world().loadScene(kListScene);
}

void CampaignMap::Pub_DropPanel_OK()
{
    Btn_WinEnd();
}

void CampaignMap::Btn_Close_PanelStageInfo()
{
    setShown(panel_Info, false);
}

// The number only goes to the log; the panel is shown with whatever it already holds.
void CampaignMap::ClikeStage(int stageNO)
{
    logInfo("ClikeStage {}", stageNO);
    setShown(panel_Info, true);
}

void CampaignMap::ClikeStage(std::string_view stageInfo)
{
    logInfo("ClikeStage {}", stageInfo);
    setShown(panel_Info, true);
}

void CampaignMap::InitShopCanvas()
{
    logInfo("InitShopCanvas");
}

void CampaignMap::Btn_Click(std::string_view buttonName)
{
    logInfo("Btn_Click {}", buttonName);
}

} // namespace zorvak
