// Every picture that the tables name is drawn: item, gear and frame icons, skill card icons, map art and title plates.

#include "game/core/catalogue/card_catalogue.h"
#include "game/data/gear_catalogue.h"
#include "game/data/icon_list.h"
#include "game/data/item_catalogue.h"
#include "game/data/map_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace zorvak {
namespace {

// Takes a path without its ending, relative to the pictures folder in the source assets.
bool pictureExists(const std::string& resourcePath)
{
    const std::filesystem::path base = std::filesystem::path(ZORVAK_SOURCE_ASSETS) / "pictures";
    // The paths hold Chinese names in UTF-8. Going through u8string makes std::filesystem read
    // them as UTF-8; a plain narrow string would be read in the platform's own encoding, which on
    // Windows may differ.
    const std::u8string path(resourcePath.begin(), resourcePath.end());
    for (const char* ending : {".svg", ".png"})
        if (std::filesystem::exists(base / std::filesystem::path(path + std::u8string(ending, ending + 4))))
            return true;
    return false;
}

TEST(PicturesTest, EveryPictureThatTheTablesNameIsDrawn)
{
    std::vector<std::string> paths;
    for (const IconEntry& entry : itemIconEntries())
        paths.push_back(entry.path);
    for (const auto& item : itemCatalogue().records())
        paths.push_back(item->iconPath);
    for (const auto& gear : gearCatalogue().records())
        paths.push_back(gear->iconPath);
    for (const auto& card : cardModels().records())
        paths.push_back(card->IconPath);
    for (const auto& map : campaignMaps()) {
        paths.push_back(map->MapPath);
        paths.push_back(map->艺术字Path);
    }
    for (const std::string& path : paths) {
        // An empty path counts as no picture and passes here. The card test below is the one that
        // rejects it, and only for cards.
        if (!path.empty()) {
            EXPECT_TRUE(pictureExists(path)) << path;
        }
    }
}

TEST(PicturesTest, EveryCardHasAnIconOfItsOwn)
{
    std::set<std::string> icons;
    for (const auto& card : cardModels().records()) {
        EXPECT_FALSE(card->IconPath.empty()) << card->CardName;
        // The second member is false when an earlier card already took the path, so the message
        // names the later of the two cards.
        EXPECT_TRUE(icons.insert(card->IconPath).second) << card->CardName << " shares " << card->IconPath;
    }
}

} // namespace
} // namespace zorvak
