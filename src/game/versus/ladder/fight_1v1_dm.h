#pragma once

// A holder of a tournament-like state beside the two-map ladder fight: a field of players, the player's own record,
// the round, the player's side, the origins of four maps and remembered hero positions. Nothing in the game reads
// or writes it; it is kept for the older scenes' sake and made, with its kept object, on first use.

#include "game/core/log/mono_base.h"
#include "game/core/state/ordered_map.h"
#include "game/versus/tournament/jbs_manager.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

class Fight1v1DM final : public MonoBase, public TournamentField {
public:
    static Fight1v1DM& Instance();

    /// Round 0 and the four map origins, 80 apart.
    void Init();

    std::string_view typeName() const override { return "Fight1v1DM"; }

protected:
    void onDestroy() override;

private:
    static inline Ref<Fight1v1DM> instance_;
};

} // namespace zorvak
