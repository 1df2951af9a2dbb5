#pragma once

// The base of the game state objects (the game's own and the tournament's): the card, hero and squad catalogues by
// name, the two collections, and the run's shop coins. Catalogue entries are shared; a caller that changes one works
// on a clone.

#include "game/core/catalogue/hero_model.h"
#include "game/core/catalogue/keyed_table.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/log/mono_base.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvak {

class GameManagerBase : public MonoBase {
public:
    using CardModel = std::shared_ptr<const SkillCardModel>;
    using HeroModels = std::vector<std::shared_ptr<HeroModel>>;

    static constexpr float kShopCoinAtCreation = 0.03f;

    KeyedTable<SkillCardModel> cardModel_dic;
    KeyedTable<SkillCardModel> normalcardModel_dic;
    KeyedTable<HeroModel> heroModel_dic;
    KeyedTable<HeroModel> footmanModel_dic;
    HeroModels list_英雄图鉴heroModel;
    HeroModels list_怪物图鉴heroModel;
    HeroModels list_MyheroModel;

    float shopCoin() const { return shopCoin_; }
    void setShopCoin(float coins) { shopCoin_ = coins; }

    const KeyedTable<SkillCardModel>& GetCardModel_dic() const { return cardModel_dic; }
    const KeyedTable<SkillCardModel>& GetNormalCardModel_dic() const { return normalcardModel_dic; }

    /// The template of a stored card name, older display names mapped to their fusion cards first. A name the
    /// catalogue lacks gives 火焰冲击 after a log line; only no name at all gives none.
    CardModel GetValue_cardModel_dic(std::optional<std::string_view> name) const;
    /// The plain lookup, with the same fallback and no mapping.
    CardModel GetValue_CardModel_dic(std::string_view name) const;

    std::string_view typeName() const override { return "GameManagerBase"; }

private:
    float shopCoin_ = kShopCoinAtCreation;
};

} // namespace zorvak
