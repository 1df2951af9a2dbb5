/*
 * Fills the part of a collection detail that heroes and squads share and switches its info and
 * skill panels. showSheet stores the model and record before anything else, because the level
 * list, the skills and the derived class's lock check read those two fields. The stats come from a
 * short-lived preview unit, while the skill cards are read from the model's own list, where a
 * later tap on an icon finds them by number.
 */
#include "game/menu/heroes/hero_detail_sheet.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"
#include "game/menu/heroes/hero_preview.h"
#include "game/menu/heroes/panel_tu_jian_hero_show.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/units/common/common.h"
#include "game/units/view/pref_skill_tip.h"
#include "platform/number_text.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

// Factor from a unit's moveSpeed to the number on the sheet: 1.5 reads as 150.
constexpr float kSpeedShown = 100;

// A name the card catalogue lacks gives an empty path, not an error.
std::string cardIcon(std::string_view cardName)
{
    const auto card = GameMan::Instance().cardModel_dic.find(cardName);
    return card ? card->IconPath : std::string();
}

GameObject* objectOf(const Ref<Image>& image)
{
    return image.get() ? &image->object() : nullptr;
}

/// Shows a skill icon when the hero has a card of that name.
bool showSkillIcon(const Ref<Image>& icon, const std::string& cardName)
{
    // Switched both ways, since the sheet is filled again for other models and after a purchase,
    // and must not keep the last state.
    setShown(objectOf(icon), !cardName.empty());
    if (cardName.empty())
        return false;
    setPicture(icon, cardIcon(cardName));
    // True means that a card is named, even when no picture path was found for it.
    return true;
}

} // namespace

HeroPreviewStats HeroDetailSheet::showSheet(std::shared_ptr<HeroModel> model, HeroData& record)
{
    heroModel = std::move(model);
    hd = &record;
    setShown(panel_HeroInfo, true);
    setShown(panel_SkillInfo, false);
    showLevelList();
    // Without a preview the sheet is still filled, with 0 for each stat.
    const HeroPreviewStats stats = previewHero(*heroModel, hd->Lv).value_or(HeroPreviewStats{});
    setText(text_LvUpInfo, fmt::format("升级: 生命+{} 攻击+{}", stats.LvHpAdd, stats.LvDamageAdd));
    showSkills();
    setPicture(image_heroIcon, heroModel->IconPath);
    setText(text_英雄昵称, heroModel->Nickname);
    setText(text_英雄Lv, std::to_string(hd->Lv));
    setText(text_生命, std::to_string(stats.HpMax));
    setText(text_攻击力, std::to_string(stats.damage));
    setText(text_攻击CD, plainText(stats.attackCD) + "s");
    setText(text_移动速度, plainText(stats.moveSpeed * kSpeedShown));
    setText(text_物理抗性, plainText(stats.srcPhyResist));
    setText(text_魔法抗性, plainText(stats.srcMagResist));
    return stats;
}

void HeroDetailSheet::showLevelList()
{
    GameObject* list = itemList_LvupInfo.get();
    if (!list)
        return;
    Common::DeleteAllChildren(*list);
    RectTransform& rect = rectTransformOf(*list);
    // Back to the top with x kept, so that a scroll offset from the last hero does not carry over.
    rect.setAnchoredPosition({rect.anchoredPosition().x, 0});
    const std::vector<LevelDescription> entries = levelDescriptions(heroModel->HeroName);
    setShown(text_noLevel, entries.empty());
    for (const LevelDescription& entry : entries) {
        // Each row uses the same template, so one failure ends the list.
        Ref<GameObject> row = world().instantiate(perf_itemLvupInfo, list);
        if (!row)
            return;
        if (auto* item = row->get<Item_LvupDesc>())
            item->Setup(entry, *hd);
    }
}

void HeroDetailSheet::showSkills()
{
    const HeroSkillNames names = heroSkillNames(heroModel->HeroName);
    // Has to come before the lock checks below, which read CardLv from the cards of this level.
    loadHeroSkills(*heroModel, hd->Lv);
    const bool first = showSkillIcon(image_skill1, names.skill1);
    if (showSkillIcon(image_skill2, names.skill2))
        setShown(image_skill2_lock, secondSkillLocked());
    if (showSkillIcon(image_skill3, names.skill3)) {
        const auto& cards = heroModel->HeroSkillList;
        // The third skill is cards[2]; a list of two cards, or a null third card, shows no lock.
        setShown(image_skill3_lock, cards.size() > 2 && cards[2] && cards[2]->CardLv == lockedSkillLevel);
    }
    setShown(text_noSkill, !first && names.skill2.empty() && names.skill3.empty());
}

// skillIndex counts from 1, so 2 opens cards[1]. The info panel is left as it is.
void HeroDetailSheet::Btn_ShowSkillInfo(int skillIndex)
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

void HeroDetailSheet::Btn_Close_PanelLvUp()
{
    setShown(panel_HeroInfo, true);
    setShown(panel_SkillInfo, false);
}

void HeroDetailSheet::Btn_ClickClose()
{
    object().setActive(false);
    showTabBar(true);
}

} // namespace zorvak
