/*
 * Walks the scenery lists of the campaign maps and instantiates every prop they name. A prop must
 * load, carry a sprite of a usable height and refer to a picture that exists among the source
 * assets. A map number without scenery must give an empty list, and none of this may raise a
 * fault.
 */
#include "content/scenes/campaign/campaign_scenery.h"
#include "engine/scene/fault.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorvak {
namespace {

TEST(CampaignScenery, EveryMapHasEveryKindAndEveryPropStandsOnItsOwnPicture)
{
    world().clear();
    world().startEmptyScene();
    resetFaultCount();
    for (int map = 1; map <= 14; ++map) {
        const SceneryLists lists = sceneryListsFor(std::to_string(map));
        for (const auto* kind : {&lists.障碍物_灌木Prefs, &lists.地表层_草Prefs, &lists.地表层_石头Prefs,
                                 &lists.障碍物_树木Prefs, &lists.障碍物_石头Prefs, &lists.障碍物_枯树Prefs}) {
            // An empty list would let the loop below pass without having checked anything.
            ASSERT_FALSE(kind->empty()) << "map " << map;
            for (const std::string& path : *kind) {
                Ref<GameObject> prop = world().instantiate(path);
                ASSERT_TRUE(prop) << path;
                const SpriteRenderer* sprite = prop->get<SpriteRenderer>();
                ASSERT_NE(sprite, nullptr) << path;
                // The sprite holds a path without its ending: a picture "a/b" is looked for as
                // pictures/a/b.svg.
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZORVAK_SOURCE_ASSETS) / "pictures" /
                                                    (sprite->picture() + ".svg")))
                    << sprite->picture();
                EXPECT_GT(sprite->size.y, 0.5f) << path;
            }
        }
    }
    EXPECT_TRUE(sceneryListsFor("99").地表层_草Prefs.empty());
    EXPECT_EQ(faultCount(), 0);
    // The props are not destroyed one by one; they gather in the world until this call.
    world().clear();
}

} // namespace
} // namespace zorvak
