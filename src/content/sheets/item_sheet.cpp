// The sheet of every item and gear icon with its name, on its rarity frame.

#include "content/sheets/icon_sheet.h"
#include "game/data/icon_list.h"

namespace zorvak {
namespace {

constexpr const char* kFrame = "0UI/Fight/#通用弹窗/item@1";
constexpr std::string_view kNameSeparator = "、";

/// An icon that several things share is captioned by the first of them, "and others".
std::string captionOf(const std::string& names)
{
    const auto separator = names.find(kNameSeparator);
    return separator == std::string::npos ? names : names.substr(0, separator) + "等";
}

void buildItemSheet(SceneBuilder& scene)
{
    std::vector<SheetCell> cells;
    for (const IconEntry& entry : itemIconEntries()) {
        const bool isFrame = entry.path.find("#通用弹窗/item") != std::string::npos;
        cells.push_back({entry.path, captionOf(entry.name), isFrame ? "" : kFrame});
    }
    buildIconSheet(scene, "物品与装备图标", cells);
}

const SceneEntry kItemSheet{"sheet/items", Orientation::Landscape, buildItemSheet};

} // namespace
} // namespace zorvak
