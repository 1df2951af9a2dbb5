// The shop of an older campaign map: five offers drawn from the run's drawing pool, bought with shop coins into the
// storage row, refreshed for one coin; and the merge of three equal cards into one of the next level. Offers and
// coins live in the game state, so they survive a scene change within the run; the rows live in the scene.

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/campaign/older/campaign_map.h"
#include "game/campaign/older/map_card.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/random.h"

namespace zorvak {

namespace {

constexpr std::string_view kWholeSuffix = ".0";
constexpr int kMergeCount = 3;
// The raised card is one of the three and stays, so two others are taken away.
constexpr int kMergedAway = kMergeCount - 1;

void setShown(GameObject* object, bool shown)
{
    if (object)
        object->setActive(shown);
}

// CardID is left out on purpose of the comparison: each bought card has its own, and copies must
// still match.
bool equalCards(const SkillCard& a, const SkillCard& b)
{
    return a.SkillName == b.SkillName && a.CardLv == b.CardLv;
}

} // namespace

std::string CampaignMap::coinText(float coins)
{
    // 12 becomes "12.0" and is shown as "12", while 2.5 keeps its decimal.
    std::string shown = fixedText(coins, 1);
    if (shown.ends_with(kWholeSuffix))
        shown.resize(shown.size() - kWholeSuffix.size());
    return shown;
}

int CampaignMap::slotOfButtonName(std::string_view name)
{
    const std::optional<int> number = parseInt(name);
    // "3" gives slot 2. "9" is out of range and "03" is too long, so both fall back to slot 0, the
    // first offer.
    return number && *number >= 1 && *number <= kOffers && name.size() == 1 ? *number - 1 : 0;
}

void CampaignMap::PanelShopControl(bool isShowShop)
{
    // Both are hidden first, so exactly one of the panel and its button can be showing afterwards.
    setShown(panel_Shop.get(), false);
    setShown(btn_Shop.get(), false);
    setShown(isShowShop ? panel_Shop.get() : btn_Shop.get(), true);
}

void CampaignMap::Btn_Show_PanelShop()
{
    PanelShopControl(true);
}

void CampaignMap::Btn_Close_PanelShop()
{
    PanelShopControl(false);
}

void CampaignMap::showOffer(int index, const SkillCardModel& model)
{
    const auto i = static_cast<std::size_t>(index);
    if (i < sellImageList.size() && sellImageList[i]) {
        // Takes back the clear colour that hideOffer leaves on a sold slot.
        sellImageList[i]->color = palette::kWhite;
        sellImageList[i]->picture = model.IconPath;
    }
    if (i < sellPriceTextList.size() && sellPriceTextList[i]) {
        // The label's parent is switched, not the label alone, to match what hideOffer turns off.
        setShown(sellPriceTextList[i]->object().parent(), true);
        sellPriceTextList[i]->text = shortestText(model.CardPrice);
    }
}

void CampaignMap::hideOffer(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (i < sellImageList.size() && sellImageList[i])
        sellImageList[i]->color = palette::kClear;
    if (i < sellPriceTextList.size() && sellPriceTextList[i])
        setShown(sellPriceTextList[i]->object().parent(), false);
}

void CampaignMap::RefreshShopCards()
{
    GameMan& game = GameMan::Instance();
    // Replaces the whole list, so slots emptied by buying can hold offers again.
    game.camp_shopselllist = game.RandomlySelectCards(kOffers);
    for (std::size_t i = 0; i < game.camp_shopselllist.size(); ++i)
        showOffer(static_cast<int>(i), *game.camp_shopselllist[i]);
}

void CampaignMap::BackShopCards()
{
    const GameMan& game = GameMan::Instance();
    for (std::size_t i = 0; i < game.camp_shopselllist.size(); ++i) {
        // An empty entry is an offer already bought. It keeps its place in the list, so the later
        // offers stay under their own buttons.
        if (game.camp_shopselllist[i])
            showOffer(static_cast<int>(i), *game.camp_shopselllist[i]);
        else
            hideOffer(static_cast<int>(i));
    }
}

void CampaignMap::Btn_RefreshCards()
{
    // Exactly 1 coin is enough and leaves 0.
    if (GameMan::Instance().shopCoin() < kRefreshCost)
        return;
    UpdateShopCoin(-kRefreshCost);
    RefreshShopCards();
}

void CampaignMap::Btn_BuyCard(std::string_view buttonName)
{
    BuyCard(slotOfButtonName(buttonName));
}

std::shared_ptr<SkillCard> CampaignMap::BuyCard(int index)
{
    GameMan& game = GameMan::Instance();
    const auto i = static_cast<std::size_t>(index);
    // A slot that holds no offer (bought, or never drawn) sells nothing, whatever its price text still says.
    if (i >= game.camp_shopselllist.size() || !game.camp_shopselllist[i] || i >= sellPriceTextList.size() ||
        !sellPriceTextList[i])
        return nullptr;
    // The price charged is the one on the label, which showOffer wrote from the model; the text
    // must therefore stay a plain number, or the purchase is refused.
    const std::optional<float> price = parseFloat(sellPriceTextList[i]->text);
    if (!price || game.shopCoin() < *price)
        return nullptr;
    UpdateShopCoin(-*price);
    hideOffer(index);
    // This reference points into the offer slot, so the slot may be emptied only after the last
    // field has been copied.
    const SkillCardModel& model = *game.camp_shopselllist[i];
    auto card = std::make_shared<SkillCard>();
    card->CardLv = 1;
    card->CardName = model.CardName;
    card->CardNickName = model.CardNickName;
    card->CardDescription = model.CardDescription;
    card->PrefabPath = model.PrefabPath;
    card->IconPath = model.IconPath;
    card->SkillName = model.SkillName;
    card->CardPrice = model.CardPrice;
    card->lv1Info = model.lv1Info;
    card->lv2Info = model.lv2Info;
    card->lv3Info = model.lv3Info;
    card->skillActionType = model.skillActionType;
    card->lvUpMax = model.LvUpMax;
    // A new id for each purchase lets Pub_CardUp tell the pressed card from its equal copies.
    card->CardID = newGuidText(rng());
    if (GameObject* made = CreateCardObj(card); made && mySkillBG)
        made->setParent(mySkillBG.get(), false);
    logInfo("BuyCard  id-> {}", card->CardID);
    // Empties the slot without removing it: a second press finds nothing to buy, and BackShopCards
    // hides it on a later visit.
    game.camp_shopselllist[i] = nullptr;
    return card;
}

// Takes a change, not a total: -1 spends one coin. It does not check the balance; Btn_RefreshCards
// and BuyCard do that before they call it.
void CampaignMap::UpdateShopCoin(float cion)
{
    GameMan& game = GameMan::Instance();
    game.setShopCoin(game.shopCoin() + cion);
    if (shopcion)
        shopcion->text = coinText(game.shopCoin());
}

std::vector<GameObject*> CampaignMap::cardRows() const
{
    std::vector<GameObject*> rows;
    if (mySkillBG)
        rows.push_back(mySkillBG.get());
    for (const Ref<GameObject>& row : heroSkillBGList)
        if (row)
            rows.push_back(row.get());
    return rows;
}

bool CampaignMap::IsCanCardLvUp(const SkillCard& card)
{
    if (Card::isLocked(card) || card.CardLv >= card.lvUpMax)
        return false;
    // The asking card is counted too when it lies in a row, so it needs two equal ones beside it,
    // in whichever rows they lie.
    int count = 0;
    for (GameObject* row : cardRows())
        for (const auto& child : row->children()) {
            const SkillCard* other = cardOf(*child);
            if (child->isDestroyPending() || !other || !equalCards(*other, card))
                continue;
            if (++count >= kMergeCount)
                return true;
        }
    return false;
}

// Raises the card with this id and removes two copies of its former level. Callers ask
// IsCanCardLvUp first, because the copies are not counted again here and the level limit is not
// tested. An unknown id or a locked card changes nothing.
void CampaignMap::Pub_CardUp(const std::string& cardID)
{
    GameObject* found = nullptr;
    for (GameObject* row : cardRows()) {
        for (const auto& child : row->children()) {
            const SkillCard* card = cardOf(*child);
            if (!child->isDestroyPending() && card && card->CardID == cardID) {
                found = child.get();
                break;
            }
        }
        if (found)
            break;
    }
    if (!found || Card::isLocked(*cardOf(*found)))
        return;
    SkillCard& raised = *cardOf(*found);
    // Kept because the copies still have the old level when the raised card already has the next
    // one.
    const int former = raised.CardLv;
    raised.CardLv = former + 1;
    // Only levels 2 and 3 have a frame and a description of their own here; another level changes
    // the number alone.
    if (raised.CardLv == 2 || raised.CardLv == 3) {
        Card::showLevelFrame(*found, raised.CardLv);
        raised.CardDescription = raised.CardLv == 2 ? raised.lv2Info : raised.lv3Info;
    }
    int removed = 0;
    // The storage row comes first in cardRows, so copies there are used up before a hero loses
    // one.
    for (GameObject* row : cardRows())
        for (const auto& child : row->children()) {
            // Of four equal level 1 cards, one becomes level 2, two are removed and the fourth
            // stays.
            if (removed >= kMergedAway)
                return;
            const SkillCard* other = cardOf(*child);
            if (child->isDestroyPending() || !other || other->SkillName != raised.SkillName ||
                other->CardLv != former || other->CardID == raised.CardID)
                continue;
            // The object can remain among the row's children for a while, which is why the walks
            // over the rows test isDestroyPending.
            child->destroy();
            ++removed;
        }
}

} // namespace zorvak
