#include "game/shop/common/panel_choose_hero.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"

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
            names += "\n";
        names += model->CardNickName;
    }
    return names.empty() ? "没有技能" : names;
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
        setLabel(card.text_heroTag, hero.HeroCareer);
        setLabel(card.text_skills, innateSkills(hero));
    }
}

} // namespace zorvak
