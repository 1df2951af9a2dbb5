// The chapter chests of the camp home: three chests in a row on a wood strip, each with its lock, red dot or check
// mark; a tip panel with what a locked chest holds, and a result panel with what an opened one gave.

#include "content/scenes/hub/hub_chests.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/fit_to_rows.h"
#include "content/widgets/game/bag_cells.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_settings.h"
#include "game/menu/chests/chapter_chests.h"
#include "game/menu/chests/panel_chest_man.h"
#include "game/menu/gear/item_cell.h"
#include "game/menu/hub/tab_camp_manage.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr float kChest = 88;
constexpr float kChestGap = 56;
constexpr glm::vec2 kStrip{456, 108};
constexpr float kRowY = -276;
constexpr glm::vec2 kResultSheet{640, 900};
constexpr glm::vec2 kResultList{576, 600};
constexpr glm::vec2 kResultGap{24, 48};
constexpr float kNameHeight = 36;
/// The title above the result's cells, and the room below them for the OK button.
constexpr float kAboveCells = 120;
constexpr float kBelowCells = 184;
constexpr glm::vec2 kTipSheet{600, 520};

const TextLook kPanelTitle{.size = theme::text::kTitle, .bold = true};
const TextLook kCellName{.size = theme::text::kSmall, .bold = true, .wrap = false, .bestFit = true, .minSize = 16};

/// One chest: the chest picture pressed as a button, with its marks over it.
Panel_ChestMan& chestCell(SceneBuilder& scene, GameObject& strip, std::size_t index)
{
    const float x = (static_cast<float>(index) - 1) * (kChest + kChestGap);
    GameObject& chest = scene.place(strip, Anchor::Center, {x, 0},
                                    picture("ui/icon/chest", {kChest, kChest}, "chest_" + std::to_string(index + 1)));
    auto& cell = chest.add<Panel_ChestMan>();
    cell.img_chest = chest.get<Image>();
    chest.get<Image>()->raycastTarget = true;
    chest.add<Button>().onClick.add([&cell] { cell.Btn_Click(); });
    cell.lockObj = &scene.place(chest, Anchor::Center, {0, -8}, hidden(picture("ui/lock", {48, 48}, "lock")));
    cell.redObj = &scene.place(chest, Anchor::TopRight, {8, 8}, hidden(picture("ui/badge_new", {36, 36}, "red")));
    cell.rightObj = &scene.place(chest, Anchor::Center, {0, 0}, hidden(picture("ui/check_mark", {56, 56}, "right")));
    return cell;
}

/// A dialog on a veil: a parchment sheet with a title and an OK button that hides the veil.
GameObject& dialog(SceneBuilder& scene, GameObject& dialogs, const char* name, const char* heading, glm::vec2 size)
{
    GameObject& veil = scene.place(dialogs, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, size, "sheet"));
    scene.place(sheet, Anchor::Top, {0, -40}, text(heading, {size.x - 96, 64}, kPanelTitle, "title"));
    Ref<GameObject> shown = &veil;
    scene.place(sheet, Anchor::Bottom, {0, 32}, primaryButton("确定", [shown] { shown->setActive(false); }));
    veil.setActive(false);
    return veil;
}

/// The result panel: a grid of the item cells of what the chest gave, each with its name under it.
void addResultPanel(SceneBuilder& scene, GameObject& dialogs, ChapterChests& chests)
{
    GameObject& veil = dialog(scene, dialogs, "panel_宝箱Info", "宝箱奖励", kResultSheet);
    GameObject& sheet = *veil.find("sheet");
    GameObject& cells =
        scene.place(sheet, Anchor::Top, {0, -120}, panel(theme::picture::kOverlay, kResultList, "dropItemList"));
    cells.get<Image>()->color = palette::kClear;
    cells.get<Image>()->raycastTarget = false;
    auto& grid = cells.add<GridLayout>();
    grid.cellSize = kBagCellSize;
    grid.spacing = {kResultGap.x, kResultGap.y};
    grid.columns = 4;
    grid.childAlignment = Alignment::Top;
    // As tall as the rows of what the chest gave: three items are one row under the title, then the button.
    auto& fit = sheet.add<FitToRows>();
    fit.list = &cells;
    fit.rowHeight = kBagCellSize.y + kNameHeight;
    fit.spacing = kResultGap.y - kNameHeight;
    fit.columns = 4;
    fit.around = kAboveCells + kBelowCells;
    chests.panel_宝箱Info = &veil;
    chests.dropItemList = &cells;
    chests.pref_dropItem = std::string(PrefItem::kTemplate);
    chests.nameCell = [](GameObject& cell, const std::string& name) {
        SceneBuilder builder(world().scene());
        builder.place(cell, Anchor::Bottom, {0, -kNameHeight - 4},
                      text(name, {kBagCellSize.x + kResultGap.x, kNameHeight}, kCellName, "text_name"));
    };
}

/// The tip of a locked chest: its first three drops.
void addTipPanel(SceneBuilder& scene, GameObject& dialogs, ChapterChests& chests)
{
    GameObject& veil = dialog(scene, dialogs, "panel_宝箱Tip", "宝箱内容", kTipSheet);
    GameObject& sheet = *veil.find("sheet");
    scene.place(sheet, Anchor::Top, {0, -104},
                text("通关对应关卡后可领取", {520, 40}, {.size = theme::text::kSmall, .color = theme::color::kMuted}));
    for (std::size_t k = 0; k < chests.tipItems.size(); ++k) {
        const float x = (static_cast<float>(k) - 1) * (kBagCellSize.x + 48);
        GameObject& holder =
            scene.place(sheet, Anchor::Center, {x, 8}, panel(theme::picture::kOverlay, kBagCellSize, "items"));
        holder.get<Image>()->color = palette::kClear;
        Ref<GameObject> cell = world().instantiate(std::string(PrefItem::kTemplate), &holder);
        chests.tipItems[k] = cell ? cell->get<PrefItem>() : nullptr;
        chests.tipNames[k] = scene
                                 .place(holder, Anchor::Bottom, {0, -kNameHeight - 4},
                                        text("", {kBagCellSize.x + 40, kNameHeight}, kCellName, "text_name"))
                                 .get<Label>();
    }
    chests.panel_宝箱Tip = &veil;
}

} // namespace

ChapterChests& addChapterChests(SceneBuilder& scene, GameObject& home, GameObject& dialogs, TabCampManage& camp)
{
    GameObject& strip = scene.place(home, Anchor::Center, {0, kRowY}, panel(theme::picture::kWood, kStrip, "章节宝箱"));
    auto& chests = strip.add<ChapterChests>();
    for (std::size_t i = 0; i < ChapterChests::kCells; ++i)
        chests.章节宝箱List[i] = &chestCell(scene, strip, i);
    chests.refreshHeader = [&camp] { camp.Pub_RefrPlayerData(); };
    addResultPanel(scene, dialogs, chests);
    addTipPanel(scene, dialogs, chests);
    if (gameFlag(setting_key::kDeveloper))
        scene.place(home, Anchor::Right, {-16, kRowY},
                    button(
                        "测试", ButtonRole::Other, [&chests] { chests.Btm_TestAdd(); }, {128, 88}, "btn_测试宝箱"));
    return chests;
}

} // namespace zorvak
