/*
 * Fills recipe rows from the recipe list and runs two timed pop-ups. The table clears its list and
 * instantiates one row template per matching recipe; a row looks its cards up by name in the game
 * state and keeps a copy of the recipe, so that a later click can find the card again. The tip and
 * the fusion pop-up count frame time in `onFrame` and destroy their own objects when their time is
 * over.
 */
#include "game/shop/fusion/recipe_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card_host.h"

namespace zorvak {
namespace {

constexpr std::size_t kThreeIngredients = 3;

void showIconOf(const Ref<Image>& image, const Ref<Label>& name, std::string_view cardName)
{
    // A name without a model leaves the picture and the label as they were.
    auto model = GameMan::Instance().GetValue_cardModel_dic(cardName);
    if (!model)
        return;
    if (image)
        image->picture = model->IconPath;
    if (name)
        name->text = model->CardNickName;
}

void showIcon(const Ref<Image>& image, const std::string& path)
{
    if (image)
        image->picture = path;
}

} // namespace

void ItemRHTable::Setup(const RongHeRec& recipe)
{
    rongHeRec = recipe;
    const Ref<Image>* images[] = {&Image1, &Image2, &Image3};
    const Ref<Label>* names[] = {&Name1, &Name2, &Name3};
    // Stops at the shorter of the recipe and the three slots: two ingredients leave the third icon
    // and name untouched, and a fourth would stay in `rongHeRec` without being drawn.
    for (std::size_t i = 0; i < recipe.recipeItems.size() && i < std::size(images); ++i)
        showIconOf(*images[i], *names[i], recipe.recipeItems[i].skillName);
    showIconOf(ImageRec, NameRec, recipe.yieldItem.skillName);
}

void ItemRHTable::Btn_ClickSkill(int index)
{
    std::string name;
    // With two ingredients, 0 and 1 name a card and 100 the product; 2 or -1 leaves the name
    // empty, and the click does nothing.
    if (index == kProduct)
        name = rongHeRec.yieldItem.skillName;
    else if (index >= 0 && index < static_cast<int>(rongHeRec.recipeItems.size()))
        name = rongHeRec.recipeItems[static_cast<std::size_t>(index)].skillName;
    if (name.empty())
        return;
    GameMan& game = GameMan::Instance();
    auto model = game.GetValue_cardModel_dic(name);
    if (!model)
        return;
    // The collection screen shows skills through its own host under its mode; the shops under theirs.
    if (CardHost* host = CardHost::current())
        host->Pub_ShowSkillInfo(*model);
}

void Ma_Panel_RongHeBiao::addRow(const RongHeRec& recipe)
{
    if (!itemList)
        return;
    // Any count other than three takes the two-ingredient template.
    const std::string& row = recipe.recipeItems.size() == kThreeIngredients ? perfRHTableItem3Skill : perfRHTableItem;
    Ref<GameObject> made = world().instantiate(row, itemList.get());
    if (!made)
        return;
    if (auto* filled = made->get<ItemRHTable>())
        filled->Setup(recipe);
}

void Ma_Panel_RongHeBiao::ShowList()
{
    if (itemList)
        for (const auto& child : itemList->children())
            child->destroy();
    for (const RongHeRec& recipe : RongHeRecMan::rongHeRecs())
        addRow(recipe);
}

void Ma_Panel_RongHeBiao::FindList(std::string_view skillName, int)
{
    if (itemList)
        for (const auto& child : itemList->children())
            child->destroy();
    for (const RongHeRec& recipe : RongHeRecMan::rongHeRecs())
        for (const RongHeRecItem& item : recipe.recipeItems)
            if (item.skillName == skillName) {
                addRow(recipe);
                // A recipe that takes the same card twice still gets one row.
                break;
            }
}

void Panel_RHTip::Setup(const RongHeRec& recipe)
{
    // Both rows are hidden first, so that a second call with another ingredient count does not
    // leave the earlier row showing.
    if (RHItem)
        RHItem->setActive(false);
    if (RHItem3Skill)
        RHItem3Skill->setActive(false);
    const Ref<GameObject>& row = recipe.recipeItems.size() == kThreeIngredients ? RHItem3Skill : RHItem;
    if (!row)
        return;
    row->setActive(true);
    if (auto* filled = row->get<ItemRHTable>())
        filled->Setup(recipe);
}

void Panel_RHTip::onStart()
{
    // The rise is computed from this fixed start and not from the current position, so frames add
    // up no error and x stays put.
    from_ = rectTransformOf(object()).canvasPosition();
}

void Panel_RHTip::onFrame()
{
    elapsed_ += world().time().deltaTime;
    // The share stops at 1 after one second, so the tip rests at y 990 until three seconds have
    // passed. From a start at 540, an eased share of 0.5 gives 540 + 450 * 0.5 = 765.
    const float share = std::min(1.0f, elapsed_ / kRiseSeconds);
    const float y = from_.y + (kRiseTo - from_.y) * tween::ease(tween::kDefaultEase, share);
    rectTransformOf(object()).setCanvasPosition({from_.x, y});
    if (elapsed_ >= kRiseSeconds + kHoldSeconds)
        object().destroy();
}

void showRecipeTip(const RongHeRec& recipe, GameObject& parent)
{
    Ref<GameObject> tip = world().instantiate(Panel_RHTip::kTemplate, &parent);
    if (!tip)
        return;
    if (auto* filled = tip->get<Panel_RHTip>())
        filled->Setup(recipe);
}

void RongHeShowManage::Show(const SkillCard& card1, const SkillCard& card2, const SkillCard& cardNew)
{
    showIcon(image_card1, card1.IconPath);
    showIcon(image_card2, card2.IconPath);
    showIcon(image_cardNew, cardNew.IconPath);
    AAA();
}

void RongHeShowManage::AAA()
{
    // Reuses a group already on the object and adds one only when there is none. Calling this
    // again during a fade restarts it at full opacity.
    if (!canvasGroup) {
        auto* group = object().get<CanvasGroup>();
        canvasGroup = Ref<CanvasGroup>(group ? group : &object().add<CanvasGroup>());
    }
    canvasGroup->alpha = 1;
    fading_ = true;
    elapsed_ = 0;
}

void RongHeShowManage::onFrame()
{
    if (!fading_)
        return;
    elapsed_ += world().time().deltaTime;
    // Negative during the hold, hence the clamp: 2 seconds give 0, 4.5 seconds give (4.5 - 3) / 3
    // = 0.5 before easing.
    const float share = std::clamp((elapsed_ - kHoldSeconds) / kFadeSeconds, 0.0f, 1.0f);
    if (canvasGroup)
        canvasGroup->alpha = 1 - tween::ease(tween::kDefaultEase, share);
    if (elapsed_ >= kHoldSeconds + kFadeSeconds) {
        fading_ = false;
        object().destroy();
    }
}

} // namespace zorvak
