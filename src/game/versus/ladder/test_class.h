#pragma once

// The developer's bare matchmaking: where a scene holds it, it finds an opponent near the player's score without any
// widgets, sometimes sends the match to the giants' ruins, puts the player opposite the side the opponent's last round
// actually stands on, and opens the first shop round. No scene of the game holds it, and it sends no event log.

#include "engine/routine/routine.h"
#include "game/core/log/mono_base.h"
#include "game/core/records/lineup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class TestClass final : public MonoBase {
public:
    static constexpr std::string_view kShopScene = "3Shop";
    static constexpr std::string_view kRuinsMap = "战场-巨神遗迹";
    static constexpr int kRuinsChance = 33;
    static constexpr float kStartSeconds = 5;

    StagePlayerData stagePlayerData;
    bool isFindOpponent = false;

    /// The side the opponent's tenth round stands on: "右" when its first hero is right of the middle, else "左";
    /// nothing when there is no tenth round with a hero.
    static std::optional<std::string> storedSide(const std::vector<SamllStagePlayerData>& rounds);

    std::string_view typeName() const override { return "TestClass"; }

protected:
    void onCreate() override;

private:
    Routine search();
};

} // namespace zorvak
