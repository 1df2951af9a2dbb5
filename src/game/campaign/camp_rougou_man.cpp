/*
 * Drives the pick phase as a state machine: setup loads the wave's four pick counts, ShowNextPanel
 * opens the first kind that still has picks, and the card handlers take a card, lower its count
 * and come back. showing_ says which offer is open, and the card and refresh handlers ignore a
 * click that does not match it. Picks are stored in GameMan, CampRewardMan and SkillUpMan; the
 * fight is only told that the phase is over. panels may be null, and the state then advances
 * without being drawn.
 */
#include "game/campaign/camp_rougou_man.h"

#include "engine/scene/world.h"
#include "game/campaign/camp_fight_manage.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/reward_man.h"
#include "game/campaign/skill_up_man.h"
#include "game/core/log/mono_base.h"
#include "game/core/progress/hero_data_manage.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tag_manager.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"
#include "game/data/pick_pools.h"

#include <algorithm>
#include <utility>

namespace zorvak {

namespace {

void pickSkillsOf(const HeroModel& hero)
{
    for (const auto& card : hero.HeroSkillList)
        if (card)
            SkillUpMan::AddHasItem(card->SkillName);
}

// Gives the pick its own model, so that loading a squad's cards does not change the offered one.
// An index outside the offer or an empty slot gives null, which the handlers treat as no click.
std::shared_ptr<HeroModel> cloneOf(const OfferModels& offer, int index)
{
    if (index < 0 || index >= static_cast<int>(offer.size()) || !offer[static_cast<std::size_t>(index)])
        return nullptr;
    return offer[static_cast<std::size_t>(index)]->Clone();
}

} // namespace

void CampRougouMan::onCreate()
{
    instance_ = this;
    TKSDK::instance().bindReward(kAdReward, *this, [this] { Pub_ADReward(); });
}

void CampRougouMan::onDestroy()
{
    // Another controller may have registered itself by now; its registration must stay.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void CampRougouMan::onFrame()
{
    // ShowAD raises isClickAD and Pub_ADReward lowers it, so the poll learns here whether a
    // video's reward is still awaited.
    adRewardPoll_.step(world().time().deltaTime, isClickAD);
}

void CampRougouMan::setup(const StageMonsterData& stageData)
{
    // The flag can still be set from the last wave, because Pub_SkillToHeroEnd does not read it
    // once the picks are used up. Left set, it would redraw this wave's offer and hide its reroll
    // button.
    rerolledHidden_ = false;
    stageData_ = stageData;
    chooFootman = stageData.chooFootmanCount;
    chooHero = stageData.chooHeroCount;
    chooSkillCount = stageData.chooSkillCount;
    chooSkillUp = stageData.chooSkillUpCount;
    ShowNextPanel();
}

// Tries the kinds in a fixed order and stops at the first that opens. An offer function that
// returns false has set its own count to 0, so the next kind gets its turn in the same call. With
// one squad and two free skills granted, the phase shows a squad offer, then one free-skill offer
// for both picks, then ends.
void CampRougouMan::ShowNextPanel()
{
    showing_ = Showing::Nothing;
    if (panels)
        panels->hideOffers();
    // Without its wave, the game state or the fight to hand over to, the phase stops here and does not end.
    if (!stageData_ || !GameMan::Existing() || (!onPhaseEnd && !CampFightManage::instance())) {
        if (panels)
            panels->hidePickCanvas();
        return;
    }
    if (chooFootman > 0 && offerSquads())
        return;
    if (chooHero > 0 && offerHeroes())
        return;
    // Free skills come after the heroes, so a hero taken in this same phase can already receive
    // one.
    if (chooSkillCount > 0 && offerSkills())
        return;
    if (chooSkillUp > 0 && offerRelics())
        return;
    endPhase();
}

bool CampRougouMan::offerSquads()
{
    GameMan& game = GameMan::Instance();
    const bool fixed = !stageData_->fixedGroupNamelist.empty();
    chooseFMList = fixed ? game.GetFootmanModels(stageData_->fixedGroupNamelist)
                         : game.RandomlySelectFootmanModels(RewardMan::kOfferSize);
    if (chooseFMList.empty()) {
        chooFootman = 0;
        return false;
    }
    showing_ = Showing::Squads;
    if (panels)
        panels->showFootmanOffer(chooseFMList, fixed);
    return true;
}

bool CampRougouMan::offerHeroes()
{
    GameMan& game = GameMan::Instance();
    const bool fixed = !stageData_->fixedHeroNamelist.empty();
    chooseHeroList = fixed ? game.GetHeroModels(stageData_->fixedHeroNamelist)
                           : game.RandomlySelectHeroModels(RewardMan::kOfferSize);
    if (chooseHeroList.empty()) {
        chooHero = 0;
        return false;
    }
    showing_ = Showing::Heroes;
    if (panels)
        panels->showHeroOffer(chooseHeroList, fixed);
    return true;
}

bool CampRougouMan::offerSkills()
{
    // A free skill needs a hero to take it; with no room anywhere the picks are dropped.
    if (noHeroHasRoom()) {
        chooSkillCount = 0;
        return false;
    }
    chooseRewardList = RewardMan::Random自由技能(RewardMan::kOfferSize, false);
    if (chooseRewardList.empty()) {
        chooSkillCount = 0;
        return false;
    }
    showing_ = Showing::Skills;
    if (panels)
        panels->showSkillOffer(chooseRewardList, chooSkillCount);
    CheckAD();
    return true;
}

bool CampRougouMan::offerRelics()
{
    chooseRewardList = RewardMan::RandomSkillUps(RewardMan::kOfferSize);
    const bool full = static_cast<int>(chooseRewardList.size()) == RewardMan::kOfferSize;
    // A wave grants one skill-up pick at most, whatever it asks for.
    chooSkillUp = 0;
    // Fewer cards than kOfferSize count as no offer: the pick is dropped and ShowNextPanel goes on
    // to end the phase.
    if (!full)
        return false;
    showing_ = Showing::Relics;
    if (panels)
        panels->showRelicOffer(chooseRewardList, 0);
    return true;
}

void CampRougouMan::endPhase()
{
    // After a taken skill-up chooSkillUp stands at -1, since offerRelics set it to 0 before the
    // pick took one off; all four go back to 0 here.
    chooFootman = 0;
    chooHero = 0;
    chooSkillCount = 0;
    chooSkillUp = 0;
    if (panels)
        panels->hidePickCanvas();
    // ShowNextPanel has already checked that one of the two receivers exists. A set onPhaseEnd
    // replaces the call to the fight controller.
    if (onPhaseEnd)
        onPhaseEnd();
    else if (CampFightManage* fight = CampFightManage::instance())
        fight->Pub_RougouEnd();
}

void CampRougouMan::Btn_ChooseFootman(int index)
{
    if (showing_ != Showing::Squads)
        return;
    auto squad = cloneOf(chooseFMList, index);
    if (!squad)
        return;
    // A squad's cards follow its progress record; a squad without one (the usual case) has those of level 1, and
    // nothing is saved for it.
    const HeroData* progress = GameMan::Instance().playData ? HeroDataManage::FindHeroData(*squad) : nullptr;
    loadHeroSkills(*squad, progress ? std::optional<int>(progress->Lv) : std::nullopt);
    GameMan::Instance().FootmanList.push_back(std::move(squad));
    --chooFootman;
    ShowNextPanel();
}

void CampRougouMan::Btn_ChooseHero(int index)
{
    if (showing_ != Showing::Heroes)
        return;
    auto hero = cloneOf(chooseHeroList, index);
    if (!hero)
        return;
    GameMan::Instance().ChooseHero(hero);
    pickSkillsOf(*hero);
    --chooHero;
    TagManager* tags = TagManager::Instance();
    if (tags && tags->IsShowTag(TagType::HeroNew, hero->HeroName)) {
        Show教程(*hero);
        return;
    }
    ShowNextPanel();
}

// Uses the tag manager unchecked, because Btn_ChooseHero has just tested it. While HeroFirst is
// showing, the card and refresh handlers do nothing, and the phase goes on when ShowNextPanel is
// called again; without panels there is no pop-up to wait for, so it is called here.
void CampRougouMan::Show教程(const HeroModel& hero)
{
    TagManager::Instance()->MarkAsViewed(TagType::HeroNew, hero.HeroName);
    showing_ = Showing::HeroFirst;
    // The pop-up shows the hero as a level-1 hero has it, on a copy: the run's hero keeps its own cards.
    const auto shown = hero.Clone();
    loadHeroSkills(*shown, 1);
    if (panels)
        panels->showHeroFirst(*shown);
    else
        ShowNextPanel();
}

// Serves both the free-skill and the relic offer. A skill-up is recorded and counted off at once.
// A free skill is only held in pendingSkill_ and counted off in Pub_SkillToHeroEnd, after the hero
// picker. Other kinds go straight to CampRewardMan and leave the offer open while picks remain.
void CampRougouMan::Btn_ChooseReward(int index)
{
    const bool relics = showing_ == Showing::Relics;
    if ((!relics && showing_ != Showing::Skills) || index < 0 || index >= static_cast<int>(chooseRewardList.size()))
        return;
    const RewardItem item = chooseRewardList[static_cast<std::size_t>(index)];
    if (item.rewardType == RewardType::技能升级) {
        SkillUpMan::ChooseItem(item);
        --chooSkillUp;
        ShowNextPanel();
        return;
    }
    if (item.rewardType != RewardType::技能奖励) {
        CampRewardMan::AddReward(item);
        if (panels)
            panels->skillCardTaken(index, chooSkillCount - 1);
        --chooSkillCount;
        if (chooSkillCount <= 0)
            ShowNextPanel();
        return;
    }
    if (noHeroHasRoom()) {
        chooSkillCount = 0;
        ShowNextPanel();
        return;
    }
    SkillUpMan::AddHasItem(item.skillName);
    removeRogueSkill(item.skillName);
    pendingSkill_ = item;
    showing_ = Showing::SkillToHero;
    if (panels) {
        // The panel gets the number of picks that will be left, though the counter drops only
        // later: with 2 picks it is told 1 while chooSkillCount is still 2.
        panels->skillCardTaken(index, chooSkillCount - 1);
        panels->showSkillPanel(false);
        panels->showSkillToHero(item);
    }
}

void CampRougouMan::Pub_GiveSkill(const std::string& heroName)
{
    // The first choice clears pendingSkill_, so a second click cannot give the same skill twice.
    if (!pendingSkill_)
        return;
    RewardItem item = *pendingSkill_;
    item.forName = heroName;
    CampRewardMan::AddReward(item);
    Pub_SkillToHeroEnd();
}

// Closes one free-skill pick, with or without a gift: called directly, it drops the pending skill
// and still uses up the pick.
void CampRougouMan::Pub_SkillToHeroEnd()
{
    pendingSkill_.reset();
    --chooSkillCount;
    if (panels)
        panels->hideSkillToHero();
    // Room is checked after the gift. Two heroes are full after four free skills, and picks left
    // over then are dropped.
    if (chooSkillCount <= 0 || noHeroHasRoom()) {
        chooSkillCount = 0;
        ShowNextPanel();
        return;
    }
    showing_ = Showing::Skills;
    if (!panels)
        return;
    // Reading the flag also clears it, so a rerolled offer is drawn once, with its button hidden
    // because the reroll is spent. Otherwise the old panel simply comes back.
    if (std::exchange(rerolledHidden_, false)) {
        panels->showSkillOffer(chooseRewardList, chooSkillCount);
        panels->showButton(RefreshButton::Reward, false);
    }
    panels->showSkillPanel(true);
}

// A hero without an entry has room, and so has one whose entry holds only a level bonus. With no
// heroes at all none_of is true, so an empty line-up counts as having no room.
bool CampRougouMan::noHeroHasRoom()
{
    const auto& heroes = GameMan::Instance().HeroList;
    return std::none_of(heroes.begin(), heroes.end(), [](const std::shared_ptr<HeroModel>& hero) {
        const CampHeroReward* reward = CampRewardMan::Find(hero->HeroName);
        return !reward || static_cast<int>(reward->rewarSkillList.size()) < kFreeSkillsPerHero;
    });
}

void CampRougouMan::Btn_RefreshFootman()
{
    if (showing_ != Showing::Squads)
        return;
    // The new cards are drawn at random even where the wave names fixed squads. The pick count
    // stays as it is, and the button is hidden after this one use.
    chooseFMList = GameMan::Instance().RandomlySelectFootmanModels(RewardMan::kOfferSize);
    if (panels) {
        panels->showFootmanOffer(chooseFMList, true);
        panels->showButton(RefreshButton::Footman, false);
    }
}

void CampRougouMan::Btn_RefreshHero()
{
    if (showing_ != Showing::Heroes)
        return;
    chooseHeroList = GameMan::Instance().RandomlySelectHeroModels(RewardMan::kOfferSize);
    if (panels) {
        panels->showHeroOffer(chooseHeroList, true);
        panels->showButton(RefreshButton::Hero, false);
    }
}

void CampRougouMan::Btn_刷新遗物()
{
    if (showing_ != Showing::Relics)
        return;
    chooseRewardList = RewardMan::RandomSkillUps(RewardMan::kOfferSize);
    if (panels) {
        panels->showRelicOffer(chooseRewardList, chooSkillCount);
        panels->showButton(RefreshButton::Relic, false);
    }
}

void CampRougouMan::Btn_RefreshSkill()
{
    if (showing_ == Showing::Skills)
        ShowAD();
}

void CampRougouMan::Btn_TestRefreshSkill()
{
    if (showing_ != Showing::Skills)
        return;
    GameMan& game = GameMan::Instance();
    if (game.playData) {
        ++game.playData->ADSeeCount;
        game.UpdatePlayer();
    }
    rerollSkills();
}

// A free reroll shows the button even when no video is ready. Without one, a video reward already
// counted hides it: 0 free and 1 counted gives hidden although a video is ready, while 1 free and
// 1 counted gives shown.
void CampRougouMan::CheckAD()
{
    if (!panels)
        return;
    bool shown = TKSDK::instance().isReadyAD();
    if (CampStageMan::免费刷新次数 >= 1)
        shown = true;
    else if (CampStageMan::广告刷新次数 >= 1)
        shown = false;
    panels->showButton(RefreshButton::Reward, shown);
}

// Free rerolls go first and do not touch the ad limits. On the video path nothing is rerolled
// here; that waits for Pub_ADReward.
void CampRougouMan::ShowAD()
{
    if (CampStageMan::免费刷新次数 >= 1) {
        --CampStageMan::免费刷新次数;
        rerollSkills();
        return;
    }
    const bool ready = TKSDK::instance().isReadyAD();
    MonoBase::ServerLog(*this, "btn_ShowAD");
    if (!ready) {
        showToast("广告还没准备好");
        return;
    }
    std::string reason;
    // Asked only once a video is ready, so the limit is not tried for one that cannot be shown.
    // Without a limit manager there is no limit.
    AdLimitManager* limits = AdLimitManager::Instance();
    if (limits && !limits->TryWatchAd(AdType::肉鸽Ad, reason)) {
        showToast(reason);
        return;
    }
    // Raised before the call: were the reward delivered inside ShowAD, raising it afterwards would
    // leave it set.
    isClickAD = true;
    MonoBase::ServerLog(*this, "Zorvak2-点击广告-刷新英雄");
    TKSDK::instance().ShowAD(std::string{kAdReward});
}

void CampRougouMan::rerollSkills()
{
    chooseRewardList = RewardMan::Random自由技能(RewardMan::kOfferSize, true);
    if (panels) {
        panels->showSkillOffer(chooseRewardList, chooSkillCount);
        panels->showButton(RefreshButton::Reward, false);
    }
}

void CampRougouMan::Pub_ADReward()
{
    isClickAD = false;
    MonoBase::ServerLog("Zorvak2-刷新英雄 - 实装奖励");
    GameMan& game = GameMan::Instance();
    if (game.playData) {
        ++game.playData->ADSeeCount;
        game.UpdatePlayer();
    }
    // Counted whatever is showing. From here on CheckAD hides the reroll button for the rest of
    // the run unless a free reroll is left.
    ++CampStageMan::广告刷新次数;
    // A reward that arrives once the free-skill offer has given way to a relic offer is counted, and the relic
    // offer stays as it is. Under the hero picker the hidden offer is rerolled and comes back new.
    if (showing_ == Showing::Skills)
        rerollSkills();
    else if (showing_ == Showing::SkillToHero) {
        chooseRewardList = RewardMan::Random自由技能(RewardMan::kOfferSize, true);
        rerolledHidden_ = true;
    }
}

} // namespace zorvak
