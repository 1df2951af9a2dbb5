#pragma once

// The fusion recipes: which level-2 cards a hero must hold together to fuse them into a stronger product card. The
// recipe table (`RongHeRecMan`) is what the shops and the recipe panel show, in its own order; the fusion itself
// (`RongHeComm`) tries the recipes in a fixed priority order and takes the first one the cards can make.

#include "game/core/catalogue/skill_card.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

/// One card of a recipe: its name and level.
struct RongHeRecItem {
    std::string skillName;
    int skillLV = 0;
};

struct RongHeRec {
    std::vector<RongHeRecItem> recipeItems;
    RongHeRecItem yieldItem;

    /// One of the ingredients has the card's name and level.
    bool isInMyRes(const SkillCard& skillCard) const;
};

/// The recipe table, built on first use and never changed.
class RongHeRecMan {
public:
    /// Builds the table if it is not built yet; readers call it for themselves, so calling it is never needed.
    static void Init();
    /// The 19 recipes in table order.
    static const std::vector<RongHeRec>& rongHeRecs();
    /// Whether a skill of this name is an ingredient of any recipe, at any level.
    static bool CheckSkill(std::string_view skillName, int lv);
};

/// Fusion over the cards of one hero.
class RongHeComm {
public:
    /// The ingredients of the first recipe, by priority, that the cards can make: new cards holding only a name and
    /// level 2; empty when none can be made.
    static std::vector<SkillCard> CheckRongHe(const std::vector<SkillCard>& cardList);
    /// The product of that recipe as a new card with a new id, or nullptr.
    static std::shared_ptr<SkillCard> CreateRongHe(const std::vector<SkillCard>& cardList);
};

} // namespace zorvak
