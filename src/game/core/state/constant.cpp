/*
 * Answers the build kind and the ad placement from the game settings, asking them anew on each
 * call instead of caching.
 */
#include "game/core/state/constant.h"

#include "game/core/game_settings.h"

namespace zorvak {

std::string_view appTypeName(AppType type)
{
    return type == AppType::PC ? "PC" : "Android";
}

AppType Constant::appType()
{
    return gameSetting(setting_key::kAppType) == "PC" ? AppType::PC : AppType::Android;
}

std::string Constant::mPlacementId_rewardvideo_all()
{
    return gameSetting(setting_key::kAdPlacementId);
}

} // namespace zorvak
