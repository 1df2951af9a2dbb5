#pragma once

// The progress record of each hero in the player record, found or made on first lookup, and the hero level curve:
// the step from level L needs 100 × 2^(L − 1) experience. Also the views of food stacks.

#include "game/core/catalogue/hero_model.h"
#include "game/core/progress/player_item_info.h"
#include "game/core/records/player_data.h"

#include <string_view>

namespace zorvak {

class HeroDataManage {
public:
    static constexpr std::string_view kFoodType = "食物";

    /// The hero's record, made at level 1 (and the record saved) when there is none. Needs a loaded record.
    static HeroData& FindHeroData(std::string_view heroName);
    /// The same for a model, but a record is made only for a hero the player owns; null otherwise.
    static HeroData* FindHeroData(const HeroModel& heroModel);
    /// Adds experience and levels up as often as it reaches; does not save.
    static HeroData& AddExp(HeroData& heroData, int exp);
    /// Experience that leaving level `lv` needs; the largest int once it would not fit.
    static int experienceToLeave(int lv);

    /// A stack of one food of that name.
    static PlayerItemInfo GetPlayerItemInfo(std::string_view itemName);
    static PlayerItemInfo GetPlayerItemInfo(const PlayerItem& item);
};

} // namespace zorvak
