/*
 * Fills the labels and icon of a skill-detail panel from a card model and hides the panel again on
 * closing.
 */
#include "game/shop/common/panel_tujian_skill_show.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shop/common/keyword_colours.h"
#include "game/units/skill/skill_base.h"

namespace zorvak {
namespace {

void setLabel(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

/// The coloured keyword line of a card's skill, read from a copy of the skill's template that goes at once.
std::string keywordLine(const SkillCardModel& model)
{
    if (model.PrefabPath.empty())
        return {};
    Ref<GameObject> copy = world().instantiate(model.PrefabPath);
    if (!copy)
        return {};
    const SkillBase* skill = copy->get<SkillBase>();
    // The line is built before destroy, since the keywords belong to the temporary object; a
    // missing skill or an empty list gives blank text.
    std::string line = skill && !skill->kwList.empty() ? KeyWordAutoColor(skill->kwList) : std::string();
    copy->destroy();
    return line;
}

} // namespace

void Panel_TuJianSkillShow::Setup(const SkillCardModel& model)
{
    setLabel(text_name, model.CardNickName);
    if (image_icon)
        image_icon->picture = model.IconPath;
    setLabel(text_lv1, "等级1  " + model.lv1Info);
    setLabel(text_lv2, "等级2  " + model.lv2Info);
    setLabel(text_lv3, "等级3  " + model.lv3Info);
    // Checked here rather than in setLabel, so that without the label no template copy is made.
    if (text_keyword)
        text_keyword->text = keywordLine(model);
}

void Panel_TuJianSkillShow::Btn_ClickClose()
{
    object().setActive(false);
    if (onClosed)
        onClosed();
}

} // namespace zorvak
