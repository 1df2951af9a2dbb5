// The info rows of the versus fight: a hero's picture and its first three cards, each in its level frame. A card slot
// without a card stays hidden, and a row with fewer children than cards shows what it has room for.

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/state/game_man.h"
#include "game/versus/fight/versus_fight_scene.h"

#include <algorithm>

namespace zorvak {
namespace {

struct ShownCard {
    int level = 1;
    std::string icon;
};

void showPicture(GameObject& holder, const std::string& picture)
{
    if (auto* image = holder.get<Image>(); image && !picture.empty())
        image->picture = picture;
}

void fillRow(GameObject& panel, const std::string& heroIcon, const std::vector<ShownCard>& cards)
{
    panel.setActive(true);
    if (panel.childCount() > 0)
        showPicture(panel.child(0), heroIcon);
    for (int slot = 1; slot <= VersusFightScene::kInfoRowCards && slot < panel.childCount(); ++slot) {
        GameObject& holder = panel.child(slot);
        const auto index = static_cast<std::size_t>(slot - 1);
        if (index >= cards.size()) {
            holder.setActive(false);
            continue;
        }
        holder.setActive(true);
        showPicture(holder, VersusFightScene::getCardLVBGPath(cards[index].level));
        if (holder.childCount() > 0)
            showPicture(holder.child(0), cards[index].icon);
    }
}

} // namespace

void VersusFightScene::UpdateHeroInfoPanel(GameObject& panel, const HeroModel& hero)
{
    std::vector<ShownCard> cards;
    for (const auto& card : hero.HeroSkillList)
        if (card)
            cards.push_back({card->CardLv, card->IconPath});
    fillRow(panel, hero.IconPath, cards);
}

void VersusFightScene::UpdateP2HeroInfoPanel(GameObject& panel, const HeroModel& hero,
                                             const std::vector<stageHeroSkill>& skillList)
{
    std::vector<ShownCard> cards;
    for (const stageHeroSkill& stored : skillList) {
        const auto model = GameMan::Instance().GetValue_cardModel_dic(std::string_view(stored.CardName));
        cards.push_back({stored.CardLv, model ? model->IconPath : std::string()});
    }
    fillRow(panel, hero.IconPath, cards);
}

} // namespace zorvak
