/*
 * Fills the hero detail and carries out its buttons. Setup lets the base sheet take the model and
 * the record, then adds what only heroes have: figure, career and level cost. A purchase changes
 * the record, refreshes the player and the collection rows, and runs Setup again so that the panel
 * shows the new level. A tap on a level-up row finds the link under the pointer and hands its text
 * to the open detail, which shows either a skill tip or an item tip.
 */
#include "game/menu/heroes/panel_tu_jian_hero_show.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/data/item_catalogue.h"
#include "game/menu/hero_portrait.h"
#include "game/menu/heroes/hero_collection.h"
#include "game/menu/heroes/hero_preview.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/units/common/common.h"
#include "game/units/view/pref_skill_tip.h"
#include "platform/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace zorvak {
namespace {

constexpr Color kLockedText{1, 1, 1, 0.8f};
constexpr std::string_view kLockedRow = "0UI/Fight/英雄信息/bgLvUp@0";
// The second skill is locked at levels 0 and 1 and open from level 2 on.
constexpr int kSecondSkillLevel = 2;

/// Measures the way the painter's fonts do; made on the first tap on a link.
Fonts& measuringFonts()
{
    static Fonts fonts;
    return fonts;
}

} // namespace

// Only the locked look is written here and nothing puts the open look back, so this expects a row
// fresh from its template. With a hero at level 3, the row for level 4 is greyed and the row for
// level 3 keeps the template's look.
void Item_LvupDesc::Setup(const LevelDescription& lvDesc, const HeroData& hd)
{
    if (hd.Lv < lvDesc.Level) {
        setPicture(image_bg, std::string(kLockedRow));
        for (const Ref<Label>* text : {&text_lv, &text_info})
            if (Label* shown = text->get())
                shown->color = kLockedText;
        setShown(image_lock, true);
    }
    setText(text_lv, fmt::format("Lv.{}", lvDesc.Level));
    setText(text_info, lvDesc.Description);
}

// Lays the label's text out a second time to learn which link lies under the pointer. Alignment is
// fixed to left and top instead of being read from the label, so links are hit where they are
// drawn only if the label is aligned that way.
void Item_LvupDesc::onPointerClick(const PointerEvent& event)
{
    const Label* label = text_info.get();
    Panel_TuJianHeroShow* detail = Panel_TuJianHeroShow::instance();
    if (!label || !detail)
        return;
    const Rect bounds = rectTransformOf(label->object()).canvasBounds();
    const TextStyle style{.size = static_cast<int>(std::lround(label->style.size)),
                          .bold = label->style.bold,
                          .horizontal = HorizontalAlign::Left,
                          .vertical = VerticalAlign::Top,
                          .wrap = label->wrap,
                          .rich = true};
    const TextLayout layout = layoutText(label->text, style, bounds.size(), measuringFonts());
    // The layout counts from its own corner, so the label's position on the canvas is taken off
    // the pointer's first.
    if (const auto id = layout.linkAt(event.position - glm::vec2{bounds.x, bounds.y}))
        detail->Pub_ShowLvupKeyword(*id);
}

void Panel_TuJianHeroShow::onCreate()
{
    instance_ = this;
}

void Panel_TuJianHeroShow::onDestroy()
{
    // A newer panel may have taken the slot already; it must not be cleared by an older one going
    // away.
    if (instance_.get() == this)
        instance_ = nullptr;
}

// The model must not be null. It is moved into the sheet, so the steps after showSheet read the
// heroModel member, and they must stay behind that call.
void Panel_TuJianHeroShow::Setup(std::shared_ptr<HeroModel> model, HeroData& record)
{
    setShown(panel_ItemInfo, false);
    showSheet(std::move(model), record);
    showFigure(skelUIparent.get());
    Set职业经验书();
    setText(text_职业, heroModel->HeroCareer);
    if (const auto icon = careerIcon(heroModel->HeroCareer, true))
        setPicture(image_职业Icon, *icon);
}

bool Panel_TuJianHeroShow::secondSkillLocked() const
{
    return hd->Lv < kSecondSkillLevel;
}

void Panel_TuJianHeroShow::showFigure(GameObject* holder)
{
    if (holder)
        placePortrait(*holder, heroModel->SkelUIPath);
}

// The computed cost stays in the member. When the level needs no shards, both the portrait that
// stands for them and their text are hidden, and the portrait is not placed.
void Panel_TuJianHeroShow::Set职业经验书()
{
    if (const auto scroll = findItem(kUpgradeScroll))
        setPicture(image_LvupItem1, scroll->iconPath);
    cost = heroLevelCost(GameMan::Instance().record(), *hd);
    setText(text_消耗经验text, costLine(cost.scrollsHave, cost.scrollsNeed));
    const bool needsShards = cost.shardsNeed != 0;
    setShown(item2_UI父节点, needsShards);
    setShown(text_碎片text.get() ? &text_碎片text->object() : nullptr, needsShards);
    if (!needsShards)
        return;
    showFigure(item2_UI父节点.get());
    setText(text_碎片text, costLine(cost.shardsHave, cost.shardsNeed));
}

void Panel_TuJianHeroShow::Btn_ClickLvUp()
{
    if (!hd || !heroModel)
        return;
    GameMan& game = GameMan::Instance();
    // An answer other than Raised becomes a toast and ends the click, so the refresh below runs
    // only after a real purchase.
    const LevelUpAnswer answer = buyHeroLevel(game.record(), *hd);
    if (answer != LevelUpAnswer::Raised) {
        showToast(levelUpMessage(answer));
        return;
    }
    game.UpdatePlayer();
    if (TuJianManage* collection = TuJianManage::instance())
        collection->Pub_RefAllHero();
    // The record belongs to the player and not to a row, so it is still there after the rows were
    // rebuilt.
    Setup(heroModel, *hd);
}

void Panel_TuJianHeroShow::Btn_Close_PanelLvUp()
{
    HeroDetailSheet::Btn_Close_PanelLvUp();
    setShown(panel_ItemInfo, false);
}

void Panel_TuJianHeroShow::Btn_LvUpItemClick(int index)
{
    if (index == 0)
        showItem(cur职业书ItemID);
}

void Panel_TuJianHeroShow::showItem(std::string_view itemId)
{
    const auto item = findItem(itemId);
    if (!item)
        return;
    setShown(panel_ItemInfo, true);
    setText(itemInfo_name, item->name);
    setPicture(itemInfo_icon, item->iconPath);
    setText(itemInfo_text, item->info);
}

// A link reads kind, bar, id: "天赋|x" opens the item tip for x. The first bar splits it; text
// without a bar or of another kind does nothing.
void Panel_TuJianHeroShow::Pub_ShowLvupKeyword(std::string_view keyword)
{
    const auto bar = keyword.find('|');
    if (bar == std::string_view::npos || !heroModel)
        return;
    const std::string_view kind = keyword.substr(0, bar);
    const std::string_view id = keyword.substr(bar + 1);
    if (kind == "技能") {
        const auto model = GameMan::Instance().cardModel_dic.find(id);
        if (!model)
            return;
        // The catalogue card only supplies the SkillName to match; the tip gets the hero's own
        // card.
        for (const auto& card : heroModel->HeroSkillList)
            if (card && card->SkillName == model->SkillName) {
                setShown(panel_SkillInfo, true);
                if (Pref_SkillTip* tip = skillTip.get())
                    tip->Setup(*card);
            }
    } else if (kind == "天赋")
        showItem(id);
}

} // namespace zorvak
