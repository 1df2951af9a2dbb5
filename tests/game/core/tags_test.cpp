/*
 * Checks how viewed ids are kept per kind, saved and forgotten. Each test makes a manager over the
 * fixture's store, marks or resets ids, then looks at IsShowTag and at the raw text under
 * "TagManager_" plus the kind's name. A restart swaps the manager but leaves the store alone, so
 * what the new one knows has come from the saved text.
 */
#include "core_fixture.h"
#include "engine/scene/game_object.h"
#include "game/core/services/tag_manager.h"

namespace zorvak {
namespace {

class TagsTest : public CoreTest {
protected:
    TagManager& makeStore()
    {
        world().createObject("TagManager").add<TagManager>();
        return *TagManager::Instance();
    }
    TagManager& restart(TagManager& tags)
    {
        // The step lets the destruction finish. With the old manager still in place, the next one
        // would be a second store and give way to it.
        tags.object().destroy();
        world().step();
        EXPECT_EQ(TagManager::Instance(), nullptr);
        return makeStore();
    }
};

TEST_F(TagsTest, AnIdShowsUntilViewedAndStaysViewedAfterARestart)
{
    TagManager& tags = makeStore();
    EXPECT_TRUE(tags.IsShowTag(TagType::StageNew, "DropStage1"));
    tags.MarkAsViewed(TagType::StageNew, "DropStage1");
    tags.MarkAsViewed(TagType::StageNew, 7);
    EXPECT_EQ(store->getString("TagManager_StageNew"), "DropStage1,7");
    TagManager& again = restart(tags);
    EXPECT_FALSE(again.IsShowTag(TagType::StageNew, "DropStage1"));
    EXPECT_FALSE(again.IsShowTag(TagType::StageNew, 7));
    EXPECT_TRUE(again.IsShowTag(TagType::HeroNew, "DropStage1")) << "kinds are independent";
}

TEST_F(TagsTest, EmptyIdsNeverShowAndChangeNothing)
{
    TagManager& tags = makeStore();
    EXPECT_FALSE(tags.IsShowTag(TagType::HeroNew, ""));
    tags.MarkAsViewed(TagType::HeroNew, "");
    EXPECT_FALSE(store->hasKey("TagManager_HeroNew"));
}

TEST_F(TagsTest, AKnownIdIsNotWrittenAgain)
{
    TagManager& tags = makeStore();
    tags.MarkAsViewed(TagType::TaskNew, "教程-英雄升级");
    // With the key removed behind the manager's back, a repeated save would show up as the key
    // coming back.
    store->deleteKey("TagManager_TaskNew");
    tags.MarkAsViewed(TagType::TaskNew, "教程-英雄升级");
    EXPECT_FALSE(store->hasKey("TagManager_TaskNew"));
}

TEST_F(TagsTest, AnIdWithACommaComesBackAsTwo)
{
    TagManager& tags = makeStore();
    // Saved ids are joined by commas, so this one is read back as "a" and "b", and the whole "a,b"
    // counts as new again.
    tags.MarkAsViewed(TagType::HeroNew, "a,b");
    TagManager& again = restart(tags);
    EXPECT_FALSE(again.IsShowTag(TagType::HeroNew, "a"));
    EXPECT_TRUE(again.IsShowTag(TagType::HeroNew, "a,b"));
}

TEST_F(TagsTest, ResetsForgetWhatTheyName)
{
    TagManager& tags = makeStore();
    tags.MarkAsViewed(TagType::HeroNew, "Hero_001");
    tags.MarkAsViewed(TagType::HeroNew, "Hero_002");
    tags.MarkAsViewed(TagType::StageNew, "PassStage1");
    tags.ResetTagState(TagType::HeroNew, "Hero_001");
    EXPECT_EQ(store->getString("TagManager_HeroNew"), "Hero_002");
    tags.ResetTagState(TagType::StageNew);
    EXPECT_FALSE(store->hasKey("TagManager_StageNew"));
    tags.ClearAllTags();
    EXPECT_TRUE(tags.IsShowTag(TagType::HeroNew, "Hero_002"));
    EXPECT_FALSE(store->hasKey("TagManager_HeroNew"));
}

TEST_F(TagsTest, ASecondStoreGivesWayAndForgettingWritesNothing)
{
    TagManager& tags = makeStore();
    tags.MarkAsViewed(TagType::ItemNew, "x");
    world().createObject("again").add<TagManager>();
    world().step();
    EXPECT_EQ(TagManager::Instance(), &tags);
    // The store is emptied first, so a key found afterwards could only have been written by
    // forgetAll().
    store->deleteAll();
    tags.forgetAll();
    EXPECT_TRUE(tags.IsShowTag(TagType::ItemNew, "x"));
    EXPECT_FALSE(store->hasKey("TagManager_ItemNew"));
}

} // namespace
} // namespace zorvak
