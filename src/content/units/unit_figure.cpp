#include "content/units/unit_figure.h"

#include "content/figures/figures.h"
#include "platform/log.h"

namespace zorvak {
namespace {

/// The figure of the first catalogue hero stands in for a name that has none.
constexpr std::string_view kStandInKey = "Hero_001";

} // namespace

skeleton::SharedSkeletonData unitFigure(std::string_view key)
{
    if (const auto look = content::figures::lookFor(key))
        return content::figures::figure(look->figure);
    logWarning("no figure for \"{}\"; it shows a stand-in", key);
    return content::figures::figure(content::figures::lookFor(kStandInKey)->figure);
}

void wearUnitFigure(skeleton::SkeletonPlayer& player, std::string_view key)
{
    if (const auto look = content::figures::lookFor(key); look && !look->skin.empty())
        player.setSkin(look->skin);
    player.setFlipX(true);
}

} // namespace zorvak
