#include "game/menu/heroes/panel_tu_jian_group_show.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"
#include "game/menu/heroes/hero_level_up.h"
#include "game/menu/heroes/hero_preview.h"
#include "game/menu/heroes/panel_tu_jian_hero_show.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/units/common/common.h"
#include "game/units/view/pref_skill_tip.h"
#include "platform/number_text.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

constexpr float kSpeedShown = 100;

std::string cardIcon(std::string_view cardName)
{
    const auto card = GameMan::Instance().cardModel_dic.find(cardName);
    return card ? card->IconPath : std::string();
}

GameObject* objectOf(const Ref<Image>& image)
{
    return image.get() ? &image->object() : nullptr;
}

} // namespace

void Panel_TuJianGroupShow::Setup(std::shared_ptr<HeroModel> model, HeroData& record)
{
    if (!model)
        return;
    heroModel = std::move(model);
    hd = &record;
    setShown(panel_HeroInfo, true);
    setShown(panel_SkillInfo, false);
    showLevelList();
    const HeroPreviewStats stats = previewHero(*heroModel, hd->Lv).value_or(HeroPreviewStats{});
    setText(text_LvUpInfo, fmt::format("升级: 生命+{} 攻击+{}", stats.LvHpAdd, stats.LvDamageAdd));
    energyCost = heroLevelUpEnergy(hd->Lv);
    showSkills();
    for (const Ref<Image>* icon : {&image_heroIcon, &image_heroIcon2, &image_heroIcon3})
        setPicture(*icon, heroModel->IconPath);
    setText(text_消耗经验text, costLine(GameMan::Instance().record().energy, energyCost));
    setText(text_英雄昵称, heroModel->Nickname);
    setText(text_英雄Lv, std::to_string(hd->Lv));
    setText(text_生命, std::to_string(stats.HpMax));
    setText(text_攻击力, std::to_string(stats.damage));
    setText(text_攻击CD, plainText(stats.attackCD) + "s");
    setText(text_移动速度, plainText(stats.moveSpeed * kSpeedShown));
    setText(text_物理抗性, plainText(stats.srcPhyResist));
    setText(text_魔法抗性, plainText(stats.srcMagResist));
}

void Panel_TuJianGroupShow::showLevelList()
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

void Panel_TuJianGroupShow::showSkills()
{
    const HeroSkillNames names = heroSkillNames(heroModel->HeroName);
    loadHeroSkills(*heroModel, hd->Lv);
    const auto& cards = heroModel->HeroSkillList;
    setShown(objectOf(image_skill1), false);
    if (!names.skill1.empty()) {
        setShown(objectOf(image_skill1), true);
        setPicture(image_skill1, cardIcon(names.skill1));
    }
    setShown(objectOf(image_skill2), false);
    if (!names.skill2.empty()) {
        setShown(objectOf(image_skill2), true);
        setPicture(image_skill2, cardIcon(names.skill2));
    }
    // A squad's second card unlocks by its table, not by a fixed level as a hero's does.
    setShown(image_skill2_lock, cards.size() > 1 && cards[1] && cards[1]->CardLv == lockedSkillLevel);
    setShown(objectOf(image_skill3), false);
    if (!names.skill3.empty()) {
        setShown(objectOf(image_skill3), true);
        setPicture(image_skill3, cardIcon(names.skill3));
        setShown(image_skill3_lock, cards.size() > 2 && cards[2] && cards[2]->CardLv == lockedSkillLevel);
    }
}

void Panel_TuJianGroupShow::Btn_ClickLvUp()
{
    if (!hd || !heroModel)
        return;
    GameMan& game = GameMan::Instance();
    if (!buySquadLevel(game.record(), *hd))
        return;
    game.UpdatePlayer();
    Setup(heroModel, *hd);
    if (TuJianManage* collection = TuJianManage::instance())
        collection->ShowAllGroup();
}

void Panel_TuJianGroupShow::Btn_ShowSkillInfo(int skillIndex)
{
    if (!heroModel)
        return;
    const auto& cards = heroModel->HeroSkillList;
    if (skillIndex < 1 || skillIndex > static_cast<int>(cards.size()) || !cards[skillIndex - 1])
        return;
    setShown(panel_SkillInfo, true);
    if (Pref_SkillTip* tip = skillTip.get())
        tip->Setup(*cards[skillIndex - 1]);
}

void Panel_TuJianGroupShow::Btn_Close_PanelLvUp()
{
    setShown(panel_HeroInfo, true);
    setShown(panel_SkillInfo, false);
}

void Panel_TuJianGroupShow::Btn_ClickClose()
{
    object().setActive(false);
    showTabBar(true);
}

// The scene's level-info button is kept for its layout; the level list is always in view.
void Panel_TuJianGroupShow::Btn_ShowLvUpInfo() {}

} // namespace zorvak
