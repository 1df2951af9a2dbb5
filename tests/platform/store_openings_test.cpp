/*
 * What a store does with data it can't use, at two levels. A single held value stays untouched on
 * disk while the running store works with a replacement, and a whole path that can't be opened as
 * a store is moved aside so that a new store can take its place.
 */
#include "platform/files.h"
#include "platform/preference_store.h"

#include "platform/temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorvak {
namespace {

class StoreOpeningsTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path file = folder / "preferences.db";
};

TEST_F(StoreOpeningsTest, AHeldKeyStaysAsItIsOnTheDiskThroughSavesAndAWipe)
{
    {
        PreferenceStore store(file);
        store.setString("PCPlayerData5", "{\"gold\":");
        store.setString("LadderHis", "[]");
        ASSERT_TRUE(store.commitIfChanged());
    }
    {
        PreferenceStore store(file);
        // From here on, writes to this key are seen by this store's readers but not saved, even
        // though the commits report success.
        store.holdStoredValue("PCPlayerData5");
        store.setString("PCPlayerData5", R"({"name":"玩家"})");
        EXPECT_TRUE(store.commitIfChanged());
        EXPECT_EQ(store.getString("PCPlayerData5"), R"({"name":"玩家"})") << "play goes on with the new record";
        store.deleteAll();
        EXPECT_TRUE(store.commitIfChanged());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.getString("PCPlayerData5"), "{\"gold\":");
    // The other key is gone, which shows that the wipe did reach the disk and spared only the held
    // one.
    EXPECT_FALSE(store.hasKey("LadderHis"));
}

// One row: how to prepare the path before a store opens it, and the outcome that opening must
// report.
struct Opening {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    PreferenceStore::Opening opening;
};

TEST_F(StoreOpeningsTest, WhatIsNoStoreIsKeptAsideAndSaid)
{
    const std::vector<Opening> cases = {
        {"no file", [](const std::filesystem::path&) {}, PreferenceStore::Opening::Read},
        {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
         PreferenceStore::Opening::KeptAside},
        {"a store cut short",
         [](const std::filesystem::path& path) {
             {
                 // The inner block closes the store, so its data is written before the file is
                 // cut.
                 PreferenceStore store(path);
                 // Long enough to push the file past 4096 bytes, so that the resize below removes
                 // part of it.
                 store.setString("PCPlayerData5", std::string(6000, 'x'));
             }
             std::filesystem::resize_file(path, 4096);
         },
         PreferenceStore::Opening::KeptAside},
        {"random bytes",
         [](const std::filesystem::path& path) { writeFileAtomically(path, std::string(8192, '\x5a')); },
         PreferenceStore::Opening::KeptAside},
    };
    for (const Opening& test : cases) {
        SCOPED_TRACE(test.what);
        // A new folder for each row, so the first kept-aside name can't be left over from an
        // earlier row.
        TemporaryFolder place;
        const std::filesystem::path path = place / "preferences.db";
        test.make(path);
        PreferenceStore store(path);
        EXPECT_EQ(store.opening(), test.opening);
        EXPECT_TRUE(store.isPersistent());
        const bool keptAside = test.opening == PreferenceStore::Opening::KeptAside;
        EXPECT_EQ(store.keptAside().has_value(), keptAside);
        EXPECT_EQ(std::filesystem::exists(keptAsideName(path, 1)), keptAside);
    }
}

} // namespace
} // namespace zorvak
