/*
 * Checks the table of figures against the rigs built from it, the picture files on disk and the
 * unit catalogues. One group of tests poses figures through a skeleton player and inspects the
 * draw items for missing pieces, wrong skins or an unfit height. Another compares the picture
 * files with the boxes of the rig's slots. The rest goes from unit names through `lookFor` to a
 * figure and a skin, so that a unit added without a look, or with one already taken, is noticed.
 */
#include "content/figures/figures.h"
#include "content/units/unit_templates.h"
#include "engine/render/picture_source.h"
#include "engine/skeleton/shared_rigs.h"
#include "engine/skeleton/skeleton_player.h"
#include "game/core/catalogue/hero_catalogue.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvak::content::figures {
namespace {

// A figure has to have all of these; the pose test stops at the first one that is missing.
constexpr std::string_view kMotions[] = {skeleton::motion::kIdle,  skeleton::motion::kRun, skeleton::motion::kAttack,
                                         skeleton::motion::kSkill, skeleton::motion::kHit, skeleton::motion::kStun,
                                         skeleton::motion::kDeath};
// Seconds from the start of a motion: the motion is set anew before each time is applied, so the
// times do not add up.
constexpr float kPoseTimes[] = {0, 0.2f, 0.4f, 0.8f};

// Pictures carry two design pixels per rig unit; figures stand 1 to 1.5 world units (100 rig units each) tall.
constexpr float kPixelsPerUnit = 2;
// In rig units, with some room around the usual height: 60 to 175 is 0.6 to 1.75 world units.
constexpr float kShortest = 60;
constexpr float kTallest = 175;

// The build links the assets folder beside the programs.
std::filesystem::path picturesRoot()
{
    // Starts from the running program's own path, so the working directory does not matter. The
    // link under /proc exists on Linux only.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "pictures";
}

// A file that cannot be opened gives an empty string and no error, so the caller has to judge the
// content.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The empty name comes first and stands for the figure without a colour skin, so a row listing "a
// b" gives "", "a" and "b". The key must be one of the table's, because the row is used without a
// check.
std::vector<std::string_view> skinsOf(std::string_view key)
{
    std::vector<std::string_view> skins{""};
    for (std::string_view skin : listItems(findFigureRow(key)->skins))
        skins.push_back(skin);
    return skins;
}

TEST(Figures, EveryFigurePosesInEveryMotionFromPicturesThatExist)
{
    // Gathers the picture names over all poses, so a picture shared by many poses is looked up on
    // disk once. The names are copied, as the players they come from are gone by then.
    std::set<std::string> seen;
    for (std::string_view key : figureKeys()) {
        const skeleton::SharedSkeletonData& data = figure(key);
        const std::size_t pieceCount = listItems(findFigureRow(key)->slots).size();
        for (std::string_view motion : kMotions)
            ASSERT_NE(data->findAnimation(motion), nullptr) << key << " lacks " << motion;
        auto skins = skinsOf(key);
        // The side skins are not among the row's colour skins, so they are added by hand.
        skins.insert(skins.end(), {kPlayerSideSkin, kEnemySideSkin});
        for (std::string_view skin : skins) {
            // A new player for each skin keeps the pieces of the previous skin out of the count.
            skeleton::SkeletonPlayer player(data);
            player.setSkin(skin);
            for (std::string_view motion : kMotions)
                for (float time : kPoseTimes) {
                    player.state().setAnimation(0, motion, true);
                    player.update(time);
                    const auto items = player.drawItems();
                    // One draw item per slot of the row is expected at any moment, so a motion may
                    // move a piece but not hide it.
                    EXPECT_EQ(items.size(), pieceCount) << key << " " << motion << " hides a piece";
                    for (const skeleton::DrawItem& item : items)
                        seen.emplace(item.picture);
                }
        }
    }
    std::string whyNot;
    for (const std::string& picture : seen)
        EXPECT_TRUE(findPictureFile(picturesRoot(), picture, whyNot).has_value()) << whyNot;
}

TEST(Figures, PicturesHaveTheSizeOfTheirBoxes)
{
    for (const FigureRow& row : figureRows())
        for (std::string_view skin : skinsOf(row.key))
            for (std::string_view slot : listItems(row.slots)) {
                // Boxes belong to the rig and not to the figure: figures on the same rig must draw
                // a slot's picture at the same size.
                const PieceBox* box = findPieceBox(row.rig, slot);
                ASSERT_NE(box, nullptr) << row.key << " " << slot;
                const auto path = picturesRoot() / (piecePath(row.key, skin, slot) + ".svg");
                const auto size = svgNaturalSize(readFile(path));
                ASSERT_TRUE(size.has_value()) << path;
                // The match is exact: a box of 30 by 20 rig units needs a picture of 60 by 40
                // pixels.
                EXPECT_EQ(*size, box->size * kPixelsPerUnit) << path;
            }
}

TEST(Figures, StandOnTheirFeetAtAHeightThatFitsTheField)
{
    for (std::string_view key : figureKeys()) {
        skeleton::SkeletonPlayer player(figure(key));
        player.state().setAnimation(0, skeleton::motion::kIdle, true);
        player.update(0);
        // The limits start far outside any figure, so the first corner replaces them. A figure
        // that draws nothing keeps them and fails the checks below.
        float top = -1e9f;
        float left = 1e9f;
        float right = -1e9f;
        for (const skeleton::DrawItem& item : player.drawItems())
            for (const glm::vec2 corner : item.corners()) {
                top = std::max(top, corner.y);
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
            }
        EXPECT_GE(top, kShortest) << key;
        EXPECT_LE(top, kTallest) << key;
        // The origin must lie strictly between the outer edges: a figure from -20 to 25 passes,
        // one from 5 to 45 does not.
        EXPECT_LT(left, 0) << key << " does not stand over its origin";
        EXPECT_GT(right, 0) << key << " does not stand over its origin";
    }
}

TEST(Figures, ColourSkinsShowOtherPicturesOfTheSameSlots)
{
    for (const FigureRow& row : figureRows())
        for (std::string_view skin : listItems(row.skins)) {
            // Both players use the same figure and neither is given a motion, so the skin is the
            // only difference between them.
            skeleton::SkeletonPlayer plain(figure(row.key));
            skeleton::SkeletonPlayer coloured(figure(row.key));
            coloured.setSkin(skin);
            plain.update(0);
            coloured.update(0);
            const auto a = plain.drawItems();
            const auto b = coloured.drawItems();
            // The loop indexes both lists with one counter, so their lengths must agree first.
            ASSERT_EQ(a.size(), b.size()) << row.key << " " << skin;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_NE(a[i].picture, b[i].picture) << row.key << " " << skin;
                // Transforms are compared exactly: a colour skin may swap pictures but must not
                // shift, turn or scale a piece.
                EXPECT_EQ(a[i].transform, b[i].transform) << row.key << " " << skin;
            }
        }
}

TEST(Figures, SideSkinsRingOnlyTheShadowAndCombineWithAColourSkin)
{
    for (std::string_view key : figureKeys()) {
        const skeleton::SharedSkeletonData& data = figure(key);
        const int shadow = data->findSlot("shadow");
        for (std::string_view side : {kPlayerSideSkin, kEnemySideSkin}) {
            const skeleton::Skin* skin = data->findSkin(side);
            ASSERT_NE(skin, nullptr) << key << " " << side;
            // The side skin has to fill the shadow slot under the name "shadow", or wearing it
            // would leave the shadow as it was.
            EXPECT_NE(skin->find(shadow, "shadow"), nullptr) << key << " " << side;
        }
        for (std::string_view look : skinsOf(key)) {
            skeleton::SkeletonPlayer plain(data);
            skeleton::SkeletonPlayer sided(data);
            plain.setSkin(look);
            // The colour skin may be the empty name here, which checks the side skin on the plain
            // figure as well.
            const std::string names[] = {std::string(look), std::string(kEnemySideSkin)};
            sided.setCombinedSkin(names);
            plain.update(0);
            sided.update(0);
            const auto a = plain.drawItems();
            const auto b = sided.drawItems();
            ASSERT_EQ(a.size(), b.size()) << key;
            // The shadow is the first piece drawn. Only piece 0 may differ, so three pieces must
            // compare as different, equal, equal.
            for (std::size_t i = 0; i < a.size(); ++i)
                EXPECT_EQ(a[i].picture == b[i].picture, i != 0) << key << " " << look << " piece " << i;
        }
    }
}

// A failed ASSERT leaves only this helper, not the test that called it, so the names after a bad
// one are still checked.
void expectLook(std::string_view name)
{
    const auto look = lookFor(name);
    ASSERT_TRUE(look.has_value()) << name << " has no figure";
    const FigureRow* row = findFigureRow(look->figure);
    ASSERT_NE(row, nullptr) << name;
    // An empty skin means the figure is worn as it is, and there is nothing to look up.
    if (!look->skin.empty()) {
        EXPECT_NE(figure(look->figure)->findSkin(look->skin), nullptr) << name;
    }
}

TEST(Figures, EveryUnitOfTheCataloguesHasAFigureUnderEachOfItsNames)
{
    for (const KeyedTable<HeroModel>* table : {&heroModels(), &footmanModels(), &lookupOnlyModels()})
        for (const auto& model : table->records()) {
            expectLook(model->HeroName);
            expectLook(model->PrefabPath);
            if (!model->SkelUIPath.empty()) {
                expectLook(model->SkelUIPath);
                // The menu figure and the fighting figure must be the same one; their skins are
                // not compared.
                EXPECT_EQ(lookFor(model->SkelUIPath)->figure, lookFor(model->HeroName)->figure) << model->HeroName;
            }
        }
    for (std::string_view name : {"Hero_P1Tower", "Hero_P2Tower", "Hero_城堡", "Hero_灰色士兵", "棕熊", "P2棕熊",
                                  "老鼠", "豪猪", "乌龟", "螃蟹"})
        expectLook(name);
}

// A template without a figure of its own would field the stand-in in fights, shops and menus.
TEST(Figures, EveryUnitTemplateWearsAFigure)
{
    for (std::string_view path : unitTemplatePaths())
        expectLook(path);
}

TEST(Figures, TheTwoSidesOfAFigureFieldedByBothDiffer)
{
    EXPECT_EQ(lookFor("Hero_P1Tower")->figure, lookFor("Hero_P2Tower")->figure);
    EXPECT_NE(lookFor("Hero_P1Tower")->skin, lookFor("Hero_P2Tower")->skin);
    EXPECT_NE(lookFor("P1棕熊")->skin, lookFor("P2棕熊")->skin);
}

// A look is the pair of figure and skin. Two units may share a figure if their skins differ, but a
// pair already in the set makes `emplace` return false and names the second unit. The lookup-only
// models are left out, so they may repeat a look.
TEST(Figures, DifferentUnitsDoNotShareOneLookByAccident)
{
    std::set<std::pair<std::string_view, std::string_view>> looks;
    for (const KeyedTable<HeroModel>* table : {&heroModels(), &footmanModels()})
        for (const auto& model : table->records()) {
            const auto look = lookFor(model->HeroName);
            ASSERT_TRUE(look.has_value());
            EXPECT_TRUE(looks.emplace(look->figure, look->skin).second)
                << model->HeroName << " looks like another unit";
        }
}

// The functions refuse in different ways: `figure` throws, `lookFor` gives an empty optional and
// `findFigureRow` a null pointer, which callers have to check before use.
TEST(Figures, UnknownKeysAndNamesAreRefused)
{
    EXPECT_THROW(figure("no_such_figure"), std::out_of_range);
    EXPECT_FALSE(lookFor("Hero_999").has_value());
    EXPECT_FALSE(lookFor("").has_value());
    EXPECT_EQ(findFigureRow("no_such_figure"), nullptr);
}

// Runs of spaces count as one break and never yield an empty item. A row without colour skins
// therefore gives no items, and `skinsOf` returns just the plain look for it.
TEST(Figures, RowListsSplitOnSpaces)
{
    EXPECT_EQ(listItems("a  bc d"), (std::vector<std::string_view>{"a", "bc", "d"}));
    EXPECT_TRUE(listItems("").empty());
    EXPECT_TRUE(listItems(" ").empty());
}

} // namespace
} // namespace zorvak::content::figures
