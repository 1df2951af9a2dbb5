/*
 * Adds a squad's own parts to the shared sheet: the energy price, two more icons and the second
 * skill's lock. A purchase updates the player, fills the sheet again and then has the collection,
 * if there is one, show its squads anew.
 */
#include "game/menu/heroes/panel_tu_jian_group_show.h"

#include "engine/ui/widget_setters.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"
#include "game/menu/heroes/hero_level_up.h"
#include "game/menu/heroes/hero_preview.h"
#include "game/menu/heroes/tu_jian_manage.h"

namespace zorvak {

void Panel_TuJianGroupShow::Setup(std::shared_ptr<HeroModel> model, HeroData& record)
{
    if (!model)
        return;
    energyCost = heroLevelUpEnergy(record.Lv);
    // The model is moved away here, so the lines below read the heroModel member instead.
    showSheet(std::move(model), record);
    // showSheet has already set image_heroIcon; these two repeat the same picture.
    for (const Ref<Image>* icon : {&image_heroIcon2, &image_heroIcon3})
        setPicture(*icon, heroModel->IconPath);
    setText(text_消耗经验text, costLine(GameMan::Instance().record().energy, energyCost));
}

bool Panel_TuJianGroupShow::secondSkillLocked() const
{
    // A squad's second card unlocks by its table, not by a fixed level as a hero's does.
    const auto& cards = heroModel->HeroSkillList;
    // A squad with fewer than two cards, or a null second one, counts as unlocked.
    return cards.size() > 1 && cards[1] && cards[1]->CardLv == lockedSkillLevel;
}

void Panel_TuJianGroupShow::Btn_ClickLvUp()
{
    if (!hd || !heroModel)
        return;
    GameMan& game = GameMan::Instance();
    if (!buySquadLevel(game.record(), *hd))
        return;
    game.UpdatePlayer();
    Setup(heroModel, *hd);
    if (TuJianManage* collection = TuJianManage::instance())
        collection->ShowAllGroup();
}

} // namespace zorvak
