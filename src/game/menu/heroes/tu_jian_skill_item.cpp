/*
 * Fills a card row and passes its tap to the collection, which opens the skill detail.
 */
#include "game/menu/heroes/tu_jian_skill_item.h"

#include "engine/ui/widget_setters.h"
#include "game/core/catalogue/skill_card.h"
#include "game/menu/heroes/tu_jian_manage.h"

namespace zorvak {

void TuJianSkillItem::Setup(std::shared_ptr<const SkillCardModel> model)
{
    // A null model is stored too, which makes the row ignore taps.
    skillModel = std::move(model);
    if (!skillModel)
        return;
    setPicture(image_skillIcon, skillModel->IconPath);
    setText(text_SkillName, skillModel->CardNickName);
}

void TuJianSkillItem::Btn_ItemClick()
{
    if (TuJianManage* collection = TuJianManage::instance(); collection && skillModel)
        collection->Pub_SkillHero(*skillModel);
}

} // namespace zorvak
