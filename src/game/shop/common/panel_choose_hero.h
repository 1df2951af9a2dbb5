#pragma once

// The choice of one hero out of three at the start of a shop round: each card shows the hero's portrait, name, career
// and innate skills, with a "new" mark for a hero the player has not met yet. The pick buttons belong to the shop.

#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/log/mono_base.h"

#include <array>
#include <memory>
#include <vector>

namespace zorvak {

class GameObject;
class Image;
class Label;

class PanelChooseHero final : public MonoBase {
public:
    static constexpr int kCards = 3;

    struct HeroCard {
        Ref<GameObject> root;
        Ref<Image> portrait;
        Ref<Label> text_HeroName;
        Ref<Label> text_heroTag;
        Ref<Label> text_skills;
        /// Hit points, physical resistance, damage and attack interval of the hero's class.
        Ref<Label> text_stats;
        Ref<GameObject> IconNew;
    };

    std::array<HeroCard, kCards> heroPanels;
    /// The re-roll button; the shops have no re-roll, so their scenes leave it out.
    Ref<GameObject> btn_ref;

    void Setup(const std::vector<std::shared_ptr<const HeroModel>>& list, bool isShowRef);

    std::string_view typeName() const override { return "PanelChooseHero"; }
};

} // namespace zorvak
