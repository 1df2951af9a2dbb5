/*
 * Shows a hero's growth at its present level and sells the next level for energy through
 * buySquadLevel. After a purchase the player is updated and Setup runs again on the same model and
 * record, so the level, the stats and the next price move on together.
 */
#include "game/menu/heroes/panel_hero_lv_up.h"

#include "engine/ui/widget_setters.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"
#include "game/menu/heroes/hero_level_up.h"
#include "game/menu/heroes/hero_preview.h"

#include <fmt/format.h>

namespace zorvak {

std::string heroGrowthLines(int hp, int hpPerLevel, int attack, int attackPerLevel)
{
    return fmt::format("生命: {} (+{})\n攻击: {} (+{})", hp, hpPerLevel, attack, attackPerLevel);
}

void Panel_HeroLvUp::Setup(std::shared_ptr<HeroModel> model, HeroData& record)
{
    if (!model)
        return;
    heroModel = std::move(model);
    hd = &record;
    const HeroPreviewStats stats = previewHero(*heroModel, hd->Lv).value_or(HeroPreviewStats{});
    setPicture(image_heroIcon, heroModel->IconPath);
    setText(text_heroName, heroModel->Nickname);
    setText(text_Lv, fmt::format("Lv{}", hd->Lv));
    setText(text_UpInfo, heroGrowthLines(stats.HpMax, stats.LvHpAdd, stats.damage, stats.LvDamageAdd));
    // Kept for display; the purchase works the price out again from the level.
    curUpExp = heroLevelUpEnergy(hd->Lv);
    setText(text_energyInfo, fmt::format("能量:  {} - {}", GameMan::Instance().record().energy, curUpExp));
}

void Panel_HeroLvUp::Btn_ClickLvUp()
{
    if (!hd || !heroModel)
        return;
    GameMan& game = GameMan::Instance();
    if (!buySquadLevel(game.record(), *hd))
        return;
    game.UpdatePlayer();
    // Setup takes the shared_ptr by value, so the member can be passed in and then assigned from
    // that copy.
    Setup(heroModel, *hd);
}

} // namespace zorvak
