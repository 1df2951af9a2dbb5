#pragma once

// A hero info cell of the campaign fight: a unit's picture and up to three of its cards, each icon on the frame of
// its card level. Cells stand for both sides, the player's from the run and the enemy's from a stored line-up; a cell
// slot without a card stays hidden. The fight scene places none of them today, so they are filled only where a scene
// binds them.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/records/lineup.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class Image;

class HeroInfoCell : public Behaviour {
public:
    static constexpr int kCards = 3;

    std::string_view typeName() const override { return "HeroInfoCell"; }

    Ref<Image> image_heroIcon;
    /// Slot i holds a frame and, inside it, a card icon.
    std::array<Ref<Image>, kCards> image_cardBG;
    std::array<Ref<Image>, kCards> image_cardIcon;

    /// The frame of a card level, 1 to 3; empty for any other level.
    static std::string cardFramePath(int level);

    /// A hero of the run: its picture and its first three cards.
    void ShowHero(const HeroModel& hero);
    /// A unit of an enemy line-up: its catalogue picture and its stored cards' catalogue icons.
    void ShowEnemy(const StageHero& unit);
    void Hide();

private:
    struct ShownCard {
        int level = 1;
        std::string icon;
    };
    void fill(const std::string& unitIcon, const std::vector<ShownCard>& cards);
};

} // namespace zorvak
