/*
 * Puts the state of a campaign fight on screen and passes taps on the offer to CampRougouMan.
 * Showing an offer fills the cards and records in offer what they stand for; the tap handlers
 * later choose their call by that field and by refreshKind, so both must agree with what is on
 * screen. All offers share one panel, one title and one refresh button. Stage, map and reroll
 * figures are read from CampStageMan and GameMan at the moment of the call, so a text follows them
 * only when it is shown again.
 */
#include "content/scenes/campaign/campaign_view.h"

#include "engine/ui/widget_setters.h"
#include "game/units/view/sprite_dragger.h"
#include "game/units/view/sprite_scene_dragger.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/camp_totals.h"
#include "game/campaign/fight_ui_team_info.h"
#include "game/core/state/game_man.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

/// The line over the free-skill offer about rerolls without an ad.
std::string adProgressText()
{
    constexpr int kWatchesForFreeRerolls = 30;
    // Free rerolls in hand take precedence over the watch count: with 2 left the line shows 2,
    // however many ads were seen.
    if (CampStageMan::免费刷新次数 > 0)
        return fmt::format("免广告刷新 <color=#ffAA8A>{}</color> 次", CampStageMan::免费刷新次数);
    // Without play data the count is taken as 0, which reads (0/30). The progress form runs up to
    // (29/30); from 30 on the last text takes over.
    const int watched = GameMan::Instance().playData ? GameMan::Instance().playData->ADSeeCount : 0;
    if (watched < kWatchesForFreeRerolls)
        return fmt::format("免广告进度({}/{})", watched, kWatchesForFreeRerolls);
    return "刷新必出绝招!";
}

} // namespace

void CampaignView::showGround()
{
    // With no ground bound or no map chosen the old picture stays. Map id "3" gives
    // "maps/3/ground", beside that map's prop pictures.
    if (ground && CampStageMan::mapInfo)
        ground->setPicture("maps/" + CampStageMan::mapInfo->Id + "/ground");
}

void CampaignView::beginDrag()
{
    object().add<SpriteDragger>();
}

void CampaignView::endDrag()
{
    // Reaches the handlers of earlier deployments too, since beginDrag adds one each time and
    // removes none.
    for (SpriteDragger* dragger : object().getAll<SpriteDragger>())
        dragger->Go();
}

void CampaignView::showWave(int waveNumber)
{
    // The bar goes by the waves the stage really has: a map's own wave count need not match its stages.
    const int count = static_cast<int>(CampStageMan::list_curStageMonsterData.size());
    waveBar.show(count, waveNumber);
    setText(stageText, fmt::format("第{}关", CampStageMan::CampStageNo));
    if (waveBar.chapterTitle && CampStageMan::mapInfo)
        waveBar.chapterTitle->picture = CampStageMan::mapInfo->艺术字Path;
    // Set again with each wave, so the ground follows mapInfo without a call of its own.
    showGround();
}

void CampaignView::refreshTeamInfo()
{
    if (FightUI_TeamInfo* info = FightUI_TeamInfo::instance())
        info->Pub_RefrHero();
}

void CampaignView::placeCamera(float x, float y)
{
    if (!camera)
        return;
    // A glide still under way (the fight's start glide of a wave won at once) would carry the camera off again.
    if (dragger)
        dragger->stopAllRoutines();
    // Only x and y change. The depth is carried over: from (0, 0, -10), a call with 3 and 1 gives
    // (3, 1, -10).
    const glm::vec3 at = camera->object().transform().position();
    camera->object().transform().setPosition({x, y, at.z});
}

float CampaignView::cameraSize() const
{
    // 0 stands for no camera bound, so it is not a size to compute with.
    return camera ? camera->size : 0;
}

void CampaignView::setCameraSize(float size)
{
    if (camera)
        camera->size = size;
}

void CampaignView::glideCamera(float size, float x, float seconds)
{
    // The dragger spreads the move over the given seconds. Without one the camera jumps at once,
    // to height 0, and the duration goes unused.
    if (dragger) {
        dragger->ZoomToCombatSize(size, x, seconds);
        return;
    }
    setCameraSize(size);
    placeCamera(x, 0);
}

void CampaignView::hideOffers()
{
    setShown(offerPanel, false);
    heroFirst.hide();
    heroPicker.hide();
    // With None set, tapCard ignores taps until another offer is shown. refreshKind has no such
    // value and keeps its last one.
    offer = Offer::None;
}

void CampaignView::showModels(const OfferModels& models, const char* titleText, Offer kind, bool showRefresh)
{
    offer = kind;
    setShown(offerPanel, true);
    // The ad line belongs to the skill offer, which may have left it showing on the shared panel.
    setShown(adProgressObject(), false);
    setTitle(titleText, true);
    for (int i = 0; i < kCards; ++i) {
        OfferCard& card = cards[static_cast<std::size_t>(i)];
        // Two models fill cards 0 and 1 and hide card 2. Models beyond the third are not shown.
        if (i >= static_cast<int>(models.size())) {
            setShown(card.card, false);
            continue;
        }
        // Each entry within the first kCards is dereferenced, so none of them may be null.
        const HeroModel& model = *models[static_cast<std::size_t>(i)];
        if (kind == Offer::Squads)
            card.showSquad(model);
        else
            card.showHero(model);
    }
    refreshKind = kind == Offer::Squads ? RefreshButton::Footman : RefreshButton::Hero;
    setText(refreshCaption, "换一批");
    setShown(refreshButton, showRefresh);
}

// Leaves the ad line, refreshKind and the caption alone; the callers that need them changed do so
// after this returns.
void CampaignView::showRewards(const std::vector<RewardItem>& rewards, int picks, Offer kind, RewardFace face)
{
    offer = kind;
    setShown(offerPanel, true);
    // The title reads how many cards may be taken, and only when more than one may.
    setTitle(fmt::format("可选择{}项奖励", picks), picks > 1);
    for (int i = 0; i < kCards; ++i) {
        OfferCard& card = cards[static_cast<std::size_t>(i)];
        if (i >= static_cast<int>(rewards.size())) {
            setShown(card.card, false);
            continue;
        }
        card.showReward(rewards[static_cast<std::size_t>(i)], face);
    }
}

void CampaignView::setTitle(std::string titleText, bool shown)
{
    // The text is set even when the title stays hidden, as with a single pick.
    setText(offerTitle, std::move(titleText));
    setShown(offerTitle ? &offerTitle->object() : nullptr, shown);
}

GameObject* CampaignView::adProgressObject() const
{
    return adProgress ? &adProgress->object() : nullptr;
}

void CampaignView::showFootmanOffer(const OfferModels& models, bool showRefresh)
{
    showModels(models, "选择一支兵团", Offer::Squads, showRefresh);
}

void CampaignView::showHeroOffer(const OfferModels& models, bool showRefresh)
{
    showModels(models, "选择一名英雄", Offer::Heroes, showRefresh);
}

void CampaignView::showSkillOffer(const std::vector<RewardItem>& rewards, int picks)
{
    showRewards(rewards, picks, Offer::Skills, RewardFace::Rewards);
    setShown(adProgressObject(), true);
    setText(adProgress, adProgressText());
    refreshKind = RefreshButton::Reward;
    // Reads the same counter as adProgressText, so with a free reroll in hand caption and line
    // agree. At 0 the caption names the ad, whatever the watch count.
    setText(refreshCaption, CampStageMan::免费刷新次数 >= 1 ? "免费刷新" : "看广告刷新");
}

void CampaignView::showRelicOffer(const std::vector<RewardItem>& rewards, int picks)
{
    showRewards(rewards, picks, Offer::Relics, RewardFace::SkillUps);
    setShown(adProgressObject(), false);
    refreshKind = RefreshButton::Relic;
    setText(refreshCaption, "换一批");
}

void CampaignView::showSkillUpOnSkillPanel(const std::vector<RewardItem>& rewards, int picks)
{
    // Recorded as Skills, so a tapped card goes to Btn_ChooseReward. The refresh button and the ad
    // line stay as they last were.
    showRewards(rewards, picks, Offer::Skills, RewardFace::SkillUpsWithInfo);
}

void CampaignView::skillCardTaken(int index, int picksLeft)
{
    // An index outside the cards hides nothing, yet the title below is still updated.
    if (index >= 0 && index < kCards)
        setShown(cards[static_cast<std::size_t>(index)].card, false);
    // Changes the text but not the visibility: a title shown for 2 picks stays up when 1 is left.
    setText(offerTitle, fmt::format("可选择{}项奖励", picksLeft));
}

void CampaignView::showSkillToHero(const RewardItem& item)
{
    heroPicker.show(item);
}

void CampaignView::hideSkillToHero()
{
    heroPicker.hide();
}

void CampaignView::showSkillPanel(bool shown)
{
    setShown(offerPanel, shown);
    // hideOffers may have set None, and the cards would then ignore taps. Hiding leaves the kind
    // untouched.
    if (shown)
        offer = Offer::Skills;
}

void CampaignView::showHeroFirst(const HeroModel& hero)
{
    heroFirst.show(hero);
}

void CampaignView::showButton(RefreshButton button, bool shown)
{
    // One button serves four kinds of reroll, so a call about a kind not on offer is dropped.
    // Hiding Hero while refreshKind is Reward changes nothing.
    if (button == refreshKind)
        setShown(refreshButton, shown);
}

void CampaignView::tapCard(int index)
{
    CampRougouMan* pick = CampRougouMan::instance();
    if (!pick)
        return;
    switch (offer) {
    case Offer::Squads:
        pick->Btn_ChooseFootman(index);
        break;
    case Offer::Heroes:
        pick->Btn_ChooseHero(index);
        break;
    // Skills and relics are both picked as rewards, so they share a handler. The index is the
    // card's place, which equals the item's place in the list shown.
    case Offer::Skills:
    case Offer::Relics:
        pick->Btn_ChooseReward(index);
        break;
    case Offer::None:
        break;
    }
}

void CampaignView::tapRefresh()
{
    CampRougouMan* pick = CampRougouMan::instance();
    if (!pick)
        return;
    switch (refreshKind) {
    case RefreshButton::Footman:
        pick->Btn_RefreshFootman();
        break;
    case RefreshButton::Hero:
        pick->Btn_RefreshHero();
        break;
    case RefreshButton::Reward:
        pick->Btn_RefreshSkill();
        break;
    case RefreshButton::Relic:
        pick->Btn_刷新遗物();
        break;
    }
}

void CampaignView::tapHeroCell(int index)
{
    CampRougouMan* pick = CampRougouMan::instance();
    const std::string hero = heroPicker.heroFor(index);
    // An empty name means the cell has no hero to give the skill to, so the tap does nothing.
    if (pick && !hero.empty())
        pick->Pub_GiveSkill(hero);
}

void CampaignView::hideAll()
{
    results.hideAll();
}

void CampaignView::showLost(const std::vector<std::shared_ptr<HeroModel>>& heroes)
{
    waveBar.close();
    results.showLost(heroes);
}

void CampaignView::showWin(const std::vector<std::shared_ptr<HeroModel>>& heroes,
                           const std::vector<BossDropItem>& drops)
{
    waveBar.close();
    results.showWin(heroes, drops);
}

void CampaignView::showNextStage(bool shown)
{
    // Switches the button alone, so it can be changed apart from the result panels.
    setShown(results.nextStageButton, shown);
}

} // namespace zorvak
