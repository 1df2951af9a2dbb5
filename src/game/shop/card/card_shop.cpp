#include "game/shop/card/card_shop.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/shop/card/card.h"
#include "game/shop/common/panel_choose_hero.h"
#include "game/shop/common/panel_tujian_skill_show.h"
#include "game/shop/common/shop_tip.h"
#include "game/shop/fusion/recipe_widgets.h"
#include "game/shop/offer/shop_item.h"
#include "game/skills/fusion/recipes/fusion_recipes.h"
#include "platform/number_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr int kMergeCount = 3;
constexpr int kMaxLevel = 3;
constexpr int kCheapRefreshes = 3;
constexpr int kDearRefreshPrice = 2;
constexpr std::array<int, 5> kHeroRounds{1, 2, 3, 5, 7};
constexpr int kHelpRound = 2;
constexpr int kHelpUpToMatches = 2;

/// The coins a delete pays back: only the greedy card, and the bear card from storage, return coins.
float refundOf(const SkillCard& card, bool inStorage)
{
    if (card.SkillName == CardShop::kGreed && card.CardLv == 3)
        return 24;
    if (card.SkillName == CardShop::kGreed && card.CardLv == 2)
        return 6;
    if (inStorage && card.SkillName == CardShop::kBear && card.CardLv == 2)
        return 12;
    return 0;
}

void show(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

float greedIncome(int level)
{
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

bool equalCards(const SkillCard& a, const SkillCard& b)
{
    return a.SkillName == b.SkillName && a.CardLv == b.CardLv;
}

std::vector<SkillCard> plainCards(const GameObject& container)
{
    std::vector<SkillCard> cards;
    for (const auto& [object, card] : cardsIn(container))
        cards.push_back(*card);
    return cards;
}

bool matchesAnEntry(const SkillCard& card, const std::vector<SkillCard>& entries)
{
    return std::any_of(entries.begin(), entries.end(), [&card](const SkillCard& entry) {
        return entry.CardName == card.CardName && entry.CardLv == card.CardLv;
    });
}

} // namespace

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
    game.cardsLock.resize(kOffers, false);
    game.lockSCMList.resize(kOffers);
}

void CardShop::onCreate()
{
    CardHost::add(playType(), this);
}

void CardShop::onLateFrame()
{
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
    if (index < 0 || index >= static_cast<int>(chooseHeroList.size()) ||
        !chooseHeroList[static_cast<std::size_t>(index)])
        return;
    GameMan& game = GameMan::Instance();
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
        record.guideInfo.isShowShopUIGuide = true;
        game.UpdatePlayer();
        show(Panel_商店教程, true);
    }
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
    if (!made || !card)
        return made;
    made->setName(card->SkillName);
    Card::showIcon(*made, card->IconPath);
    Card::showLevelFrame(*made, card->CardLv);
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
        if (card->CardName == kGreed)
            game.setShopCoin(game.shopCoin() + greedIncome(card->CardLv));
    }
}

void CardShop::HeroBoxInit()
{
    for (const Ref<GameObject>& container : heroBG) {
        if (!container)
            continue;
        if (GameObject* holder = container->parent(); holder && holder->parent())
            holder->parent()->setActive(false);
        for (const auto& child : container->children())
            child->destroy();
    }
    const auto& heroes = GameMan::Instance().HeroList;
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

// --- Offers

void CardShop::RefreshCards()
{
    GameMan& game = GameMan::Instance();
    ensureLockSlots(game);
    cur_selllist = game.RandomlySelectCards(kOffers);
    for (std::size_t k = 0; k < shopItemList.size() && k < cur_selllist.size(); ++k) {
        if (!shopItemList[k])
            continue;
        // A locked slot shows its kept card, so the tint speaks of that card, not of the draw it drops.
        const CardModel& shown = game.cardsLock[k] && game.lockSCMList[k] ? game.lockSCMList[k] : cur_selllist[k];
        const bool owned = std::find(hasCardNames.begin(), hasCardNames.end(), shown->CardName) != hasCardNames.end();
        shopItemList[k]->Setup(cur_selllist[k], owned);
    }
    afterDraw();
}

void CardShop::showRefreshPrice() const
{
    if (Text_刷新价格)
        Text_刷新价格(fmt::format("({})", refreshPrice));
}

void CardShop::afterPaidRefresh()
{
    if (refreshCount >= kCheapRefreshes) {
        refreshPrice = kDearRefreshPrice;
        showRefreshPrice();
    }
}

void CardShop::Btn_RefreshCards()
{
    if (GameMan::Instance().shopCoin() < static_cast<float>(refreshPrice)) {
        ShowHint("金币不足");
        return;
    }
    UpdateShopCoin(-static_cast<float>(refreshPrice));
    RefreshCards();
    ++refreshCount;
    afterPaidRefresh();
}

void CardShop::ShowHint(std::string_view text)
{
    Panel_HintText::Show(Panel_HintText::kMenuTopHint, text);
}

bool CardShop::BuyCard(const SkillCardModel& scm, const std::string& priceStr)
{
    P("BuyCard  222222222 ");
    GameMan& game = GameMan::Instance();
    const auto parsed = parseFloat(priceStr);
    if (!parsed || *parsed < 0) {
        PRed("not a price: " + priceStr);
        return false;
    }
    const float price = *parsed;
    P(fmt::format("金币={}  价格={}", plainText(game.shopCoin()), plainText(price)));
    if (price > game.shopCoin()) {
        ShowHint("金币不足");
        return false;
    }
    if (!mySkillBG)
        return false;
    if (buyChecksStorage() && liveCardCount(*mySkillBG) >= Card::kStorageLimit) {
        ShowHint("背包已满,点击技能可销毁");
        return false;
    }
    UpdateShopCoin(-price);
    std::shared_ptr<SkillCard> card = scm.ToSkillCard();
    Ref<GameObject> made = world().instantiate(baseCard, mySkillBG.get());
    if (made) {
        made->setName(scm.SkillName);
        Card::showIcon(*made, scm.IconPath);
        if (Card* widget = made->get<Card>())
            widget->skillCard = card;
    }
    P("BuyCard  id-> " + card->CardID);
    noteName(card->CardName);
    return true;
}

bool CardShop::buyOlderSlot(int index, bool wholePrices)
{
    const auto slot = static_cast<std::size_t>(index);
    if (index < 0 || slot >= cur_selllist.size() || slot >= sellPriceTextList.size() || !cur_selllist[slot] ||
        !sellPriceTextList[slot] || !mySkillBG)
        return false;
    GameMan& game = GameMan::Instance();
    // A text that is no price (for the ladder's buttons, anything but a whole number) is not a free card.
    const std::string& shown = sellPriceTextList[slot]->text;
    std::optional<float> price = parseFloat(shown);
    if (wholePrices) {
        const std::optional<int> whole = parseInt(shown);
        price = whole ? std::optional<float>(static_cast<float>(*whole)) : std::nullopt;
    }
    if (!price || *price < 0) {
        PRed("not a price: " + shown);
        return false;
    }
    if (*price > game.shopCoin()) {
        ShowHint("金币不足");
        return false;
    }
    UpdateShopCoin(-*price);
    if (slot < sellImageList.size() && sellImageList[slot])
        sellImageList[slot]->color.a = 0;
    if (GameObject* priceHolder = sellPriceTextList[slot]->object().parent())
        priceHolder->setActive(false);
    const SkillCardModel& model = *cur_selllist[slot];
    std::shared_ptr<SkillCard> card = model.ToSkillCard();
    if (Ref<GameObject> made = world().instantiate(baseCard, mySkillBG.get())) {
        made->setName(model.SkillName);
        Card::showIcon(*made, model.IconPath);
        if (Card* widget = made->get<Card>())
            widget->skillCard = card;
    }
    if (std::find(hasCardNames.begin(), hasCardNames.end(), card->CardName) == hasCardNames.end())
        hasCardNames.push_back(card->CardName);
    std::string owned;
    for (const std::string& name : hasCardNames)
        owned += " " + name;
    P(" 有的卡: " + owned);
    CheckLVUP(*card);
    return true;
}

bool CardShop::Pub_Buy(const SkillCardModel& scm, const std::string& priceStr)
{
    const std::shared_ptr<SkillCard> bought = scm.ToSkillCard();
    if (!BuyCard(scm, priceStr))
        return false;
    CheckLVUP(*bought);
    return true;
}

// --- Merge, raise, delete

void CardShop::raise(GameObject& cardObj, SkillCard& card) const
{
    ++card.CardLv;
    Card::showLevelFrame(cardObj, card.CardLv);
    if (card.CardLv == 2)
        card.CardDescription = card.lv2Info;
    else if (card.CardLv == kMaxLevel)
        card.CardDescription = card.lv3Info;
}

void CardShop::CheckLVUP(GameObject& cardObj)
{
    if (Card* card = cardObj.get<Card>(); card && card->skillCard)
        CheckLVUP(*card->skillCard);
}

void CardShop::CheckLVUP(const SkillCard& skillCard)
{
    if (!mySkillBG)
        return;
    const auto stored = cardsIn(*mySkillBG);
    const auto equal = std::count_if(stored.begin(), stored.end(),
                                     [&skillCard](const auto& entry) { return equalCards(*entry.second, skillCard); });
    if (equal < kMergeCount || skillCard.CardLv >= skillCard.lvUpMax)
        return;
    int seen = 0;
    for (const auto& [object, card] : stored) {
        if (!equalCards(*card, skillCard))
            continue;
        if (++seen <= 2)
            object->destroy();
        else
            raise(*object, *card);
    }
}

bool CardShop::IsCanCardLvUp(const SkillCard& card)
{
    if (card.CardLv >= card.lvUpMax)
        return false;
    int count = 0;
    for (GameObject* container : containers())
        for (const auto& [object, other] : cardsIn(*container))
            if (equalCards(*other, card) && ++count >= kMergeCount)
                return true;
    return false;
}

CardShop::Found CardShop::findCard(const std::string& cardID) const
{
    for (GameObject* container : containers())
        for (const auto& [object, card] : cardsIn(*container))
            if (card->CardID == cardID)
                return {.object = object, .card = card, .container = container};
    return {};
}

void CardShop::Pub_CardUp(const std::string& cardID)
{
    const Found found = findCard(cardID);
    if (!found.card)
        return;
    const int oldLevel = found.card->CardLv;
    if (oldLevel >= found.card->lvUpMax)
        return;
    raise(*found.object, *found.card);
    if (found.container != mySkillBG.get())
        Pub_RongHeShow(*found.container);
    int removed = 0;
    for (GameObject* container : containers())
        for (const auto& [object, card] : cardsIn(*container)) {
            if (removed >= 2)
                break;
            if (card->SkillName == found.card->SkillName && card->CardLv == oldLevel && card->CardID != cardID) {
                object->destroy();
                ++removed;
            }
        }
    CtyRHTip(*found.card);
}

std::string CardShop::deleteCoinText(float coins, bool) const
{
    return shortestText(coins);
}

void CardShop::Pub_CardDel(const std::string& cardID)
{
    const Found found = findCard(cardID);
    if (!found.card)
        return;
    const bool inStorage = found.container == mySkillBG.get();
    GameMan& game = GameMan::Instance();
    game.setShopCoin(game.shopCoin() + refundOf(*found.card, inStorage));
    const bool refundKind = found.card->SkillName == kGreed || found.card->SkillName == kBear;
    if ((!inStorage || refundKind) && Text_coin)
        Text_coin(deleteCoinText(game.shopCoin(), !inStorage));
    found.object->destroy();
}

// --- Fusion

void CardShop::Pub_RongHeShow(GameObject& panel)
{
    const std::vector<SkillCard> entries = RongHeComm::CheckRongHe(plainCards(panel));
    for (const auto& [object, card] : cardsIn(panel)) {
        Card* widget = object->get<Card>();
        if (matchesAnEntry(*card, entries))
            widget->Pub_StartBreathing();
        else
            widget->Pub_StopBreathing();
    }
}

bool CardShop::Pub_IsCanRongHe(GameObject& cardObj, const SkillCard& card)
{
    if (card.CardLv == 1 || !cardObj.parent())
        return false;
    const std::vector<SkillCard> entries = RongHeComm::CheckRongHe(plainCards(*cardObj.parent()));
    return matchesAnEntry(card, entries);
}

void CardShop::Pub_RongHe(GameObject& cardObj)
{
    GameObject* container = cardObj.parent();
    if (!container)
        return;
    const std::vector<SkillCard> entries = RongHeComm::CheckRongHe(plainCards(*container));
    const std::shared_ptr<SkillCard> product = RongHeComm::CreateRongHe(entries);
    if (!product)
        return;
    const auto model = GameMan::Instance().GetValue_cardModel_dic(product->CardName);
    if (!model)
        return;
    const auto stored = cardsIn(*container);
    std::shared_ptr<SkillCard> fused = model->ToSkillCard(product->CardLv);
    Ref<GameObject> made = world().instantiate(baseCard, container);
    if (made) {
        made->setName(model->SkillName);
        Card::showIcon(*made, model->IconPath);
        Card::showLevelFrame(*made, product->CardLv == kMaxLevel ? kMaxLevel : 2);
        if (Card* widget = made->get<Card>())
            widget->skillCard = fused;
    }
    for (const auto& [object, card] : stored)
        if (matchesAnEntry(*card, entries))
            object->destroy();
}

void CardShop::CtyRHTip(const SkillCard& upSkillCard)
{
    std::vector<const RongHeRec*> candidates;
    for (const RongHeRec& recipe : RongHeRecMan::rongHeRecs())
        for (const RongHeRecItem& item : recipe.recipeItems)
            if (item.skillName == upSkillCard.CardName && item.skillLV == upSkillCard.CardLv) {
                candidates.push_back(&recipe);
                break;
            }
    if (candidates.empty() || !Canvas_bar)
        return;
    for (GameObject* container : containers())
        for (const auto& [object, card] : cardsIn(*container)) {
            if (card->CardName == upSkillCard.CardName)
                continue;
            for (const RongHeRec* recipe : candidates)
                if (recipe->isInMyRes(*card)) {
                    showRecipeTip(*recipe, *Canvas_bar);
                    return;
                }
        }
}

void CardShop::Pub_Btn_ShowRongHeTable()
{
    if (!Panel_融合表)
        return;
    Panel_融合表->object().setActive(true);
    Panel_融合表->ShowList();
}

void CardShop::Pub_Btn_ShowRongHeTable(const std::string& skillName, int skillLv)
{
    if (!Panel_融合表)
        return;
    Panel_融合表->object().setActive(true);
    Panel_融合表->FindList(skillName, skillLv);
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
    Card::settleGlidingCards();
    GameMan& game = GameMan::Instance();
    for (std::size_t i = 0; i < game.HeroList.size() && i < heroBG.size(); ++i) {
        if (!game.HeroList[i] || !heroBG[i])
            continue;
        std::vector<std::shared_ptr<SkillCard>> cards;
        for (const auto& [object, card] : cardsIn(*heroBG[i]))
            cards.push_back(card);
        game.HeroList[i]->HeroSkillList = std::move(cards);
    }
    std::vector<std::shared_ptr<SkillCard>> stored;
    if (mySkillBG)
        for (const auto& [object, card] : cardsIn(*mySkillBG))
            stored.push_back(card);
    game.skillBoxCards = std::move(stored);
}

} // namespace zorvak
