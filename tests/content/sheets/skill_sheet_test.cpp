// The sheet of skills plays a real fight for every active card, the fusion products included, and keeps the moment
// just after its cast in the card's cell. A card that is never cast within its time is a fault, which fails the test.

#include "content/sheets/live_sheet.h"
#include "content/sheets/skill_sheet.h"
#include "engine/scene/fault.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/world_drawable.h"
#include "game/core/catalogue/card_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvak::testing {
namespace {

/// Far more than the fights of all cells take (about 80 s of game time), far less than a test may run.
constexpr int kMostFrames = 60 * 240;

TEST(SkillSheetTest, EveryActiveCardIsCaughtMidCastInACellOfItsOwn)
{
    world().clear();
    resetFaultCount();
    ASSERT_TRUE(world().loadSceneNow("sheet/skills"));
    for (int frame = 0; !LiveSheet::allDone(); ++frame) {
        ASSERT_LT(frame, kMostFrames) << "the sheet's fights never end";
        world().step();
    }
    world().step();
    EXPECT_EQ(faultCount(), 0) << "a card was never cast";
    GameObject* stills = world().find("stills");
    ASSERT_NE(stills, nullptr);
    int active = 0;
    for (const auto& card : cardModels().records()) {
        if (card->skillActionType != SkillActionType::主动)
            continue;
        ++active;
        int shown = 0;
        for (const auto& still : stills->children())
            if (still->name() == card->CardName && still->activeSelf() && !still->isDestroyPending()) {
                ++shown;
                EXPECT_FALSE(still->getAllInChildren<WorldDrawable>().empty()) << card->CardName << " shows nothing";
            }
        EXPECT_EQ(shown, 1) << card->CardName << " has no cell of its own";
    }
    EXPECT_EQ(static_cast<int>(stills->childCount()), active) << "a cell for something other than an active card";
    world().clear();
}

} // namespace
} // namespace zorvak::testing
