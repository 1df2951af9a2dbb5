#pragma once

// The rules of the hero collection, apart from its widgets: which row a hero or squad gets (owned first, in
// catalogue order), what its shard bar shows, the career icons, and the global bonus that owned heroes' levels give
// every unit of the player's side.

#include "game/core/catalogue/hero_model.h"
#include "game/core/records/player_data.h"
#include "game/units/common/fight_context.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameMan;

inline constexpr float kShardBarWidth = 92;

/// One row of the collection.
struct CollectionEntry {
    std::shared_ptr<HeroModel> model;
    /// The hero's record; null when it has none.
    HeroData* hd = nullptr;
    bool isHave = false;
};

/// The shard bar of a row: "have/need", the fill's width and whether it is full (and green).
struct ShardBar {
    std::string text;
    float width = 0;
    bool full = false;
};

/// The career's icon, for a row or (large) for the detail; nothing for a career the table lacks.
std::optional<std::string> careerIcon(std::string_view career, bool large);

ShardBar shardBar(const HeroData* hd);

/// Adds what one owned hero gives: 战士 physical and 法师 magic resistance 0.1 a level, 刺客 and 射手 a point of attack
/// a level, 辅助 ten hit points a level.
void addCollectionBonus(HeroGloAdd& bonus, std::string_view career, int level);

/// "全局生命+… 攻击+… 物抗+…% 魔抗+…%".
std::string collectionBonusLine(const HeroGloAdd& bonus);

/// The hero rows, owned first (as the game state lists the owned heroes), and the bonus of the owned ones.
struct HeroCollection {
    std::vector<CollectionEntry> rows;
    int ownedCount = 0;
    HeroGloAdd bonus;
};
HeroCollection collectHeroes(GameMan& game);

/// The squad rows, owned first.
struct SquadCollection {
    std::vector<CollectionEntry> rows;
    int ownedCount = 0;
};
SquadCollection collectSquads(GameMan& game);

/// "total/owned", as the count line has always shown it.
std::string collectionCountLine(std::size_t total, int owned);

} // namespace zorvak
