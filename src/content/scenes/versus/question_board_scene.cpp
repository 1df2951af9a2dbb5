// "2QandAList": the question board, across the screen. A parchment board of the latest questions, each row a question
// with its answer below it, scrolled by the finger; the ask button opens the panel to type and send a question; the
// back button returns to the menu.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/versus/questions/qa_manage.h"

#include <string>

namespace zorvak {
namespace {

using theme::ButtonRole;

// The board's pref_qaItem and the registration at the end both take this path. They must stay the
// same, because the row is found by this text alone.
constexpr std::string_view kRowTemplate = "Prefabs/UI/pref_qaItem";
constexpr glm::vec2 kBoard{1680, 880};
constexpr glm::vec2 kList{1600, 680};
// A row is as wide as kList. Its texts start at 88 and are 1480 wide, so they end at 1568 and
// leave 32 free on the right.
constexpr glm::vec2 kRow{1600, 176};
constexpr int kAskOrder = 10;
constexpr int kQuestionLimit = 200;

// Both looks use bestFit because the label boxes are fixed: a long question has to shrink into 72
// units of height, as the row does not grow with its text.
const TextLook kQuestion{.bold = true, .alignment = Alignment::Left, .bestFit = true};
const TextLook kAnswer{.color = theme::color::kMuted, .alignment = Alignment::Left, .bestFit = true};

// Builds one row on a root object that the caller supplies. It sizes and decorates that root, then
// binds the two labels into the QAItem on it, so the item can be filled without searching for its
// children.
void buildRow(GameObject& root)
{
    // A template builder receives only its root, so it makes its own SceneBuilder over the current
    // scene.
    SceneBuilder scene(world().scene());
    rectTransformOf(root).setSizeDelta(kRow);
    auto& sheet = root.add<Image>();
    sheet.picture = std::string(theme::picture::kParchment.picture);
    sheet.type = ImageType::Sliced;
    sheet.slice = theme::picture::kParchment.insets;
    auto& item = root.add<QAItem>();
    scene.place(root, Anchor::TopLeft, {24, -20}, picture("ui/icon/scroll", {48, 48}, "mark"));
    item.问题 =
        Ref<Label>(scene.place(root, Anchor::TopLeft, {88, -16}, text("", {1480, 72}, kQuestion, "问题")).get<Label>());
    item.回答 =
        Ref<Label>(scene.place(root, Anchor::TopLeft, {88, -92}, text("", {1480, 64}, kAnswer, "回答")).get<Label>());
    // Players typed these texts: never read them as markup.
    item.问题->rich = false;
    item.回答->rich = false;
}

// Builds the ask panel on a canvas of its own, so one setActive call shows or hides the veil, the
// sheet and the input together. The board keeps the canvas and the input field; the buttons only
// forward to its methods.
void addAskPanel(SceneBuilder& scene, QAManage& board)
{
    GameObject& canvas = scene.canvas("canvas_发帖", kAskOrder);
    board.canvas_发帖 = Ref<GameObject>(&canvas);
    scene.place(canvas, Anchor::Stretch, {0, 0}, shade("veil"));
    GameObject& sheet = scene.place(canvas, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {1200, 520}));
    scene.place(sheet, Anchor::Top, {0, -40},
                text("提个问题", {800, 64}, {.size = theme::text::kTitle, .bold = true, .wrap = false}));
    GameObject& field =
        scene.place(sheet, Anchor::Center, {0, 24}, inputField("写下你的问题", 1040, kQuestionLimit, "input_发帖内容"));
    board.input_发帖内容 = Ref<InputField>(field.get<InputField>());
    scene.place(sheet, Anchor::Bottom, {-180, 48},
                button(
                    "关闭", ButtonRole::Other, [&board] { board.Btn_ClosePanelAdd(); }, {288, 96}, "btn_close"));
    scene.place(sheet, Anchor::Bottom, {180, 48}, primaryButton("发送", [&board] { board.Btn_CreateQA(); }, {288, 96}));
    // Hidden last, once the children are placed and bound; the ask button on the board calls
    // Btn_ShowPanelAdd to open it.
    canvas.setActive(false);
}

void buildBoard(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("Canvas");
    // The picture has no size of its own here: Stretch fits it to the canvas, and without
    // preserveAspect it fills any screen shape instead of leaving bars.
    scene.place(canvas, Anchor::Stretch, {0, 0}, picture("maps/versus/海岛/ground", {0, 0}, "bg"))
        .get<Image>()
        ->preserveAspect = false;
    GameObject& sheet = scene.place(canvas, Anchor::Bottom, {0, 24}, panel(theme::picture::kWood, kBoard, "board"));
    // The button callbacks hold this component by reference, so the sheet that owns it has to live
    // as long as the buttons do.
    auto& board = sheet.add<QAManage>();
    board.pref_qaItem = std::string(kRowTemplate);
    scene.place(sheet, Anchor::Top, {0, -28}, title("问答板", {800, 72}));
    GameObject& list = scene.place(sheet, Anchor::Bottom, {0, 32}, scrollList(kList, {}, "scroll_itemList"));
    // The board gets the inner content object of the scroll list, not the list itself, as the
    // parent for its rows.
    board.bg_itemList = Ref<GameObject>(list.find("content"));
    GameObject& none = scene.place(
        sheet, Anchor::Center, {0, -32},
        text("还没有人提问, 来问第一个问题吧", {960, 64}, {.color = theme::color::kLight, .wrap = false}, "emptyNote"));
    // Starts hidden, so the invitation does not appear before the board turns it on.
    none.setActive(false);
    board.emptyNote = Ref<GameObject>(&none);
    scene.place(canvas, Anchor::TopLeft, {24, -24},
                roundButton(
                    "ui/button_back", [&board] { board.Btn_Back(); }, "btn_back"));
    scene.place(canvas, Anchor::TopRight, {-24, -24},
                primaryButton("我要提问", [&board] { board.Btn_ShowPanelAdd(); }, {288, 104}));
    addAskPanel(scene, board);
    // Order 15 puts the toast above the ask panel at 10, so a message stays visible while that
    // panel is open.
    scene.place(scene.canvas("Canvas_提示", kAskOrder + 5), Anchor::Bottom, {0, 200}, toast());
}

const TemplateRegistration kRowRegistration{std::string(kRowTemplate), buildRow};
const SceneEntry kBoardScene{std::string(QAManage::kSceneName), Orientation::Landscape, buildBoard};

} // namespace
} // namespace zorvak
