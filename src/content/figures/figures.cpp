/*
 * Turns the figure tables into shared skeletons and answers lookups by key, game name or slot. The
 * first call of figure() builds the skeletons of all rows into one registry, which later calls
 * only read. A game name goes through lookFor() to a figure key and a skin, which figure() and
 * piecePath() work with. The lookups hand out views and pointers into the table rows and copy
 * nothing.
 */
#include "content/figures/figures.h"

#include "engine/skeleton/rig_builder.h"
#include "engine/skeleton/rig_motions.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace zorvak::content::figures {
namespace {

using Registry = std::map<std::string, skeleton::SharedSkeletonData, std::less<>>;

struct SideRow {
    std::string_view skin;
    std::string_view colour;
};

// The colour is the ending of the ring's picture name: kPlayerSideSkin on a TwoLegs rig shows
// "figures/ground/TwoLegs_blue".
constexpr SideRow kSides[] = {{kPlayerSideSkin, "blue"}, {kEnemySideSkin, "red"}};

struct RigName {
    skeleton::RigKind rig;
    std::string_view name;
};

// As the figure generator names the ground rings: "figures/ground/<rig>_<colour>".
constexpr RigName kRigNames[] = {
    {skeleton::RigKind::TwoLegs, "TwoLegs"},   {skeleton::RigKind::FourLegs, "FourLegs"},
    {skeleton::RigKind::Flyer, "Flyer"},       {skeleton::RigKind::Crawler, "Crawler"},
    {skeleton::RigKind::Building, "Building"},
};

constexpr std::string_view kShadowSlot = "shadow";

std::string_view rigName(skeleton::RigKind rig)
{
    // Counts on a row in kRigNames for the kind, so a new RigKind needs one there.
    return std::ranges::find(kRigNames, rig, &RigName::rig)->name;
}

// Counts on a shadow box for the row's body plan. The rings go into skins of their own, so one
// skeleton serves both sides.
void addSideRings(skeleton::RigBuilder& rig, const FigureRow& row)
{
    const PieceBox* box = findPieceBox(row.rig, kShadowSlot);
    for (const SideRow& side : kSides) {
        const std::string picture = fmt::format("{}/ground/{}_{}", kPictureFolder, rigName(row.rig), side.colour);
        rig.attachment(side.skin, kShadowSlot, kShadowSlot,
                       {.picture = picture, .offset = box->offset, .size = box->size});
    }
}

// Fills one skin with a piece for each slot of the row; an empty `skin` stands for the default
// look. The box depends on rig and slot alone, so a colour skin changes the picture but not its
// place or size.
void addPieces(skeleton::RigBuilder& rig, const FigureRow& row, std::string_view skin)
{
    for (std::string_view slot : listItems(row.slots)) {
        const PieceBox* box = findPieceBox(row.rig, slot);
        // All rows are built together, so one slot without a box makes every figure() call throw,
        // whichever key it asks for.
        if (!box)
            throw std::invalid_argument(fmt::format("figure {} fills slot {} that has no box", row.key, slot));
        rig.attachment(skin, slot, slot,
                       {.picture = piecePath(row.key, skin, slot), .offset = box->offset, .size = box->size});
    }
}

skeleton::SharedSkeletonData build(const FigureRow& row)
{
    skeleton::RigBuilder rig{std::string(row.key)};
    skeleton::addRigBones(rig, row.rig);
    addPieces(rig, row, {});
    for (std::string_view skin : listItems(row.skins))
        addPieces(rig, row, skin);
    addSideRings(rig, row);
    skeleton::addRigMotions(rig, row.rig);
    return rig.build();
}

const Registry& registry()
{
    // A local static is initialised once, even when several threads come first together; if
    // building throws, the next call tries again.
    static const Registry figures = [] {
        Registry built;
        // emplace keeps the first row of a repeated key, which is also the one findFigureRow()
        // finds.
        for (const FigureRow& row : figureRows())
            built.emplace(row.key, build(row));
        return built;
    }();
    return figures;
}

/// The portrait paths of the menus name their figure by the last part.
std::string_view lastPart(std::string_view path)
{
    // A name without a slash comes back whole.
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

const skeleton::SharedSkeletonData& figure(std::string_view key)
{
    const Registry& figures = registry();
    // The registry's std::less<> lets it be searched by string_view without making a string.
    const auto found = figures.find(key);
    if (found == figures.end())
        throw std::out_of_range(fmt::format("no figure \"{}\"", key));
    return found->second;
}

std::vector<std::string_view> figureKeys()
{
    std::vector<std::string_view> keys;
    for (const FigureRow& row : figureRows())
        keys.push_back(row.key);
    return keys;
}

const FigureRow* findFigureRow(std::string_view key)
{
    const auto rows = figureRows();
    const auto found = std::ranges::find(rows, key, &FigureRow::key);
    return found == rows.end() ? nullptr : &*found;
}

std::optional<FigureLook> lookFor(std::string_view gameName)
{
    const std::string_view name = lastPart(gameName);
    const auto names = gameNames();
    const auto found = std::ranges::find(names, name, &GameName::name);
    if (found == names.end())
        return std::nullopt;
    return FigureLook{found->figure, found->skin};
}

std::string piecePath(std::string_view key, std::string_view skin, std::string_view slot)
{
    if (skin.empty())
        return fmt::format("{}/{}/{}", kPictureFolder, key, slot);
    return fmt::format("{}/{}/{}/{}", kPictureFolder, key, skin, slot);
}

const PieceBox* findPieceBox(skeleton::RigKind rig, std::string_view slot)
{
    for (const PieceBox& box : pieceBoxes())
        if (box.rig == rig && box.slot == slot)
            return &box;
    return nullptr;
}

std::vector<std::string_view> listItems(std::string_view list)
{
    std::vector<std::string_view> items;
    while (!list.empty()) {
        const auto space = list.find(' ');
        const std::string_view item = list.substr(0, space);
        if (!item.empty())
            items.push_back(item);
        // Must leave here: npos + 1 wraps to 0, so remove_prefix would take nothing off and the
        // loop would not end. Two spaces in a row give an empty item, which is dropped: "a  b"
        // yields "a" and "b".
        if (space == std::string_view::npos)
            break;
        list.remove_prefix(space + 1);
    }
    return items;
}

Color baseColour(const FigureRow& row)
{
    return Color::hex(row.base);
}

Color trimColour(const FigureRow& row)
{
    return Color::hex(row.trim);
}

} // namespace zorvak::content::figures
