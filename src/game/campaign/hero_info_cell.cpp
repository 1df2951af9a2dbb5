/*
 * ShowHero and ShowEnemy both reduce a unit to a picture path and a list of card levels and icons,
 * which fill puts into the slots. A hero carries its cards' icons itself, while a stored enemy has
 * names that are looked up in the catalogues. Unbound pictures are skipped.
 */
#include "game/campaign/hero_info_cell.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/state/game_man.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

void showPicture(const Ref<Image>& image, const std::string& picture)
{
    if (image)
        image->picture = picture;
}

void showSlot(const Ref<Image>& frame, bool shown)
{
    if (frame)
        frame->object().setActive(shown);
}

} // namespace

std::string HeroInfoCell::cardFramePath(int level)
{
    if (level < 1 || level > kCards)
        return {};
    return fmt::format("UI/shop/itemBG_{}", level);
}

void HeroInfoCell::ShowHero(const HeroModel& hero)
{
    std::vector<ShownCard> cards;
    // Null cards are left out and later ones move up: card, null, card fills slots 0 and 1.
    for (const auto& card : hero.HeroSkillList)
        if (card)
            cards.push_back({card->CardLv, card->IconPath});
    fill(hero.IconPath, cards);
}

void HeroInfoCell::ShowEnemy(const StageHero& unit)
{
    const GameMan& game = GameMan::Instance();
    std::vector<ShownCard> cards;
    for (const stageHeroSkill& stored : unit.skillList) {
        const auto model = game.cardModel_dic.find(stored.CardName);
        // A card unknown to the catalogue keeps its slot and level frame, with an empty icon path.
        cards.push_back({stored.CardLv, model ? model->IconPath : std::string()});
    }
    auto model = game.heroModel_dic.find(unit.heroName);
    if (!model)
        model = game.footmanModel_dic.find(unit.heroName);
    fill(model ? model->IconPath : std::string(), cards);
}

void HeroInfoCell::Hide()
{
    object().setActive(false);
}

void HeroInfoCell::fill(const std::string& unitIcon, const std::vector<ShownCard>& cards)
{
    object().setActive(true);
    showPicture(image_heroIcon, unitIcon);
    // Walking the slots rather than the cards drops a fourth card and hides slots left from a
    // longer list.
    for (std::size_t slot = 0; slot < image_cardBG.size(); ++slot) {
        const bool shown = slot < cards.size();
        showSlot(image_cardBG[slot], shown);
        if (!shown)
            continue;
        showPicture(image_cardBG[slot], cardFramePath(cards[slot].level));
        showPicture(image_cardIcon[slot], cards[slot].icon);
    }
}

} // namespace zorvak
