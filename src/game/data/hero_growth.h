#pragma once

// How the player's heroes and squads grow: what a level-up costs (energy, upgrade scrolls, hero shards), which two
// skills a hero has and at which card level, and the list of level-up texts the collection shows. The texts only
// inform; the cards a hero really gets come from `loadHeroSkills`.

#include "game/core/catalogue/hero_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// The level of a hero's second skill card before it is unlocked: the campaign skips such cards, versus and the idle
/// battle attach them.
inline constexpr int lockedSkillLevel = -1;

struct HeroSkillNames {
    std::string skill1;
    std::string skill2;
    std::string skill3;
};

/// One row of a hero's level-up list: rich text with colour and link tags.
struct LevelDescription {
    int Level = 0;
    std::string Description;
};

/// Energy that raises a hero from `curLv`; saturates at the largest int rather than overflowing.
int heroLevelUpEnergy(int curLv);

/// Upgrade scrolls that raise a hero from `curLv`.
int heroLevelUpScrolls(int curLv);

/// Hero shards the step from `curLv` needs; 0 when none.
int heroLevelUpShards(int curLv);

/// The skill names of a hero or squad; empty texts where it has none.
HeroSkillNames heroSkillNames(std::string_view heroName);

/// The card levels of a hero's two skills at a hero level (squads: skill 1 at level 0).
std::pair<int, int> heroSkillLevels(std::string_view heroName, int heroLv);

/// Gives a hero new cards of its skills at the levels of its hero level; a hero without a record counts as level 1.
/// The catalogue's templates are not touched.
void loadHeroSkills(HeroModel& hero, std::optional<int> heroLv);

/// The level-up list of a hero, in ascending level order; empty for heroes without one.
std::vector<LevelDescription> levelDescriptions(std::string_view heroName);

} // namespace zorvak
