// Tab 3 of the hub: the hero collection, between the hub's header and its tab bar.

#include "content/builder/scene_builder.h"
#include "content/scenes/hub/collection_view.h"
#include "content/scenes/hub/hub_tabs.h"

namespace zorvak {
namespace {

constexpr int kCollectionTab = 3;
constexpr float kHeight = 1064;
constexpr float kOffsetY = -8;

GameObject& buildHeroesTab(SceneBuilder& scene, GameObject& canvas)
{
    return buildCollection(scene, canvas, {.backButton = false, .height = kHeight, .offsetY = kOffsetY});
}

const HubTabEntry kHeroesTab{kCollectionTab, buildHeroesTab};

} // namespace
} // namespace zorvak
