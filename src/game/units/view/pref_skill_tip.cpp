/*
 * Copies a card's icon, name and level description into the tip's widgets, skipping widgets that
 * are not set; the settings dialog merely hides its object.
 */
#include "game/units/view/pref_skill_tip.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/catalogue/skill_card.h"
#include "platform/log.h"

namespace zorvak {
namespace {

/// The description of a level, or nullptr for a level that has none.
const std::string* descriptionOf(const SkillCard& card)
{
    // The pointer refers into the card itself, so it is valid only as long as the card; Setup uses
    // it at once.
    switch (card.CardLv) {
    case -1:
    case 1:
        return &card.lv1Info;
    case 0:
        return &card.lv0Info;
    case 2:
        return &card.lv2Info;
    case 3:
        return &card.lv3Info;
    default:
        return nullptr;
    }
}

} // namespace

void Pref_SkillTip::Setup(const SkillCard& model)
{
    logInfo("技能Tip {} - LV {}", model.CardName, model.CardLv);
    if (Image* icon = skill_icon.get())
        icon->picture = model.IconPath;
    if (Label* name = Text_skilName.get())
        name->text = model.CardNickName;
    const std::string* description = descriptionOf(model);
    // With no description the old text stays, while icon and name have already changed.
    if (Label* info = Text_skilInfo.get(); info && description)
        info->text = *description;
}

void Panel_FightSetting::Btn_Ok()
{
    object().setActive(false);
}

} // namespace zorvak
