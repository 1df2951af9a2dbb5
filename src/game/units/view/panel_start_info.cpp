/*
 * Builds the line-up preview: the panel clears its list, sets the name and the empty note, then
 * makes a row per stored hero and hands the hero to it. The row looks up the hero and its cards by
 * name in the catalogues, since the line-up holds names and levels but the pictures come from
 * there.
 */
#include "game/units/view/panel_start_info.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/catalogue/card_catalogue.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/core/records/lineup.h"
#include "game/units/common/common.h"
#include "platform/log.h"

namespace zorvak {
namespace {

constexpr int kHighestLevel = 3;

void show(const Ref<GameObject>& object, bool shown)
{
    if (GameObject* found = object.get())
        found->setActive(shown);
}

/// An image without a picture would show as a plain white square: it is hidden instead.
void setPicture(const Ref<Image>& image, std::string picture)
{
    Image* shown = image.get();
    if (!shown)
        return;
    // The picture is tested before it is moved from; after the move its content could no longer be
    // relied on.
    shown->object().setActive(!picture.empty());
    shown->picture = std::move(picture);
}

} // namespace

std::string skillLevelFrame(int level, bool isSuper)
{
    // Level 2 with a super card gives "UI/fight/skill_bg_lv2S". Levels 0 and 4 give an empty path,
    // which setPicture turns into a hidden frame.
    if (level < 1 || level > kHighestLevel)
        return {};
    return "UI/fight/skill_bg_lv" + std::to_string(level) + (isSuper ? "S" : "");
}

void Pref_Item_StartInfo::Setup(const StageHero& stageHero)
{
    const auto model = heroModels().find(stageHero.heroName);
    if (!model)
        logWarning("line-up hero {} is not in the catalogue: its row shows no icon", stageHero.heroName);
    setPicture(icon_hero, model ? model->IconPath : std::string());
    show(icon英雄天赋, stageHero.HasE1);
    // All card icons are hidden first, so slots beyond the hero's last card show no icon.
    for (std::size_t slot = 0; slot < kShownCards; ++slot) {
        if (Image* icon = icon_skill[slot].get())
            icon->object().setActive(false);
    }
    // Keeps both the card list and the slot arrays in range: five cards fill slots 0 to 2, a
    // single card fills slot 0.
    const std::size_t cards = std::min(stageHero.skillList.size(), kShownCards);
    for (std::size_t slot = 0; slot < cards; ++slot) {
        const stageHeroSkill& card = stageHero.skillList[slot];
        const auto cardModel = findCardModel(card.CardName);
        if (Image* icon = icon_skill[slot].get()) {
            icon->object().setActive(true);
            icon->picture = cardModel ? cardModel->IconPath : std::string();
        }
        setPicture(icon_skill_lv[slot], skillLevelFrame(card.CardLv, card.isSuper));
        show(icon_skill_super[slot], card.isSuper);
    }
}

void Panel_StartInfo::Setup(const std::vector<StageHero>& heroBaseList, std::string_view playerName)
{
    GameObject* rows = itemList.get();
    if (rows)
        Common::DeleteAllChildren(*rows);
    if (Label* name = text_playerName.get())
        name->text = std::string(playerName);
    if (GameObject* note = emptyNote.get())
        note->setActive(heroBaseList.empty());
    // The name and the note are already set here, so a panel without a list still shows them.
    if (!rows)
        return;
    for (const StageHero& hero : heroBaseList) {
        Ref<GameObject> row = world().instantiate(pref_item, rows);
        if (!row)
            return;
        if (auto* item = row->get<Pref_Item_StartInfo>())
            item->Setup(hero);
    }
}

} // namespace zorvak
