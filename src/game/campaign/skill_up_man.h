#pragma once

// The relics of a campaign run ("遗物"): items that upgrade one skill of the player's side, or the whole side, for
// the rest of the run. It keeps which upgrades belong to which skill, the pool the pick phase may offer (it grows
// with every hero and free skill picked, and a new run empties it), and the ids taken in this run, which the
// player's skills test when they are set up.

#include "game/data/item.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

struct RewardItem;

class SkillUpMan {
public:
    /// The side-wide opening shield, offered from this player level on.
    static constexpr int kOpeningShieldLevel = 8;
    static constexpr std::string_view kOpeningShield = "开场全体盾";

    static inline std::vector<Item> rogueSkillUpItems;
    static inline std::vector<std::string> chooseItem;

    /// The upgrades of a skill, in order; empty for a skill without any.
    static const std::vector<std::string_view>& upgradesOf(std::string_view skillName);

    /// Empties the pool.
    static void Init();
    /// A new run: nothing taken, a pool of only the opening shield from player level 8 on.
    static void InitNewFight(int playerLv);
    /// Adds the unlocked upgrades of the skill to the pool; a second hero with the skill adds them again.
    static void AddHasItem(std::string_view skillName);
    /// Up to `count` pool entries in random order.
    static std::vector<Item> RandomItems(int count);
    /// Takes a skill-up: every pool entry of it leaves the pool, its id joins the taken ones.
    static void ChooseItem(const RewardItem& rewardItem);
    static bool has(std::string_view id);
};

} // namespace zorvak
