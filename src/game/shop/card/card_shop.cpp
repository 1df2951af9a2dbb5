/*
 * Runs the shared opening of a shop round and its closing hand-over. A round may start with a hero
 * choice, which leads into the shop setup; the setup pays the income, builds card objects from the
 * run's heroes and storage box, and draws the offers. From then on the card objects are the
 * line-up, and the game state's card lists are stale until the hand-over reads the containers
 * back. Coins live in the game state throughout, and the coin text is written only by the coin
 * update.
 */
#include "game/shop/card/card_shop.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card.h"
#include "game/shop/common/panel_choose_hero.h"
#include "game/shop/common/panel_tujian_skill_show.h"
#include "game/shop/common/shop_tip.h"
#include "game/shop/offer/shop_item.h"
#include "platform/number_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr std::array<int, 5> kHeroRounds{1, 2, 3, 5, 7};
constexpr int kHelpRound = 2;
constexpr int kHelpUpToMatches = 2;

void show(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

float greedIncome(int level)
{
    // Coins that one greed card pays at its level. A card below level 1, still locked on its hero,
    // falls to the default and pays nothing.
    switch (level) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 8;
    default:
        return 0;
    }
}

} // namespace

// Returns a snapshot rather than a view, so callers can create or destroy card objects while they
// walk it. Objects waiting for destruction and children without a filled Card are left out, so
// every pair holds a usable widget and card. The object pointers are borrowed and should not be
// kept beyond the current step.
std::vector<std::pair<GameObject*, std::shared_ptr<SkillCard>>> cardsIn(const GameObject& container)
{
    std::vector<std::pair<GameObject*, std::shared_ptr<SkillCard>>> cards;
    for (const auto& child : container.children()) {
        if (child->isDestroyPending())
            continue;
        if (Card* card = child->get<Card>(); card && card->skillCard)
            cards.emplace_back(child.get(), card->skillCard);
    }
    return cards;
}

void CardShop::ensureLockSlots(GameMan& game)
{
    // Resizing leaves the existing entries as they are, so locks set in an earlier round survive;
    // only missing slots are filled, as unlocked and empty.
    game.cardsLock.resize(kOffers, false);
    game.lockSCMList.resize(kOffers);
}

void CardShop::onCreate()
{
    // The mode comes from a pure virtual method that the derived shop supplies, so registering
    // cannot move into this class's constructor.
    CardHost::add(playType(), this);
}

void CardShop::onLateFrame()
{
    // Counted anew each frame, so no code that adds, moves or removes a card has to keep the note
    // up to date.
    if (storageEmptyNote && mySkillBG)
        storageEmptyNote->setActive(liveCardCount(*mySkillBG) == 0);
}

void CardShop::onDestroy()
{
    CardHost::remove(this);
}

std::vector<GameObject*> CardShop::containers() const
{
    std::vector<GameObject*> found;
    // Unset containers are skipped, so a position in the result is not a panel number: without a
    // storage box, entry 0 is a hero panel.
    if (mySkillBG)
        found.push_back(mySkillBG.get());
    for (const Ref<GameObject>& panel : heroBG)
        if (panel)
            found.push_back(panel.get());
    return found;
}

void CardShop::loadScene(std::string_view name) const
{
    P(fmt::format("load scene {}", name));
    if (sceneLoadHook)
        sceneLoadHook(name);
    else
        world().loadScene(name);
}

bool CardShop::offersHero(int round)
{
    return std::find(kHeroRounds.begin(), kHeroRounds.end(), round) != kHeroRounds.end();
}

// --- The round's shared steps

void CardShop::InitHeroChoose()
{
    chooseHeroList = GameMan::Instance().RandomlySelectHeroModels(kHeroOffers);
    if (chooseHeroList.empty()) {
        InitShopCanvas();
        return;
    }
    show(Canvas_英雄选择, true);
    if (panelChooseHero)
        panelChooseHero->Setup(chooseHeroList, true);
}

void CardShop::Btn_ChooseHero(int index)
{
    // The list is emptied once a hero is taken, so a second press fails this range check and
    // cannot add another hero.
    if (index < 0 || index >= static_cast<int>(chooseHeroList.size()) ||
        !chooseHeroList[static_cast<std::size_t>(index)])
        return;
    GameMan& game = GameMan::Instance();
    // The clone must be made before the list is cleared, since the list holds the offered models.
    game.ChooseHero(chooseHeroList[static_cast<std::size_t>(index)]->Clone());
    chooseHeroList.clear();
    show(Canvas_商店, true);
    show(Canvas_英雄选择, false);
    InitShopCanvas();
}

void CardShop::InitShopCanvas()
{
    P("InitShopCanvas");
    show(Canvas_商店, true);
    // The order matters for coins. The talent and the greed cards found while laying out heroes
    // add to the balance without touching the text; the base income comes after them and writes
    // the total. With the talent and one level 2 greed card the balance rises by 1 + 3 + 10 = 14,
    // shown in one go.
    UpdateCoinTalent();
    HeroBoxInit();
    UpdateShopCoin(kBaseIncome);
    SellBoxInit();
    RefreshCards();
    ShowShopGuide();
}

void CardShop::ShowShopGuide()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    PlayerData& record = *game.playData;
    if (!record.guideInfo.isShowShopUIGuide) {
        // Set before the player update, so that the update already sees the tutorial as shown and
        // later shops skip it.
        record.guideInfo.isShowShopUIGuide = true;
        game.UpdatePlayer();
        show(Panel_商店教程, true);
    }
    // Matches with a ladder count of 0, 1 or 2 qualify, and only in their second round.
    if (StageNO == kHelpRound && record.ladderCount <= kHelpUpToMatches)
        show(Panel_游戏说明, true);
}

void CardShop::Btn_ShopHelp()
{
    show(Panel_游戏说明, true);
}

// --- Coins

void CardShop::UpdateShopCoin(float delta)
{
    GameMan& game = GameMan::Instance();
    game.setShopCoin(game.shopCoin() + delta);
    const std::string shown = coinText(game.shopCoin());
    if (Text_coin)
        Text_coin(shown);
    // Reads the written text back into the balance, so any rounding done for display applies to
    // the real coins too and the player never sees a sum that differs from what can be spent. If
    // the text does not parse, the balance stays as computed.
    game.setShopCoin(parseFloat(shown).value_or(game.shopCoin()));
}

void CardShop::UpdateCoinTalent()
{
    // One coin for the whole team, however many of its heroes carry the talent.
    GameMan& game = GameMan::Instance();
    const bool boss = std::any_of(game.HeroList.begin(), game.HeroList.end(), [](const auto& hero) {
        return hero && hero->heroTalent && hero->heroTalent->talentName == TalentName::老板发财;
    });
    if (boss)
        game.setShopCoin(game.shopCoin() + kBossIncome);
}

// --- Laying out

Ref<GameObject> CardShop::CreateCardObj(const std::shared_ptr<SkillCard>& card, GameObject& parent)
{
    Ref<GameObject> made = world().instantiate(baseCard, &parent);
    // Without a card the bare template object is returned; if the template could not be created,
    // the result is empty.
    if (!made || !card)
        return made;
    made->setName(card->SkillName);
    Card::showIcon(*made, card->IconPath);
    Card::showLevelFrame(*made, card->CardLv);
    // The widget shares the card instead of copying it, so a change made through the widget
    // reaches the same card the hero or storage list holds.
    if (Card* widget = made->get<Card>())
        widget->skillCard = card;
    return made;
}

void CardShop::noteName(const std::string& name)
{
    if (std::find(hasCardNames.begin(), hasCardNames.end(), name) == hasCardNames.end())
        hasCardNames.push_back(name);
}

void CardShop::HeroSkillInit(GameObject& container, const HeroModel& hero)
{
    if (GameObject* holder = container.parent())
        holder->setActive(true);
    GameMan& game = GameMan::Instance();
    for (const std::shared_ptr<SkillCard>& card : hero.HeroSkillList) {
        if (!card)
            continue;
        noteName(card->CardName);
        CreateCardObj(card, container);
        // Laying out a hero also pays its greed income, per card: levels 1 and 3 on one hero give
        // 1 + 8 = 9. Laying the panels out again therefore pays again.
        if (card->CardName == kGreed)
            game.setShopCoin(game.shopCoin() + greedIncome(card->CardLv));
    }
}

void CardShop::HeroBoxInit()
{
    for (const Ref<GameObject>& container : heroBG) {
        if (!container)
            continue;
        // Every panel is hidden and emptied first; the second loop shows again only those that
        // have a hero, so panels without one stay hidden.
        if (GameObject* holder = container->parent(); holder && holder->parent())
            holder->parent()->setActive(false);
        for (const auto& child : container->children())
            child->destroy();
    }
    const auto& heroes = GameMan::Instance().HeroList;
    // Hero and panel are paired by index, the same pairing the hand-over uses to write the cards
    // back.
    for (std::size_t i = 0; i < heroes.size() && i < heroBG.size(); ++i) {
        if (!heroes[i] || !heroBG[i])
            continue;
        if (HeroIcom[i])
            HeroIcom[i]->picture = heroIconOf(*heroes[i]);
        if (heroNames[i])
            heroNames[i]->text = heroes[i]->Nickname.empty() ? heroes[i]->HeroName : heroes[i]->Nickname;
        if (GameObject* holder = heroBG[i]->parent(); holder && holder->parent())
            holder->parent()->setActive(true);
        HeroSkillInit(*heroBG[i], *heroes[i]);
    }
}

void CardShop::SellBoxInit()
{
    if (!mySkillBG)
        return;
    for (const auto& child : mySkillBG->children())
        child->destroy();
    for (const std::shared_ptr<SkillCard>& card : GameMan::Instance().skillBoxCards) {
        if (!card)
            continue;
        noteName(card->CardName);
        CreateCardObj(card, *mySkillBG);
    }
}

void CardShop::Pub_ShowSkillInfo(const SkillCardModel& model)
{
    if (!Panel_技能详情)
        return;
    Panel_技能详情->object().setActive(true);
    Panel_技能详情->Setup(model);
}

void CardShop::ShowTip(std::string_view text)
{
    if (shopTip)
        shopTip->ShowTip(text);
}

void CardShop::handOverLineUp()
{
    // A gliding card is a child of the drag layer, not of the storage box, so the walks below
    // would miss it and the run would lose it.
    Card::settleGlidingCards();
    GameMan& game = GameMan::Instance();
    for (std::size_t i = 0; i < game.HeroList.size() && i < heroBG.size(); ++i) {
        if (!game.HeroList[i] || !heroBG[i])
            continue;
        std::vector<std::shared_ptr<SkillCard>> cards;
        for (const auto& [object, card] : cardsIn(*heroBG[i]))
            cards.push_back(card);
        // The panel replaces the hero's whole list, in child order, so cards dragged in are gained
        // and cards dragged away are dropped. Heroes without a panel keep their list.
        game.HeroList[i]->HeroSkillList = std::move(cards);
    }
    std::vector<std::shared_ptr<SkillCard>> stored;
    if (mySkillBG)
        for (const auto& [object, card] : cardsIn(*mySkillBG))
            stored.push_back(card);
    game.skillBoxCards = std::move(stored);
}

} // namespace zorvak
