#pragma once

// The pools the campaign's pick phase draws from: the free skills the player has unlocked by cleared stages and hero
// levels, the super skills, and the relic upgrades; and the list of what each player level unlocks, which only
// informs the player. The pools are rebuilt at start-up, at the start of every run and after every level-up.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// The level of a hero in the player record, or nothing when the player has no record of it.
using HeroLevelLookup = std::function<std::optional<int>(std::string_view heroCode)>;

/// A skill the pick phase may offer; `lv` is the table's card level, which the offers do not read (free skills come at
/// level 1).
struct RogueSkill {
    std::string skillName;
    int lv = 1;
};

struct PickPools {
    /// Replaced by a new list at every rebuild, so a list that a caller holds stays as it was.
    std::shared_ptr<std::vector<RogueSkill>> rogueSkillList = std::make_shared<std::vector<RogueSkill>>();
    std::vector<RogueSkill> rogueSuperSkillList;
    std::vector<std::string> rogueItemList;
};

/// The process's pools.
PickPools& pickPools();

/// Rebuilds the free-skill and super-skill pools.
void initRogueSkill(int clearedNormalStages, const HeroLevelLookup& heroLevel);

/// Removes the first free skill of that name, if any.
void removeRogueSkill(std::string_view skillName);

/// Refills the relic pool. The campaign resets its own skill-up state beside it.
void initRogueItem(int playerLv, const HeroLevelLookup& heroLevel);

struct LVUnlockItem {
    std::string Name;
    std::string Type;
};

struct LVUPInfo {
    int lv = 0;
    std::vector<LVUnlockItem> items;
};

/// What each player level unlocks, in level order.
const std::vector<LVUPInfo>& levelUpUnlocks();

/// How an unlock is shown. An unlock that names no item shows its id as name, the bare frame and no info.
struct UnlockView {
    std::string name;
    std::string iconPath;
    std::string framePath;
    std::string info;
};

UnlockView unlockView(const LVUnlockItem& unlock);

} // namespace zorvak
