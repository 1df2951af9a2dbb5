#pragma once

#include "engine/skeleton/shared_rigs.h"

#include <glm/vec2.hpp>

#include <span>
#include <string_view>

// The rows that every unit figure of the game is built from: where each slot's picture sits on its bone, which
// pieces each figure has, and which figure each of the game's unit names shows. The rows are written by the figure
// generator together with the pictures, so the two always agree.
namespace zorvak::content::figures {

/// The box a piece is drawn in, for every figure of one body plan: its centre's offset from the slot's bone and its
/// size, in rig units (y up).
struct PieceBox {
    skeleton::RigKind rig;
    std::string_view slot;
    glm::vec2 offset;
    glm::vec2 size;
};

/// One figure: its key (also its picture folder under "figures/"), its body plan, the slots it fills (space
/// separated), its base and trim colours ("#RRGGBB", for name plates and portrait frames) and its colour skins (space
/// separated; each is a sub-folder of the figure's pictures holding all its pieces again).
struct FigureRow {
    std::string_view key;
    skeleton::RigKind rig;
    std::string_view slots;
    std::string_view base;
    std::string_view trim;
    std::string_view skins;
};

/// A name under which the game asks for a figure: a catalogue hero, monster or squad, a unit template, a menu
/// portrait, an older hero or a summon. `skin` is empty for the figure's default look.
struct GameName {
    std::string_view name;
    std::string_view figure;
    std::string_view skin;
};

std::span<const PieceBox> pieceBoxes();
std::span<const FigureRow> figureRows();
std::span<const GameName> gameNames();

} // namespace zorvak::content::figures
