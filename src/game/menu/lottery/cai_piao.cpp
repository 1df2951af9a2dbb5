/*
 * Runs a betting round from the stake to the payout. A buy starts a fight through RandomFight,
 * which makes a fresh registry and spawns both sides into it; onFrame then judges about once a
 * second until settle doubles or clears the pot. The isFight flag gates these steps: while it is
 * set the panel does not open and a buy is ignored, and without it nothing is judged. A won pot
 * carries over into the next round until Btn_Back pays it out.
 */
#include "game/menu/lottery/cai_piao.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/startup/start_menu.h"
#include "game/core/state/game_man.h"
#include "game/menu/older/scenes_start_menu.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "game/units/view/battlefield_show.h"

#include <fmt/format.h>

#include <limits>

namespace zorvak {

namespace {

constexpr std::string_view kCloneMark = "(Clone)";
constexpr std::string_view kChatMark = "chat";
constexpr const char* kNewHeroToast = "获得新英雄: 鬼面";

/// Doubling a pot that could no longer double keeps it at the most an integer holds.
int doubled(int pot)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // Tested against half the limit before multiplying, so the product cannot overflow: 1073741823
    // gives 2147483646, while 1073741824 gives the limit, 2147483647.
    return pot > kMost / 2 ? kMost : pot * 2;
}

int addedGold(int gold, int pot)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // The test subtracts the pot from the limit instead of adding it to the gold, which cannot
    // overflow for a pot of zero or more. Gold of 2147483600 and a pot of 80 end at 2147483647.
    return gold > kMost - pot ? kMost : gold + pot;
}

} // namespace

void CaiPiao::onCreate()
{
    instance_ = Ref<CaiPiao>(this);
    // The arena shows its fights' numbers and effects, and the host's speech bubbles.
    fightContext().show = &battlefieldShow();
    StartMenu::setRandomFight([] {
        // Looked up when the request comes, so a request made after the lottery is gone does
        // nothing.
        if (CaiPiao* lottery = CaiPiao::instance())
            lottery->Pub_RandomFight();
    });
}

void CaiPiao::onDestroy()
{
    // The fight's units go with the lottery that owns their registries, and let go of them first: the registries
    // are freed with this behaviour, before the units are torn down.
    for (const Ref<GameObject>& unitObject : units_) {
        if (!unitObject)
            continue;
        if (HeroBase* unit = unitObject->get<HeroBase>()) {
            unit->teamManager = nullptr;
            for (const Ref<SkillBase>& skill : unit->skillList)
                if (skill)
                    skill->teamManager = nullptr;
        }
        unitObject->destroy();
    }
    // Another owner may have put its own display here since onCreate, and that one must stay.
    if (fightContext().show == &battlefieldShow())
        fightContext().show = nullptr;
    if (instance_.get() == this)
        instance_.reset();
}

void CaiPiao::closePanel()
{
    setShown(canvas_CaiPiao, false);
}

void CaiPiao::Pub_ShowPanel()
{
    // settle has to clear isFight before it calls this, or the offer to play on would not appear.
    if (isFight)
        return;
    if (当前奖池 > 0) {
        if (text_title)
            text_title(fmt::format("当前奖池:{}", 当前奖池));
        if (text_content)
            text_content("拿当前奖池继续玩吗? 赢了继续翻倍!");
    } else {
        if (text_title)
            text_title("欢迎欢迎");
        if (text_content)
            text_content("哥们, 玩一把? 下注金额是10金币");
    }
    setShown(canvas_CaiPiao, true);
}

void CaiPiao::buy(int side)
{
    if (isFight)
        return;
    // A pot from an earlier win is the stake of this round, so no gold is taken. Starting from 10,
    // two right guesses make 20 and then 40.
    if (当前奖池 > 0) {
        guessWiner = side;
        RandomFight(true);
        showBetNote(true);
        return;
    }
    GameMan& game = GameMan::Instance();
    PlayerData& record = game.record();
    if (record.gold < kStake) {
        StartMenu::Pub_ShowHint("金币不足");
        closePanel();
        return;
    }
    // The fight is built first and the stake taken after it; no frame runs in between, so the
    // judgement already finds the pot and the guess in place.
    RandomFight(true);
    当前奖池 = kStake;
    record.gold -= kStake;
    game.UpdatePlayer();
    refreshNameLine();
    guessWiner = side;
    showBetNote(true);
}

void CaiPiao::showBetNote(bool shown)
{
    // The text is composed from guessWiner and the pot, so both must be set before this is called
    // with true.
    if (shown && text_betNote)
        text_betNote(fmt::format("押注: {} · 奖池 {}", guessWiner == kGreen ? "左边 绿方" : "右边 红方", 当前奖池));
    setShown(betNote, shown);
}

void CaiPiao::showButtonList(bool shown)
{
    holdsList_ = !shown;
    setShown(Btn_List, shown);
}

void CaiPiao::Btn_Back()
{
    showButtonList(true);
    GameMan& game = GameMan::Instance();
    PlayerData& record = game.record();
    if (当前奖池 > 0) {
        record.gold = addedGold(record.gold, 当前奖池);
        // The hero is given once, since the flag set here stops a later cash-out from granting it
        // again.
        if (当前奖池 >= kStake && !record.hasHeros.hasGuiMianJu) {
            record.hasHeros.hasGuiMianJu = true;
            StartMenu::Pub_ShowHint(kNewHeroToast);
        }
    }
    game.UpdatePlayer();
    refreshNameLine();
    // The pot is emptied once it has been paid, so pressing the button again adds nothing.
    当前奖池 = 0;
    closePanel();
}

void CaiPiao::Pub_RandomFight()
{
    P2("Pub_RandomFight");
    if (isFight)
        return;
    P2("Pub_RandomFight  Start");
    RandomFight(false);
    // RandomFight has set the flag; clearing it keeps onFrame from judging this fight, so it
    // cannot touch the pot, and leaves the lottery open for a bet.
    isFight = false;
}

void CaiPiao::ClearChildren(GameObject& parent)
{
    const auto& children = parent.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->destroy();
}

void CaiPiao::RandomFight(bool isTureFight)
{
    closePanel();
    if (isTureFight)
        showButtonList(false);
    isFight = true;
    timer = 0;
    if (heroList)
        ClearChildren(*heroList);
    // Kept instead of freed, because the last fight's units still hold raw pointers to it and are
    // destroyed only further down.
    if (teamManager_)
        pastRegistries_.push_back(std::move(teamManager_));
    teamManager_ = std::make_unique<MapTeamManager>();
    teamManager_->isCanFight = true;
    // The last fight's units, bars and effects go; the host's speech bubbles stay.
    for (const auto& root : world().scene().roots())
        if (root->activeSelf() && root->name().find(kCloneMark) != std::string::npos &&
            root->name().find(kChatMark) == std::string::npos)
            root->destroy();
    units_.clear();
    for (const glm::vec3& place : kLeftPlaces)
        spawn(place, "P1");
    for (const glm::vec3& place : kRightPlaces)
        spawn(place, "P2");
}

void CaiPiao::spawn(const glm::vec3& place, std::string_view tag)
{
    GameMan& game = GameMan::Instance();
    // Catalogue entries that only name a unit of the older stages have no template to copy; they never fight here.
    std::vector<KeyedTable<HeroModel>::Entry> heroes;
    for (const auto& model : game.heroModel_dic.records())
        if (findTemplate(model->PrefabPath))
            heroes.push_back(model);
    // Passive cards are made by class; any other card needs its skill's template.
    std::vector<KeyedTable<SkillCardModel>::Entry> cards;
    for (const auto& card : game.cardModel_dic.records())
        if (card->skillActionType == SkillActionType::被动释放 || card->skillActionType == SkillActionType::被动属性 ||
            findTemplate(card->PrefabPath))
            cards.push_back(card);
    if (heroes.empty())
        return;
    const auto& model = rng().pick(heroes);
    Ref<GameObject> unitObject = world().instantiate(model->PrefabPath, place);
    if (!unitObject)
        return;
    unitObject->setTag(std::string(tag));
    // Listed before the HeroBase check, so onDestroy also removes an object that turns out to have
    // none.
    units_.push_back(unitObject);
    HeroBase* unit = unitObject->get<HeroBase>();
    if (!unit)
        return;
    unit->heroModel = model->Clone();
    unit->teamManager = teamManager_.get();
    teamManager_->SwitchTeam(*unitObject);
    if (tag == "P2") {
        unit->look().setFlipX(true);
        unit->look().setSkeletonScaleX(1);
    }
    unit->InitHpBar(*unitObject);
    // Cards are picked independently, so a unit may get the same one twice; with no usable card it
    // fights without any.
    for (int i = 0; i < kCardsPerUnit && !cards.empty(); ++i)
        unit->AddPrefabsSkill(*rng().pick(cards)->ToSkillCard());
}

void CaiPiao::onFrame()
{
    if (!teamManager_ || !teamManager_->isCanFight || !isFight)
        return;
    timer += world().time().deltaTime;
    // With frames of 0.4 seconds the timer reads 0.4, 0.8 and 1.2, so the third frame judges; the
    // 0.2 left over is dropped by the reset.
    if (timer < kJudgeSeconds)
        return;
    timer = 0;
    judge();
}

void CaiPiao::judge()
{
    // Both sides gone at once counts for the green side.
    if (teamManager_->isTeamP2AllDie())
        settle(kGreen);
    else if (teamManager_->isTeamP1AllDie())
        settle(kRed);
}

void CaiPiao::settle(int winner)
{
    winer = winner;
    isFight = false;
    showBetNote(false);
    // The pot is updated before the panel opens, because the panel shows its amount and picks its
    // text by whether it is above zero.
    if (winer == guessWiner) {
        当前奖池 = doubled(当前奖池);
        Pub_ShowPanel();
    } else {
        当前奖池 = 0;
        StartMenu::Pub_ShowHint("输了!!");
        showButtonList(true);
    }
    if (teamManager_)
        teamManager_->isCanFight = false;
    isFightEnd = true;
    winer = 0;
}

} // namespace zorvak
