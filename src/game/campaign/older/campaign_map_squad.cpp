// The squad on an older campaign map: the choice of heroes from offers of three, and the rows that show each hero's
// cards and the stored cards as card objects.

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/campaign/older/campaign_map.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card.h"
#include "game/units/common/common.h"

namespace zorvak {

namespace {

// Passes over an unset Ref, so callers need not check which panels are bound.
void setShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

/// The panel of a hero row that is shown or hidden with its hero: the row's grandparent.
GameObject* heroPanelOf(GameObject& row)
{
    return row.parent() ? row.parent()->parent() : nullptr;
}

} // namespace

// Closes the shop and the hero rows, draws a new offer and fills the choice cards. It does not
// wait for the pick, which comes later through one of the three buttons and chooseOffer.
void CampaignMap::InitHeroChoose()
{
    setShown(btn_Shop, false);
    setShown(panel_Shop, false);
    setShown(panel_HeroList, false);
    chooseHeroList = GameMan::Instance().RandomlySelectHeroModels(kHeroChoices);
    if (chooseHeroList.empty()) {
        // Nobody to offer: the choice closes and the squad goes on as it is.
        firstChooseCount = 0;
        setShown(panel_ChooseHero, false);
        HeroBoxInit();
        PanelShopControl(false);
        RefreshShopCards();
        return;
    }
    setShown(panel_ChooseHero, true);
    for (std::size_t i = 0; i < 英雄选择Panels.size() && i < static_cast<std::size_t>(kHeroChoices); ++i) {
        // The offer wraps round when fewer heroes than cards were drawn: with two heroes, the
        // third card shows hero 2 % 2 = 0 again. chooseOffer wraps by the same rule, so a button
        // takes the hero its card shows.
        const HeroModel& hero = *chooseHeroList[i % chooseHeroList.size()];
        const HeroChoiceCard& card = 英雄选择Panels[i];
        if (card.icon)
            card.icon->picture = hero.IconPath;
        if (card.name)
            card.name->text = hero.Nickname;
        // Heroes without a written description are introduced by their career.
        if (card.description)
            card.description->text = hero.HeroDescription.empty() ? hero.HeroCareer : hero.HeroDescription;
    }
}

void CampaignMap::Btn_ChooseHero1()
{
    chooseOffer(0);
}

void CampaignMap::Btn_ChooseHero2()
{
    chooseOffer(1);
}

void CampaignMap::Btn_ChooseHero3()
{
    chooseOffer(2);
}

// Acts only while the choice panel is open. ChooseAfter closes it, so one offer gives one hero at
// most.
void CampaignMap::chooseOffer(int index)
{
    if (chooseHeroList.empty() || !panel_ChooseHero || !panel_ChooseHero->activeSelf())
        return;
    ChooseAfter(*chooseHeroList[static_cast<std::size_t>(index) % chooseHeroList.size()]);
}

// Adds the pick to the run, then either makes another offer or goes on to the shop cards and
// HeroTalk. On a first visit firstChooseCount holds the picks still to come: starting from 2, the
// first pick hints at the second hero and leaves 1, the second hints at the third and leaves 0,
// and the third goes on.
void CampaignMap::ChooseAfter(const HeroModel& chooseHeroModel)
{
    // The run gets a hero of its own; the catalogue entry stays as it is.
    GameMan::Instance().ChooseHero(chooseHeroModel.Clone());
    setShown(panel_ChooseHero, false);
    HeroBoxInit();
    PanelShopControl(false);
    if (campData && campData->lastFightResult == CampaignStageData::kFirstVisit && firstChooseCount > 0) {
        if (firstChooseCount == 2)
            ShowHint("选择第2个英雄");
        else if (firstChooseCount == 1)
            ShowHint("选择第3个英雄");
        // This replaces chooseHeroList, which chooseHeroModel refers into, so the parameter must
        // not be read from here on.
        InitHeroChoose();
        --firstChooseCount;
        return;
    }
    RefreshShopCards();
    HeroTalk();
}

// Rebuilds the rows from the run's HeroList in two passes: first every row is emptied and its
// panel hidden, then one row is filled per hero. Rows without a hero so stay hidden, and heroes
// beyond the last row are not shown.
void CampaignMap::HeroBoxInit()
{
    setShown(panel_HeroList, true);
    for (const Ref<GameObject>& row : heroSkillBGList) {
        if (!row)
            continue;
        if (GameObject* panel = heroPanelOf(*row))
            panel->setActive(false);
        Common::DeleteAllChildren(*row);
    }
    const GameMan& game = GameMan::Instance();
    for (std::size_t i = 0; i < game.HeroList.size() && i < heroSkillBGList.size(); ++i) {
        const HeroModel& hero = *game.HeroList[i];
        // The icon comes from the catalogue by HeroName; a hero not found there leaves the old
        // picture in place.
        if (i < HeroIcomList.size() && HeroIcomList[i])
            if (const auto catalogue = game.heroModel_dic.find(hero.HeroName))
                HeroIcomList[i]->picture = catalogue->IconPath;
        if (i < HeroNameList.size() && HeroNameList[i])
            HeroNameList[i]->text = hero.Nickname;
        if (!heroSkillBGList[i])
            continue;
        if (GameObject* panel = heroPanelOf(*heroSkillBGList[i]))
            panel->setActive(true);
        HeroSkillInit(*heroSkillBGList[i], hero);
    }
}

void CampaignMap::HeroSkillInit(GameObject& bg, const HeroModel& heroModel)
{
    if (bg.parent())
        bg.parent()->setActive(true);
    for (const std::shared_ptr<SkillCard>& card : heroModel.HeroSkillList)
        if (GameObject* made = CreateCardObj(card))
            made->setParent(&bg, false);
}

void CampaignMap::SkillBoxInit()
{
    if (!mySkillBG)
        return;
    Common::DeleteAllChildren(*mySkillBG);
    for (const std::shared_ptr<SkillCard>& card : GameMan::Instance().skillBoxCards)
        if (GameObject* made = CreateCardObj(card))
            made->setParent(mySkillBG.get(), false);
}

// Gives null for a null card or when the prefab cannot be made, and both callers skip that. The
// new object has no row yet; the caller sets its parent.
GameObject* CampaignMap::CreateCardObj(const std::shared_ptr<SkillCard>& cardModel)
{
    if (!cardModel)
        return nullptr;
    Ref<GameObject> made = world().instantiate(baseCard, glm::vec3(0.0f));
    if (!made)
        return nullptr;
    made->setName(cardModel->SkillName);
    if (cardModel->CardLv >= 2)
        Card::showLevelFrame(*made, cardModel->CardLv);
    Card::showIcon(*made, cardModel->IconPath);
    // The widget gets the run's own SkillCard, not a copy, so a change made through the map shows
    // in the run.
    if (auto* card = made->get<Card>())
        card->skillCard = cardModel;
    return made.get();
}

} // namespace zorvak
