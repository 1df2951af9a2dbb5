/*
 * Checks two steps on the way from a resource path to a picture: reading a drawing's size from the
 * text of its svg tag, and finding the file under a root folder. Both are table-driven, with
 * failures listed beside successes. The file cases share a small tree of folders that is made
 * before the test and removed after it.
 */
#include "engine/render/picture_source.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorvak {
namespace {

TEST(SvgNaturalSize, ReadsWidthHeightOrViewBox)
{
    struct Case {
        const char* svg;
        std::optional<glm::vec2> size;
    };
    // Width and height win when both are plain numbers: 64 × 32 is expected although the viewBox
    // says 8 × 4. Percentages fall back to the viewBox, whose third and fourth numbers are the
    // size, so "-10 -10,40 20" gives 40 × 20. A lone width, a zero side or an unclosed quote gives
    // no size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)", glm::vec2{120, 80}},
        {R"(<?xml version="1.0"?><!-- shop --><svg width='64px' height='32px' viewBox="0 0 8 4">)", glm::vec2{64, 32}},
        {R"(<svg viewBox="0 0 300 150" xmlns="http://www.w3.org/2000/svg">)", glm::vec2{300, 150}},
        {R"(<svg width="100%" height="100%" viewBox="-10 -10,40 20">)", glm::vec2{40, 20}},
        {R"(<svg stroke-width="3" viewBox="0 0 10 10">)", glm::vec2{10, 10}}, // "width" inside another name
        {R"(<svg width="10">)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {R"(<svg width="12" height="abc">)", std::nullopt},
        {"not a drawing", std::nullopt},
        {"<svg width=\"1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(svgNaturalSize(c.svg), c.size) << c.svg;
}

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("zorvak-picture-files-" + std::to_string(::getpid()));
        for (const char* file :
             {"0UI/Map/地图1.svg", "0UI/UI/#伤害数字/1.svg", "Heroes/骑士@2x.png", "Both/a.svg", "Both/a.png"}) {
            // A path built from char8_t text is read as UTF-8 on every platform, which the Chinese
            // names need; plain char would be taken in the native encoding.
            const auto path = root / std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(file)));
            std::filesystem::create_directories(path.parent_path());
            // One letter is no valid picture, so the lookup has to succeed without decoding the
            // file.
            std::ofstream(path) << "x";
        }
    }

    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(PictureFiles, ResolvesResourcePathsWithChineseAndMarks)
{
    struct Case {
        const char* resourcePath;
        const char* file; // relative to the root; empty when none is found
    };
    const Case cases[] = {
        {"0UI/Map/地图1", "0UI/Map/地图1.svg"},
        {"0UI/UI/#伤害数字/1", "0UI/UI/#伤害数字/1.svg"},
        {"Heroes/骑士@2x", "Heroes/骑士@2x.png"},
        {"Both/a", "Both/a.svg"}, // a drawing wins over a PNG of the same name
        {"0UI/Map/地图2", ""},
        {"0UI/Map", ""},                 // a folder
        {"../render/0UI/Map/地图1", ""}, // out of the pictures folder
        {"/etc/passwd", ""},
        {"0UI/\xFF\xFE", ""}, // not UTF-8
        {"", ""},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by an earlier miss can't satisfy the check below.
        std::string whyNot;
        const auto found = findPictureFile(root, c.resourcePath, whyNot);
        if (std::string_view{c.file}.empty()) {
            EXPECT_FALSE(found) << c.resourcePath;
            EXPECT_FALSE(whyNot.empty());
        } else {
            // Stops here on a miss, since the next checks dereference the result.
            ASSERT_TRUE(found) << c.resourcePath << ": " << whyNot;
            EXPECT_EQ(found->path,
                      root / std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(c.file))));
            EXPECT_EQ(found->vector, std::string_view{c.file}.ends_with(".svg"));
        }
    }
}

} // namespace
} // namespace zorvak
