/*
 * Shows one skill card in detail. Name, icon and level texts come straight from the card model,
 * but the keywords are kept on the skill's prefab, so Setup creates the prefab for a moment, reads
 * them and destroys it. KeyWordAutoColor joins them into one rich text line.
 */
#include "game/menu/heroes/panel_tu_jian_skill_show.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widget_setters.h"
#include "game/core/catalogue/skill_card.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/units/skill/skill_base.h"

#include <array>

namespace zorvak {
namespace {

struct KeywordColour {
    std::string_view word;
    std::string_view colour;
};

constexpr std::array kKeywordColours{
    KeywordColour{.word = "持续", .colour = "#4A885E"}, KeywordColour{.word = "晕眩", .colour = "#958883"},
    KeywordColour{.word = "倍伤", .colour = "#84638A"}, KeywordColour{.word = "陷阱", .colour = "#84638A"},
    KeywordColour{.word = "冲撞", .colour = "#9A6350"}, KeywordColour{.word = "水系", .colour = "#628FAC"},
};

// The search goes on behind the inserted text, because that text contains the searched word again
// and would otherwise be replaced without end. An empty search word would never finish either.
void replaceAll(std::string& text, std::string_view from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string KeyWordAutoColor(const std::vector<std::string>& kwList)
{
    std::string line;
    for (const std::string& word : kwList)
        line += word + " ";
    // Words are matched anywhere in the line, so one inside a longer keyword is coloured too. The
    // list 水系, A becomes "<color=#628FAC>水系</color> A ". A new table word must not occur in the
    // tags themselves.
    for (const KeywordColour& entry : kKeywordColours)
        replaceAll(line, entry.word,
                   "<color=" + std::string(entry.colour) + ">" + std::string(entry.word) + "</color>");
    return line;
}

void Panel_TuJianSkillShow::onCreate()
{
    instance_ = this;
}

void Panel_TuJianSkillShow::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void Panel_TuJianSkillShow::Setup(const SkillCardModel& model)
{
    setText(text_Skill昵称, model.CardNickName);
    setPicture(img_skillIcon, model.IconPath);
    setText(text_lv1, "等级1  " + model.lv1Info);
    setText(text_lv2, "等级2  " + model.lv2Info);
    setText(text_lv3, "等级3  " + model.lv3Info);
    // Cleared first, so that a card without a prefab or keywords does not keep the words of the
    // card before.
    setText(text_KeyWord, "");
    if (model.PrefabPath.empty())
        return;
    Ref<GameObject> skill = world().instantiate(model.PrefabPath);
    if (!skill)
        return;
    skill->setActive(false);
    if (const SkillBase* base = skill->getInChildren<SkillBase>(true); base && !base->kwList.empty())
        setText(text_KeyWord, KeyWordAutoColor(base->kwList));
    // Destroyed only now, since base points into this object.
    skill->destroy();
}

void Panel_TuJianSkillShow::Btn_ClickClose()
{
    object().setActive(false);
    showTabBar(true);
}

} // namespace zorvak
