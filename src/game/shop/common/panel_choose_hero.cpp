#include "game/shop/common/panel_choose_hero.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"
#include "game/units/roster/unit_roster.h"
#include "platform/number_text.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

void setLabel(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

/// The nicknames of the hero's innate cards, one a line.
std::string innateSkills(const HeroModel& hero)
{
    std::string names;
    const HeroSkillNames innate = heroSkillNames(hero.HeroName);
    for (const std::string& card : {innate.skill1, innate.skill2}) {
        if (card.empty())
            continue;
        auto model = GameMan::Instance().GetValue_cardModel_dic(card);
        if (!model)
            continue;
        if (!names.empty())
            names += "  ";
        names += model->CardNickName;
    }
    return names.empty() ? "没有技能" : "技能: " + names;
}

/// The class's own values, before levels and bonuses.
std::string statsOf(const HeroModel& hero)
{
    const RosterRow* row = findRosterRow(hero.HeroName);
    if (!row)
        return {};
    const UnitRecipe& unit = row->unit;
    return fmt::format("生命 {}  护甲 {}\n攻击 {}  攻速 {}s", unit.maxHp, plainText(unit.phyResist), unit.damage,
                       plainText(unit.attackCD));
}

std::string tagOf(const HeroModel& hero)
{
    const RosterRow* row = findRosterRow(hero.HeroName);
    return row && !row->unit.tag.empty() ? std::string(row->unit.tag) : hero.HeroCareer;
}

} // namespace

void PanelChooseHero::Setup(const std::vector<std::shared_ptr<const HeroModel>>& list, bool isShowRef)
{
    if (btn_ref)
        btn_ref->setActive(isShowRef);
    for (std::size_t i = 0; i < heroPanels.size(); ++i) {
        HeroCard& card = heroPanels[i];
        const bool offered = i < list.size() && list[i];
        if (card.root)
            card.root->setActive(offered);
        if (!offered)
            continue;
        const HeroModel& hero = *list[i];
        if (card.IconNew) {
            const TagManager* tags = TagManager::Instance();
            card.IconNew->setActive(tags && tags->IsShowTag(TagType::HeroNew, hero.HeroName));
        }
        if (card.portrait)
            card.portrait->picture = hero.IconPath;
        setLabel(card.text_HeroName, hero.Nickname.empty() ? hero.HeroName : hero.Nickname);
        setLabel(card.text_heroTag, tagOf(hero));
        setLabel(card.text_stats, statsOf(hero));
        setLabel(card.text_skills, innateSkills(hero));
    }
}

} // namespace zorvak
