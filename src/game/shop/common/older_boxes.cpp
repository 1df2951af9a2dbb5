/*
 * Builds rows of card objects from templates and shows a card's text while the pointer is on an
 * object. The rows put new objects under Bg and make none without it; parts that a template lacks
 * are skipped. The detectors find the text, by slot in the play mode's offer list or from the
 * object's own card, and open the text form of the shared InfoPanel, which their exit handlers
 * close.
 */
#include "game/shop/common/older_boxes.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/log/mono_base.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card.h"
#include "game/shop/card/info_panel.h"
#include "game/shop/ladder/shop_manage_v0.h"
#include "game/units/common/common.h"
#include "platform/crypto.h"
#include "platform/number_text.h"

#include <memory>

namespace zorvak {
namespace {

constexpr std::string_view kSellCardName = "SellCard";

/// The grandchild at `first`, `second`, when the template has it.
GameObject* grandchild(GameObject& root, int first, int second)
{
    // Both child counts are checked before indexing, so a template that lacks the part yields null
    // and the caller leaves it out.
    if (root.childCount() <= first)
        return nullptr;
    GameObject& middle = root.child(first);
    if (middle.childCount() <= second)
        return nullptr;
    return &middle.child(second);
}

void showInfo(const std::string& title, const std::string& content, const std::string& skillName)
{
    if (InfoPanel* panel = InfoPanel::instance())
        panel->ShowInfo(title, content, skillName);
}

void closeInfo()
{
    if (InfoPanel* panel = InfoPanel::instance())
        panel->closePanel();
}

} // namespace

void SellBox::InitCards()
{
    // Adds to whatever the row holds; RefreshCards empties it first. Null entries of the draw are
    // passed over.
    for (const auto& model : GameMan::Instance().RandomlySelectCards(kCards))
        if (model)
            CreateCard(model->CardName, model->IconPath, *model);
}

void SellBox::RefreshCards()
{
    // The old cards leave the row at the end of the frame; until then they hang behind the new ones.
    if (Bg)
        Common::DeleteAllChildren(*Bg);
    InitCards();
}

Ref<GameObject> SellBox::CreateCard(const std::string& name, const std::string& Imagepath,
                                    const SkillCardModel& cardModel)
{
    if (!Bg)
        return {};
    Ref<GameObject> made = world().instantiate(beforeCardPrefab, Bg.get());
    if (!made)
        return made;
    made->setName(name);
    if (GameObject* picture = grandchild(*made, 0, 1))
        if (auto* image = picture->get<Image>())
            image->picture = Imagepath;
    if (GameObject* price = grandchild(*made, 1, 0))
        if (auto* label = price->get<Label>())
            label->text = std::string(kPriceText);
    // The card data hangs on the template's Card widget; without one the object is still returned,
    // with only its name, picture and price.
    if (Card* widget = made->get<Card>()) {
        auto card = std::make_shared<SkillCard>();
        // A new ID for each object keeps two offers of the same skill apart.
        card->CardID = newGuidText();
        card->CardName = cardModel.CardName;
        card->CardDescription = cardModel.CardDescription;
        card->PrefabPath = cardModel.PrefabPath;
        card->IconPath = cardModel.IconPath;
        card->SkillName = cardModel.SkillName;
        card->CardLv = 1;
        widget->skillCard = card;
    }
    return made;
}

Ref<GameObject> SkillCardBox::CreateCard(const std::string& name, const std::string& Imagepath)
{
    if (!Bg)
        return {};
    Ref<GameObject> made = world().instantiate(beforeCardPrefab, Bg.get());
    if (!made)
        return made;
    made->setName(name);
    // Here the picture is child 1 of the root itself, not a grandchild as in SellBox.
    if (made->childCount() > 1)
        if (auto* image = made->child(1).get<Image>())
            image->picture = Imagepath;
    return made;
}

int SellCardMouseHoverDetector::slotOf(std::string_view objectName)
{
    if (!objectName.starts_with(kSellCardName))
        return 0;
    // "SellCard3" gives 3 and so slot 2; "SellCard9" is out of range and gives slot 0, like a name
    // with no number.
    const auto number = parseInt(objectName.substr(kSellCardName.size()));
    if (!number || *number < 1 || *number > SellBox::kCards)
        return 0;
    return *number - 1;
}

void SellCardMouseHoverDetector::OnMouseEnter()
{
    MonoBase::P2("Mouse entered: " + object().name());
    const auto slot = static_cast<std::size_t>(slotOf(object().name()));
    GameMan& game = GameMan::Instance();
    // Stays null when the play mode is neither of the two below, the shop is absent or the list is
    // too short; then no panel opens.
    std::shared_ptr<const SkillCardModel> model;
    if (game.playType == PlayType::对战模式) {
        if (ShopManageV0* shop = ShopManageV0::instance(); shop && slot < shop->cur_selllist.size())
            model = shop->cur_selllist[slot];
    } else if (game.playType == PlayType::战役模式) {
        if (slot < game.camp_shopselllist.size())
            model = game.camp_shopselllist[slot];
    }
    if (model)
        showInfo(model->CardNickName, model->CardDescription, model->CardName);
}

void SellCardMouseHoverDetector::OnMouseExit()
{
    closeInfo();
}

void SkillCardMouseHoverDetector::OnMouseEnter()
{
    MonoBase::P2("Mouse entered: " + object().name());
    // An object without a Card, or whose Card holds no data, opens nothing.
    if (const Card* widget = object().get<Card>(); widget && widget->skillCard)
        showInfo(widget->skillCard->CardName, widget->skillCard->CardDescription, widget->skillCard->CardName);
}

void SkillCardMouseHoverDetector::OnMouseExit()
{
    MonoBase::P2("Mouse exited: " + object().name());
    closeInfo();
}

} // namespace zorvak
