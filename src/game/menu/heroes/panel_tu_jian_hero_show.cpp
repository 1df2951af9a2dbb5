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
constexpr int kSecondSkillLevel = 2;
constexpr float kSpeedShown = 100;

/// Measures the way the painter's fonts do; made on the first tap on a link.
Fonts& measuringFonts()
{
    static Fonts fonts;
    return fonts;
}

std::string cardIcon(std::string_view cardName)
{
    const auto card = GameMan::Instance().cardModel_dic.find(cardName);
    return card ? card->IconPath : std::string();
}

} // namespace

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
    if (const auto id = layout.linkAt(event.position - glm::vec2{bounds.x, bounds.y}))
        detail->Pub_ShowLvupKeyword(*id);
}

void Panel_TuJianHeroShow::onCreate()
{
    instance_ = this;
}

void Panel_TuJianHeroShow::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void Panel_TuJianHeroShow::Setup(std::shared_ptr<HeroModel> model, HeroData& record)
{
    heroModel = std::move(model);
    hd = &record;
    setShown(panel_HeroInfo, true);
    setShown(panel_SkillInfo, false);
    setShown(panel_ItemInfo, false);
    showLevelList();
    const HeroPreviewStats stats = previewHero(*heroModel, hd->Lv).value_or(HeroPreviewStats{});
    setText(text_LvUpInfo, fmt::format("升级: 生命+{} 攻击+{}", stats.LvHpAdd, stats.LvDamageAdd));
    showSkills();
    showFigure(skelUIparent.get());
    Set职业经验书();
    setPicture(image_heroIcon, heroModel->IconPath);
    setText(text_职业, heroModel->HeroCareer);
    if (const auto icon = careerIcon(heroModel->HeroCareer, true))
        setPicture(image_职业Icon, *icon);
    setText(text_英雄昵称, heroModel->Nickname);
    setText(text_英雄Lv, std::to_string(hd->Lv));
    setText(text_生命, std::to_string(stats.HpMax));
    setText(text_攻击力, std::to_string(stats.damage));
    setText(text_攻击CD, plainText(stats.attackCD) + "s");
    setText(text_移动速度, plainText(stats.moveSpeed * kSpeedShown));
    setText(text_物理抗性, plainText(stats.srcPhyResist));
    setText(text_魔法抗性, plainText(stats.srcMagResist));
}

void Panel_TuJianHeroShow::showLevelList()
{
    GameObject* list = itemList_LvupInfo.get();
    if (!list)
        return;
    Common::DeleteAllChildren(*list);
    RectTransform& rect = rectTransformOf(*list);
    rect.setAnchoredPosition({rect.anchoredPosition().x, 0});
    for (const LevelDescription& entry : levelDescriptions(heroModel->HeroName)) {
        Ref<GameObject> row = world().instantiate(perf_itemLvupInfo, list);
        if (!row)
            return;
        if (auto* item = row->get<Item_LvupDesc>())
            item->Setup(entry, *hd);
    }
}

void Panel_TuJianHeroShow::showSkills()
{
    const HeroSkillNames names = heroSkillNames(heroModel->HeroName);
    loadHeroSkills(*heroModel, hd->Lv);
    setPicture(image_skill1, cardIcon(names.skill1));
    setShown(image_skill2.get() ? &image_skill2->object() : nullptr, false);
    if (!names.skill2.empty()) {
        setShown(image_skill2.get() ? &image_skill2->object() : nullptr, true);
        setPicture(image_skill2, cardIcon(names.skill2));
        setShown(image_skill2_lock, hd->Lv < kSecondSkillLevel);
    }
    setShown(image_skill3.get() ? &image_skill3->object() : nullptr, false);
    if (!names.skill3.empty()) {
        setShown(image_skill3.get() ? &image_skill3->object() : nullptr, true);
        setPicture(image_skill3, cardIcon(names.skill3));
        const auto& cards = heroModel->HeroSkillList;
        setShown(image_skill3_lock, cards.size() > 2 && cards[2] && cards[2]->CardLv == lockedSkillLevel);
    }
}

void Panel_TuJianHeroShow::showFigure(GameObject* holder)
{
    if (!holder)
        return;
    Common::DeleteAllChildren(*holder);
    if (heroModel->SkelUIPath.empty())
        return;
    Ref<GameObject> figure = world().instantiate(heroModel->SkelUIPath, holder);
    if (figure)
        if (RectTransform* rect = figure->get<RectTransform>())
            rect->setAnchoredPosition({0, 0});
}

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
    const LevelUpAnswer answer = buyHeroLevel(game.record(), *hd);
    if (answer != LevelUpAnswer::Raised) {
        showToast(levelUpMessage(answer));
        return;
    }
    game.UpdatePlayer();
    if (TuJianManage* collection = TuJianManage::instance())
        collection->Pub_RefAllHero();
    Setup(heroModel, *hd);
}

void Panel_TuJianHeroShow::Btn_ShowSkillInfo(int skillIndex)
{
    if (!heroModel)
        return;
    const auto& cards = heroModel->HeroSkillList;
    // A button past the hero's cards has nothing to show.
    if (skillIndex < 1 || skillIndex > static_cast<int>(cards.size()) || !cards[skillIndex - 1])
        return;
    setShown(panel_SkillInfo, true);
    if (Pref_SkillTip* tip = skillTip.get())
        tip->Setup(*cards[skillIndex - 1]);
}

void Panel_TuJianHeroShow::Btn_Close_PanelLvUp()
{
    setShown(panel_HeroInfo, true);
    setShown(panel_SkillInfo, false);
    setShown(panel_ItemInfo, false);
}

void Panel_TuJianHeroShow::Btn_ClickClose()
{
    object().setActive(false);
    showTabBar(true);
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
