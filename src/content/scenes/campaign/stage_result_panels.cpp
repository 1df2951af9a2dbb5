/*
 * Lays out the win and loss sheets up front, hidden, and fills them when a result is shown.
 * placeStageResultPanels() stores references to the veils, portrait slots and lists in a
 * StageResultPanels; showWin() and showLost() work through those references, so the building has
 * to come first. Showing clears what the previous result left, then puts in portraits, bubbles
 * and, after a win, statistics rows and drop cells. Bubbles and drop cells come from templates
 * registered here under fixed paths, while the statistics rows use the template path of
 * Panel_FightTotal. The run's totals and hero models are read from GameMan.
 */
#include "content/scenes/campaign/stage_result_panels.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/campaign/camp_totals.h"
#include "game/campaign/fight_end_man.h"
#include "game/core/state/game_man.h"
#include "game/data/rarity_frame.h"
#include "game/units/common/common.h"
#include "game/units/view/dan_mu_fight_end_talk.h"
#include "game/units/view/panel_fight_end_talk.h"
#include "game/units/view/panel_fight_total.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kWinSheet{700, 1200};
constexpr glm::vec2 kLostSheet{700, 560};
constexpr glm::vec2 kPortrait{100, 120};
constexpr float kPortraitStep = 108;
constexpr float kStatisticsScale = 0.8f;
constexpr glm::vec2 kStatistics{652, 500};
constexpr float kDropCell = 96;
// Room for six cells side by side, 6 * 96 + 5 * 12 = 636, and for two rows, 2 * 96 + 12 = 204,
// with the spacing of 12 set on the grid.
constexpr glm::vec2 kDrops{640, 224};
constexpr glm::vec2 kButton{200, 96};
/// Fewer heroes than this comment in no bubble.
constexpr std::size_t kBubbleHeroes = 5;
// The lanes of the drifting comments, from the screen's bottom: above the row of buttons, which they never cover.
constexpr std::array<float, 5> kBubbleHeights{552, 464, 376, 288, 200};
constexpr std::array<float, 5> kBubbleOffsets{-100, 100, 300, 500, 700};
constexpr float kBubbleStartX = 540;
constexpr std::string_view kBubbleTemplate = "Prefabs/UI/pref_弹幕Item";
constexpr std::string_view kDropCellTemplate = "Prefabs/UI/pref_dropItem";
constexpr const char* kPlainFrame = "0UI/Fight/#通用弹窗/item@1";

const TextLook kCount{.size = theme::text::kSmall,
                      .color = theme::color::kLight,
                      .bold = true,
                      .outlined = true,
                      .alignment = Alignment::BottomRight,
                      .wrap = false};
const TextLook kHeader{.bold = true, .wrap = false};

/// A drop: its icon on the frame of its rarity, the count in the corner.
void buildDropCell(GameObject& root)
{
    // The child names are a contract: fillDropCell() finds the frame, the icon and the count by
    // them, and a renamed child would stay as it was built.
    rectTransformOf(root).setSizeDelta({kDropCell, kDropCell});
    placeIn(root, Anchor::Stretch, {0, 0}, picture(kPlainFrame, {kDropCell, kDropCell}, "frame"));
    placeIn(root, Anchor::Center, {0, 0}, picture("", {kDropCell - 20, kDropCell - 20}, "icon"));
    placeIn(root, Anchor::BottomRight, {-6, 4}, text("", {kDropCell - 8, 32}, kCount, "text_count"));
}

/// One comment: the speaker's portrait with its line on a dark strip.
void buildBubble(GameObject& root)
{
    constexpr glm::vec2 kBubble{420, 88};
    RectTransform& rect = rectTransformOf(root);
    rect.setSizeDelta(kBubble);
    // With anchor and pivot both in the lower-left corner, an anchored position is the distance of
    // the strip's corner from its parent's corner, which is how the lanes are measured.
    rect.setAnchor({0, 0});
    rect.setPivot({0, 0});
    // A comment drifts over the panel's buttons: taps go through it.
    placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kOverlay, kBubble, "bg")).get<Image>()->raycastTarget =
        false;
    auto& talk = root.add<DanMu_FightEndTalk>();
    talk.skelUI父节点 = placeIn(root, Anchor::Left, {8, 0}, picture("", {72, 80}, "skelUI父节点"));
    talk.text = placeIn(root, Anchor::Left, {92, 0},
                        text("", {316, 72},
                             {.size = theme::text::kSmall,
                              .color = theme::color::kLight,
                              .alignment = Alignment::Left,
                              .bestFit = true,
                              .minSize = 16},
                             "text"))
                    .get<Label>();
}

const TemplateRegistration kDropCellRegistration{std::string(kDropCellTemplate), buildDropCell};
const TemplateRegistration kBubbleRegistration{std::string(kBubbleTemplate), buildBubble};

std::array<Ref<GameObject>, StageResultPanels::kPortraitSlots> portraitSlots(SceneBuilder& scene, GameObject& sheet,
                                                                             float top)
{
    std::array<Ref<GameObject>, StageResultPanels::kPortraitSlots> slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Centres six slots: the first stands at -2.5 * 108 = -270, the last at 270. The 2.5 is
        // half of kPortraitSlots - 1 and has to follow that constant.
        const float x = (static_cast<float>(i) - 2.5f) * kPortraitStep;
        GameObject& slot =
            scene.place(sheet, Anchor::Top, {x, top}, picture("", kPortrait, fmt::format("heroSkelUI_{}", i)));
        slot.get<Image>()->color = {1, 1, 1, 0};
        slots[i] = &slot;
    }
    return slots;
}

// Builds what both outcomes share and hands the sheet back through `sheetOut`, so that the caller
// can add the rest. The pointer is for building and is not kept in the Panel.
StageResultPanels::Panel resultSheet(SceneBuilder& scene, GameObject& canvas, const char* name, const char* verdict,
                                     glm::vec2 size, GameObject*& sheetOut)
{
    StageResultPanels::Panel panel;
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    panel.veil = &veil;
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, zorvak::panel(theme::picture::kParchment, size));
    GameObject& ribbon =
        scene.place(sheet, Anchor::Top, {0, 44}, zorvak::panel(theme::picture::kRibbon, {440, 112}, "ribbon"));
    scene.place(ribbon, Anchor::Center, {0, 10}, title(verdict, {320, 64}));
    panel.heroSkelUIList = portraitSlots(scene, sheet, -88);
    // The bubble layer hangs on the canvas beside the veil, not under it, so hiding the veil does
    // not hide it. showPortraits() empties it before a new result.
    GameObject& bubbles =
        scene.place(canvas, Anchor::Stretch, {0, 0}, picture("", {0, 0}, std::string("弹幕_") + name));
    bubbles.get<Image>()->color = {1, 1, 1, 0};
    panel.弹幕itemList = &bubbles;
    sheetOut = &sheet;
    return panel;
}

void showPortraits(const StageResultPanels::Panel& panel, const std::vector<std::shared_ptr<HeroModel>>& heroes)
{
    // All slots are hidden first, since an earlier result may have used more of them than this
    // one.
    for (const Ref<GameObject>& slot : panel.heroSkelUIList)
        setShown(slot, false);
    if (GameObject* bubbles = panel.弹幕itemList.get())
        Common::DeleteAllChildren(*bubbles);
    // Heroes beyond the sixth get no portrait.
    const std::size_t shown = std::min(heroes.size(), panel.heroSkelUIList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        GameObject* slot = panel.heroSkelUIList[i].get();
        // A missing hero leaves a gap: it still counts in `shown`, and its slot stays hidden.
        if (!slot || !heroes[i])
            continue;
        slot->setActive(true);
        // The row of those shown stands in the middle.
        RectTransform& rect = rectTransformOf(*slot);
        // With three heroes the places are -108, 0 and 108; with four they are -162, -54, 54 and
        // 162. `shown - 1` cannot wrap below zero, as the loop does not run without heroes.
        const float x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * kPortraitStep;
        rect.setAnchoredPosition({x, rect.anchoredPosition().y});
        Common::DeleteAllChildren(*slot);
        if (heroes[i]->SkelUIPath.empty())
            continue;
        // The portrait is centred on its slot but keeps the depth its template gave it.
        if (Ref<GameObject> portrait = world().instantiate(heroes[i]->SkelUIPath, slot)) {
            const float depth = portrait->transform().localPosition().z;
            portrait->transform().setLocalPosition({0, 0, depth});
        }
    }
}

/// Draws one of the values left in `pool` and takes it out.
float drawFrom(std::vector<float>& pool)
{
    // The pool must not be empty; showBubbles() checks that before drawing. The index is used as
    // it comes, so this relies on range() leaving out its upper bound, here the pool's size.
    const auto index = static_cast<std::size_t>(rng().range(0, static_cast<int>(pool.size())));
    const float value = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}

void showBubbles(const StageResultPanels::Panel& panel, const std::vector<std::shared_ptr<HeroModel>>& heroes,
                 std::string (*line)())
{
    GameObject* bubbles = panel.弹幕itemList.get();
    if (!bubbles || heroes.size() < kBubbleHeroes)
        return;
    // Working copies, which drawFrom() empties: no two bubbles of one result share a height or a
    // starting offset.
    std::vector<float> heights(kBubbleHeights.begin(), kBubbleHeights.end());
    std::vector<float> offsets(kBubbleOffsets.begin(), kBubbleOffsets.end());
    for (const auto& hero : heroes) {
        // There are five places for bubbles; a sixth hero has none left.
        if (!hero || heights.empty() || offsets.empty())
            break;
        Ref<GameObject> bubble = world().instantiate(kBubbleTemplate, bubbles);
        if (!bubble)
            return;
        DanMuTalkInfo info;
        info.heroIconPath = hero->SkelUIPath;
        info.posY = drawFrom(heights);
        info.posX = drawFrom(offsets) + kBubbleStartX;
        info.content = line();
        if (auto* talk = bubble->get<DanMu_FightEndTalk>())
            talk->Setup(info);
    }
}

// Looks through the heroes first, then the footmen, so a hero wins if both lists hold the name.
// The pointer belongs to GameMan's lists and is for immediate use; nullptr means that neither list
// knows the name.
const HeroModel* runModelOf(const std::string& heroName)
{
    for (const auto& model : GameMan::Instance().HeroList)
        if (model && model->HeroName == heroName)
            return model.get();
    for (const auto& model : GameMan::Instance().FootmanList)
        if (model && model->HeroName == heroName)
            return model.get();
    return nullptr;
}

void showStatistics(GameObject& list)
{
    Common::DeleteAllChildren(list);
    const TotalsMap& totals = GameMan::Instance().dictPlayerTotal_HeroName_HeroBase;
    // The maxima are taken over the whole map before the first row is made, so that all rows are
    // measured against the same values.
    const TotalsMaxima best = totalsMaxima(totals);
    const FightTotalMaxima maxima{.输出 = best.damageDealt, .承伤 = best.damageTaken, .控制 = best.controlTime};
    for (const auto& [name, entry] : totals) {
        if (!entry)
            continue;
        Ref<GameObject> row = world().instantiate(Panel_FightTotal::kRowTemplate, &list);
        if (!row)
            return;
        row->transform().setLocalScale({kStatisticsScale, kStatisticsScale, 1});
        if (auto* item = row->get<Pref_TotalItem>()) {
            // If the name is in neither list, the row still appears, with an empty portrait path.
            const HeroModel* model = runModelOf(name);
            item->Setup(*entry, model ? model->SkelUIPath : std::string(), maxima);
        }
    }
}

// An item takes precedence over gear. A drop with neither keeps the plain frame, has no icon and
// still shows its count.
void fillDropCell(GameObject& cell, const BossDropItem& drop)
{
    Image* frame = nullptr;
    Image* icon = nullptr;
    Label* count = nullptr;
    for (const auto& child : cell.children()) {
        if (child->name() == "frame")
            frame = child->get<Image>();
        else if (child->name() == "icon")
            icon = child->get<Image>();
        else if (child->name() == "text_count")
            count = child->get<Label>();
    }
    std::string framePath = kPlainFrame;
    std::string iconPath;
    int shown = drop.dropCount;
    if (drop.item) {
        iconPath = drop.item->iconPath;
        // With isHero碎片 set, the item's id is looked up as a hero's and that hero's icon is shown;
        // if no hero is found, the item's own icon stays.
        if (drop.item->isHero碎片)
            if (const auto hero = GameMan::Instance().heroModel_dic.find(drop.item->id))
                iconPath = hero->IconPath;
        // An empty path means no rarity frame, and the plain one stays.
        if (const std::string rarity = framePathOf(*drop.item); !rarity.empty())
            framePath = rarity;
    } else if (drop.gear) {
        iconPath = drop.gear->iconPath;
        shown = 1;
        if (const std::string rarity = framePathOf(*drop.gear); !rarity.empty())
            framePath = rarity;
    }
    if (frame)
        frame->picture = framePath;
    if (icon)
        icon->picture = iconPath;
    // A single piece needs no number: a count of 1 leaves the corner empty, a count of 3 writes
    // "x3".
    if (count)
        count->text = shown > 1 ? fmt::format("x{}", shown) : std::string();
}

} // namespace

// The button callbacks hold `end` by reference, so it has to live as long as the buttons do.
// `bound` is just written to here and is not captured.
void placeStageResultPanels(SceneBuilder& scene, GameObject& canvas, FightEndMan& end, StageResultPanels& bound)
{
    GameObject* sheet = nullptr;
    bound.win = resultSheet(scene, canvas, "panel_win", "胜利", kWinSheet, sheet);
    scene.place(*sheet, Anchor::Top, {0, -224}, text("战斗统计", {400, 40}, kHeader));
    GameObject& rows = scene.place(*sheet, Anchor::Top, {0, -272}, picture("", kStatistics, "itemList"));
    rows.get<Image>()->color = {1, 1, 1, 0};
    auto& column = rows.add<ColumnLayout>();
    column.spacing = -16;
    column.childAlignment = Alignment::Top;
    bound.statistics = &rows;
    scene.place(*sheet, Anchor::Top, {0, -788}, text("掉落", {400, 40}, kHeader));
    GameObject& drops = scene.place(*sheet, Anchor::Top, {0, -836}, picture("", kDrops, "dropItemList"));
    drops.get<Image>()->color = {1, 1, 1, 0};
    auto& grid = drops.add<GridLayout>();
    grid.cellSize = {kDropCell, kDropCell};
    grid.spacing = {12, 12};
    grid.childAlignment = Alignment::Top;
    bound.dropItemList = &drops;
    bound.noDrops = &scene.place(*sheet, Anchor::Top, {0, -880},
                                 text("本次没有掉落", {400, 40}, {.color = theme::color::kMuted}, "text_noDrops"));
    scene.place(*sheet, Anchor::BottomLeft, {24, 32},
                button(
                    "返回", ButtonRole::Neutral, [&end] { end.Btn_Back(); }, kButton, "Btn_Back"));
    scene.place(*sheet, Anchor::Bottom, {0, 32},
                button(
                    "再来一次", ButtonRole::Other, [&end] { end.Btn_PlayAgain(); }, kButton, "Btn_PlayAgain"));
    bound.nextStageButton =
        &scene.place(*sheet, Anchor::BottomRight, {-24, 32},
                     button(
                         "下一关", ButtonRole::Main, [&end] { end.Btn_NextStage(); }, kButton, "Btn_NextStage"));

    // `sheet` now points at the loss sheet; what is placed from here on goes there.
    bound.lost = resultSheet(scene, canvas, "panel_Lost", "失败", kLostSheet, sheet);
    scene.place(*sheet, Anchor::Top, {0, -240},
                text("胜败乃兵家常事，调整阵容再来一次吧", {600, 48}, {.color = theme::color::kMuted, .bestFit = true},
                     "text_tip"));
    // A lost stage says where to grow stronger, so that the way on is not only the same fight again.
    scene.place(*sheet, Anchor::Top, {0, -304},
                text("回营地在「图鉴」里升级英雄，再来挑战", {600, 80}, {.size = theme::text::kSmall, .bestFit = true},
                     "text_way"));
    scene.place(*sheet, Anchor::BottomLeft, {48, 32},
                button(
                    "返回", ButtonRole::Neutral, [&end] { end.Btn_Back(); }, {260, 96}, "Btn_Back"));
    scene.place(*sheet, Anchor::BottomRight, {-48, 32},
                button(
                    "再来一次", ButtonRole::Main, [&end] { end.Btn_PlayAgain(); }, {260, 96}, "Btn_PlayAgain"));
    bound.hideAll();
}

void StageResultPanels::hideAll()
{
    setShown(win.veil, false);
    setShown(lost.veil, false);
}

void StageResultPanels::showWin(const std::vector<std::shared_ptr<HeroModel>>& heroes,
                                const std::vector<BossDropItem>& drops)
{
    setShown(win.veil, true);
    // showPortraits() also clears the bubble layer, so it has to run before showBubbles(); the
    // other way round the new bubbles would be deleted at once.
    showPortraits(win, heroes);
    showBubbles(win, heroes, CommonFightEndTalk::RandomWinText);
    if (GameObject* rows = statistics.get())
        showStatistics(*rows);
    GameObject* cells = dropItemList.get();
    if (cells)
        Common::DeleteAllChildren(*cells);
    // Set before the check on `cells`, so the notice is right even without a cell list.
    setShown(noDrops, drops.empty());
    if (!cells)
        return;
    for (const BossDropItem& drop : drops)
        if (Ref<GameObject> cell = world().instantiate(kDropCellTemplate, cells))
            fillDropCell(*cell, drop);
}

// Leaves the win panel as it is, just as showWin() leaves this one: to switch from one to the
// other, hideAll() has to come in between.
void StageResultPanels::showLost(const std::vector<std::shared_ptr<HeroModel>>& heroes)
{
    setShown(lost.veil, true);
    showPortraits(lost, heroes);
    showBubbles(lost, heroes, CommonFightEndTalk::RandomFailText);
}

} // namespace zorvak
