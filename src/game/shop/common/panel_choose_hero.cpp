/*
 * Fills the hero cards of the choice panel from a list of hero models. Setup can run again with a
 * new list, as it sets the visibility of every card afresh. Tag and stats come from a UnitPreview
 * of the hero; without one, the tag falls back to the model's career and the stats stay blank.
 */
#include "game/shop/common/panel_choose_hero.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"
#include "game/units/hero/unit_preview.h"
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
        // An empty skill name, or one without a model, is skipped, so a hero may show two names,
        // one or none.
        if (card.empty())
            continue;
        auto model = GameMan::Instance().GetValue_cardModel_dic(card);
        if (!model)
            continue;
        // The separator is added only once a name is there, so a skipped first skill leaves no
        // leading blanks.
        if (!names.empty())
            names += "  ";
        names += model->CardNickName;
    }
    return names.empty() ? "没有技能" : "技能: " + names;
}

/// The values that the hero's template gives its unit, before levels and bonuses. A hero that reuses another class
/// under its own name is found through its template as well.
std::string statsOf(const UnitPreview& unit)
{
    return fmt::format("生命 {}  护甲 {}\n攻击 {}  攻速 {}s", unit.HpMax, plainText(unit.srcPhyResist), unit.damage,
                       plainText(unit.attackCD));
}

std::string tagOf(const HeroModel& hero, const std::optional<UnitPreview>& unit)
{
    // An empty HeroTag counts as missing, so the career shows in that case too.
    return unit && !unit->HeroTag.empty() ? unit->HeroTag : hero.HeroCareer;
}

} // namespace

void PanelChooseHero::Setup(const std::vector<std::shared_ptr<const HeroModel>>& list, bool isShowRef)
{
    if (btn_ref)
        btn_ref->setActive(isShowRef);
    for (std::size_t i = 0; i < heroPanels.size(); ++i) {
        HeroCard& card = heroPanels[i];
        // With two heroes in the list, the third card is hidden; a null entry hides its card in
        // the same way.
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
        const std::optional<UnitPreview> unit = previewUnit(hero);
        setLabel(card.text_heroTag, tagOf(hero, unit));
        setLabel(card.text_stats, unit ? statsOf(*unit) : std::string());
        setLabel(card.text_skills, innateSkills(hero));
    }
}

} // namespace zorvak
