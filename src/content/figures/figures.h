#pragma once

#include "content/figures/figure_table.h"
#include "engine/base/color.h"
#include "engine/skeleton/skeleton_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The unit figures: every hero, monster, squad soldier, giant, castle and summon is a set of pieces on one of the
// shared rigs, and the same figure is its portrait in the menus. Each figure is built once, on first use, and shared
// by every unit that shows it.
namespace zorvak::content::figures {

/// Where a figure's pictures live under assets/pictures/.
inline constexpr std::string_view kPictureFolder = "figures";

/// The skins that ring a figure's shadow in the colour of its side. A unit wears one together with its look
/// (`SkeletonPlayer::setCombinedSkin`), so that two sides fielding the same hero stay apart.
inline constexpr std::string_view kPlayerSideSkin = "side_blue";
inline constexpr std::string_view kEnemySideSkin = "side_red";

/// What a game name shows: a figure and the skin it wears (empty for the default look).
struct FigureLook {
    std::string_view figure;
    std::string_view skin;
};

/// The rig of the figure `key`, with its default skin, its colour skins and the two side skins, wearing the shared
/// motions of its body plan. An unknown key is a mistake in the caller and throws `std::out_of_range`.
const skeleton::SharedSkeletonData& figure(std::string_view key);

/// Every figure key, in table order.
std::vector<std::string_view> figureKeys();

const FigureRow* findFigureRow(std::string_view key);

/// The look of a game name: "Hero_001", "Mons_003", "FM骷髅", "skelUI_007", "Hero_P2Tower", "骷髅王" ...; a menu
/// path such as "0UI/Skel/UI/skelUI_007" is read by its last part. Nothing for a name that has no figure.
std::optional<FigureLook> lookFor(std::string_view gameName);

/// The resource path of one piece: "figures/<key>/<slot>", or "figures/<key>/<skin>/<slot>" for a colour skin.
std::string piecePath(std::string_view key, std::string_view skin, std::string_view slot);

/// The box of a slot on a body plan; nothing for a slot that the plan's figures never fill.
const PieceBox* findPieceBox(skeleton::RigKind rig, std::string_view slot);

/// Splits one of the rows' space separated lists.
std::vector<std::string_view> listItems(std::string_view list);

Color baseColour(const FigureRow& row);
Color trimColour(const FigureRow& row);

} // namespace zorvak::content::figures
