/*
 * Finds which cards of one container can fuse, marks them, replaces them with the product and
 * points the player to recipes within reach. Marking, asking and fusing each run the recipe check
 * afresh on copies of the container's live cards, so nothing is remembered between them. The
 * entries found are tied back to card objects by name and level.
 */
#include "game/shop/card/card_shop.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card.h"
#include "game/shop/fusion/recipe_widgets.h"
#include "game/skills/fusion/recipes/fusion_recipes.h"

#include <algorithm>

// The fusion marks, fusing by recipe, the recipe table and its tips.

namespace zorvak {
namespace {

std::vector<SkillCard> plainCards(const GameObject& container)
{
    std::vector<SkillCard> cards;
    for (const auto& [object, card] : cardsIn(container))
        cards.push_back(*card);
    return cards;
}

bool matchesAnEntry(const SkillCard& card, const std::vector<SkillCard>& entries)
{
    // The entries are copies, so they cannot be matched by identity. Two cards of the same name
    // and level are therefore indistinguishable here, and both match one entry.
    return std::any_of(entries.begin(), entries.end(), [&card](const SkillCard& entry) {
        return entry.CardName == card.CardName && entry.CardLv == card.CardLv;
    });
}

} // namespace

void CardShop::Pub_RongHeShow(GameObject& panel)
{
    const std::vector<SkillCard> entries = RongHeComm::CheckRongHe(plainCards(panel));
    for (const auto& [object, card] : cardsIn(panel)) {
        // No null check is needed, because the walk only yields objects that have a Card. Cards
        // outside a fusion are stopped explicitly, which clears marks left from an earlier
        // line-up.
        Card* widget = object->get<Card>();
        if (matchesAnEntry(*card, entries))
            widget->Pub_StartBreathing();
        else
            widget->Pub_StopBreathing();
    }
}

bool CardShop::Pub_IsCanRongHe(GameObject& cardObj, const SkillCard& card)
{
    // Level 1 cards are turned down before any recipe is looked at, and a card without a container
    // has no partners to check.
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
    // Nothing has been changed up to the model lookup below, so leaving early keeps the
    // ingredients.
    if (!product)
        return;
    const auto model = GameMan::Instance().GetValue_cardModel_dic(product->CardName);
    if (!model)
        return;
    // Taken before the product is created in the same container, so the removal loop at the end
    // cannot reach the new card.
    const auto stored = cardsIn(*container);
    std::shared_ptr<SkillCard> fused = model->ToSkillCard(product->CardLv);
    Ref<GameObject> made = world().instantiate(baseCard, container);
    if (made) {
        made->setName(model->SkillName);
        Card::showIcon(*made, model->IconPath);
        // A level 3 product gets the level 3 frame; every other level gets the level 2 frame.
        Card::showLevelFrame(*made, product->CardLv == kMaxCardLevel ? kMaxCardLevel : 2);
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
                // One matching ingredient is enough; stopping here lists a recipe once even if it
                // names the card twice.
                break;
            }
    if (candidates.empty() || !Canvas_bar)
        return;
    for (GameObject* container : containers())
        for (const auto& [object, card] : cardsIn(*container)) {
            // Copies of the raised card are no sign of a partner: if A was just raised and a
            // recipe needs A and B, only a fitting B may set off the tip.
            if (card->CardName == upSkillCard.CardName)
                continue;
            for (const RongHeRec* recipe : candidates)
                if (recipe->isInMyRes(*card)) {
                    showRecipeTip(*recipe, *Canvas_bar);
                    // At most one tip per raise: the first fitting partner wins, with storage
                    // searched before the hero panels.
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

} // namespace zorvak
