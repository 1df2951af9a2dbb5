// The sheet of every skill card icon with the card's shown name, on the frame of its kind: the pool cards on the blue
// frame, the cards that are never drawn (the bear, the special and the fused cards) on the violet one.

#include "content/sheets/icon_sheet.h"
#include "game/core/catalogue/card_catalogue.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr const char* kPoolFrame = "0UI/Fight/#通用弹窗/item@2";
constexpr const char* kSpecialFrame = "0UI/Fight/#通用弹窗/item@3";

bool isPoolCard(const std::string& cardName)
{
    const auto& pool = poolCardNames();
    return std::find(pool.begin(), pool.end(), cardName) != pool.end();
}

void buildCardSheet(SceneBuilder& scene)
{
    std::vector<SheetCell> cells;
    for (const auto& card : cardModels().records())
        cells.push_back({card->IconPath, card->CardNickName, isPoolCard(card->CardName) ? kPoolFrame : kSpecialFrame});
    buildIconSheet(scene, "技能卡图标", cells);
}

const SceneEntry kCardSheet{"sheet/cards", Orientation::Landscape, buildCardSheet};

} // namespace
} // namespace zorvak
