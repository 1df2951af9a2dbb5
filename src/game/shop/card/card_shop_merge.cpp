/*
 * Merges equal cards, raises a chosen card and deletes cards against coins. Two cards are equal
 * when SkillName and CardLv match; CardID tells copies apart. The automatic merge looks only at
 * mySkillBG, while the manual raise, its test and the search by ID run through containers(). Both
 * raising paths check the lock and lvUpMax first and then go through raise, which checks neither.
 */
#include "game/shop/card/card_shop.h"

#include "engine/scene/game_object.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card.h"
#include "game/shop/fusion/recipe_widgets.h"
#include "platform/number_text.h"

#include <algorithm>

// Merging three equal cards, raising a card by hand, deleting with refunds.

namespace zorvak {
namespace {

constexpr int kMergeCount = 3;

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

bool equalCards(const SkillCard& a, const SkillCard& b)
{
    return a.SkillName == b.SkillName && a.CardLv == b.CardLv;
}

} // namespace

void CardShop::raise(GameObject& cardObj, SkillCard& card) const
{
    // The level goes up first, because the frame and the description are both chosen by the new
    // level. Callers must have checked lvUpMax.
    ++card.CardLv;
    Card::showLevelFrame(cardObj, card.CardLv);
    if (card.CardLv == 2)
        card.CardDescription = card.lv2Info;
    else if (card.CardLv == kMaxCardLevel)
        card.CardDescription = card.lv3Info;
}

void CardShop::CheckLVUP(GameObject& cardObj)
{
    if (Card* card = cardObj.get<Card>(); card && card->skillCard)
        CheckLVUP(*card->skillCard);
}

void CardShop::CheckLVUP(const SkillCard& skillCard)
{
    if (!mySkillBG || Card::isLocked(skillCard))
        return;
    const auto stored = cardsIn(*mySkillBG);
    // The passed card serves as a pattern: it is matched by name and level and need not be one of
    // the stored cards.
    const auto equal = std::count_if(stored.begin(), stored.end(),
                                     [&skillCard](const auto& entry) { return equalCards(*entry.second, skillCard); });
    if (equal < kMergeCount || skillCard.CardLv >= skillCard.lvUpMax)
        return;
    int seen = 0;
    for (const auto& [object, card] : stored) {
        if (!equalCards(*card, skillCard))
            continue;
        // Of three equal level 1 cards, the first two in cardsIn order are destroyed and the third
        // stays as a level 2 card.
        if (++seen <= 2)
            object->destroy();
        else
            raise(*object, *card);
    }
}

bool CardShop::IsCanCardLvUp(const SkillCard& card)
{
    if (Card::isLocked(card) || card.CardLv >= card.lvUpMax)
        return false;
    // The card itself counts if it lies in a container, so two further copies make three, wherever
    // they lie.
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
    // Kept because raise changes the card's level, while the spare copies below are still at the
    // old one.
    const int oldLevel = found.card->CardLv;
    if (Card::isLocked(*found.card) || oldLevel >= found.card->lvUpMax)
        return;
    raise(*found.object, *found.card);
    if (found.container != mySkillBG.get())
        Pub_RongHeShow(*found.container);
    int removed = 0;
    for (GameObject* container : containers())
        for (const auto& [object, card] : cardsIn(*container)) {
            // This leaves only the inner loop; in later containers the test stops at the first
            // card, so at most two copies go in total.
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
    // With 5 coins, a level 3 kGreed card gives 5 + 24 = 29, and the label below then shows the
    // new total.
    game.setShopCoin(game.shopCoin() + refundOf(*found.card, inStorage));
    const bool refundKind = found.card->SkillName == kGreed || found.card->SkillName == kBear;
    if ((!inStorage || refundKind) && Text_coin)
        Text_coin(deleteCoinText(game.shopCoin(), !inStorage));
    found.object->destroy();
}

} // namespace zorvak
