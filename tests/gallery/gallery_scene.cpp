// The gallery: every widget of the theme, rich text, an animated figure and a unit pathing round a wall, on one
// screen. Scripts and people look at it to see that the engine and the theme work together.

#include "gallery_board.h"
#include "gallery_figure.h"
#include "grid_walker.h"
#include "link_label.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/view/scene_camera.h"
#include "engine/view/skeleton_renderer.h"

#include <fmt/format.h>

namespace zorvak::gallery {
namespace {

using theme::ButtonRole;

constexpr float kMargin = 32;
constexpr float kColumnWidth = 520;
constexpr float kColumnHeight = 936;
constexpr float kColumnTop = -112;
// Width left for content inside a column: 520 - 2 * 32 = 456.
constexpr float kInner = kColumnWidth - 2 * kMargin;
// Two of these fill a row of a column: placed at the left and right margins, they leave exactly
// two theme steps between them.
constexpr glm::vec2 kHalfButton{(kInner - 2 * theme::kStep) / 2, 104};
constexpr float kRichWidth = 752;
constexpr float kRichHeight = 344;
constexpr int kListRows = 30;
/// The world shows 100 design pixels to the unit, so the stage lines up with the canvas beside it.
constexpr float kCameraSize = 5.4f;
// Turns rig units into world units: the 40 unit body becomes 0.88 world units, or 88 design
// pixels.
constexpr float kFigureScale = 0.022f;
constexpr glm::vec2 kFigureFeet{3.3f, -3.4f};

constexpr std::string_view kRichSample =
    "<color=#A8322A>红色</color>、<size=40>大号</size>、<b>粗体</b>的字，"
    "还有<link=\"treasure\"><color=#2A64A8><b>宝箱</b></color></link>和"
    "<link=\"ranger\"><color=#25664B><b>游侠</b></color></link>两个链接，点一下试试 🎉";

// The grid measures 21 * 0.2 = 4.2 by 26 * 0.2 = 5.2 units, so it spans x from 5.0 to 9.2. The
// wall spans x from 5.05 to 8.05 and lies across the straight line between the flags at x 5.9. Its
// left end leaves only 0.05 units, less than one node, while 1.15 units stay open on the right, so
// the way round leads there. Moving the wall, the grid or a flag changes this balance.
const GridWalker::Layout kStage{
    .gridCenter = {7.1f, -2.32f},
    .gridWidth = 21,
    .gridDepth = 26,
    .nodeSize = 0.2f,
    .wallCenter = {6.55f, -2.32f},
    .wallSize = {3.0f, 0.5f},
    .flags = {{5.9f, -4.3f}, {5.9f, -0.45f}},
    .speed = 1.6f,
};

TextLook heading()
{
    return {.size = theme::text::kTitle - 8, .bold = true};
}

TextLook note(Alignment alignment = Alignment::Center)
{
    return {.size = theme::text::kSmall, .color = theme::color::kMuted, .alignment = alignment};
}

// Places a parchment panel with its heading and returns the panel, so that the caller can place
// controls relative to it. Offsets from a top anchor are negative going down; left is measured
// from the canvas edge.
GameObject& column(SceneBuilder& scene, GameObject& canvas, float left, std::string_view caption, std::string name)
{
    GameObject& made = scene.place(canvas, Anchor::TopLeft, {left, kColumnTop},
                                   panel(theme::picture::kParchment, {kColumnWidth, kColumnHeight}, std::move(name)));
    scene.place(made, Anchor::Top, {0, -kMargin}, text(std::string(caption), {kInner, 56}, heading(), "heading"));
    return made;
}

// Lays out three rows of two cells. The rows start at -104, -216 and -328, so buttons 104 high
// leave a gap of 8. The sixth cell holds the status text that the handlers write to.
void buildButtons(SceneBuilder& scene, GameObject& panel, GalleryBoard& board)
{
    struct ButtonRow {
        std::string_view caption;
        ButtonRole role;
        Anchor anchor;
        float x;
        float y;
    };
    constexpr ButtonRow kButtons[] = {
        {.caption = "主要", .role = ButtonRole::Main, .anchor = Anchor::TopLeft, .x = kMargin, .y = -104},
        {.caption = "其他", .role = ButtonRole::Other, .anchor = Anchor::TopRight, .x = -kMargin, .y = -104},
        {.caption = "危险", .role = ButtonRole::Danger, .anchor = Anchor::TopLeft, .x = kMargin, .y = -216},
        {.caption = "普通", .role = ButtonRole::Neutral, .anchor = Anchor::TopRight, .x = -kMargin, .y = -216},
    };
    for (const ButtonRow& row : kButtons) {
        // The handler runs long after this loop, so it captures its own copy of the string. The
        // board is captured by reference instead and must live as long as the buttons.
        const std::string caption(row.caption);
        scene.place(panel, row.anchor, {row.x, row.y},
                    button(
                        caption, row.role, [&board, caption] { board.showStatus("点了：" + caption); }, kHalfButton));
    }
    // The handler is real on purpose: if its text ever appears in the status, the button has
    // reacted although it is switched off below.
    GameObject& off =
        scene.place(panel, Anchor::TopLeft, {kMargin, -328},
                    button(
                        "禁用", ButtonRole::Neutral, [&board] { board.showStatus("点了：禁用"); }, kHalfButton));
    off.get<Button>()->setInteractable(false);
    // Best fit lets texts of different lengths, from button names to the chosen difficulty, share
    // this fixed cell.
    GameObject& status = scene.place(panel, Anchor::TopRight, {-kMargin, -328},
                                     text("还没有点", kHalfButton, {.bold = true, .bestFit = true}, "status"));
    board.status = status.get<Label>();
}

void buildControls(SceneBuilder& scene, GameObject& panel, GalleryBoard& board)
{
    // The toggle starts on before its listener is added, so building the scene leaves the first
    // status text alone.
    GameObject& music = scene.place(panel, Anchor::TopLeft, {kMargin, -456}, toggle("音乐", true, "music"));
    music.get<Toggle>()->onValueChanged.add([&board](bool on) { board.showStatus(on ? "音乐：开" : "音乐：关"); });

    // The slider gives up 136 of the inner width: 120 for the value text at the right and 16 as a
    // gap.
    GameObject& volume = scene.place(panel, Anchor::TopLeft, {kMargin, -544}, slider(kInner - 136, 100, "volume"));
    Slider& volumeSlider = *volume.get<Slider>();
    volumeSlider.setWholeNumbers(true);
    // Sets the starting value without telling listeners. The text placed beside the slider repeats
    // the 60 by hand, so the two numbers must be changed together.
    volumeSlider.setValueWithoutNotify(60);
    volumeSlider.onValueChanged.add([&board](float value) { board.showSliderValue(value); });
    GameObject& volumeText = scene.place(panel, Anchor::TopRight, {-kMargin, -544},
                                         text("音量 60", {120, 56}, {.alignment = Alignment::Right}, "volumeText"));
    board.sliderValue = volumeText.get<Label>();

    GameObject& level = scene.place(panel, Anchor::TopLeft, {kMargin, -632},
                                    dropdown({"简单", "普通", "困难", "噩梦"}, kInner, "difficulty"));
    // The index passed by the event is ignored and the text is read from the dropdown itself, so
    // the list of choices stands in one place. The captured object must live as long as the
    // listener.
    level.get<Dropdown>()->onValueChanged.add(
        [&board, &level](int) { board.showStatus("难度：" + level.get<Dropdown>()->chosenText()); });

    GameObject& name = scene.place(panel, Anchor::TopLeft, {kMargin, -728}, inputField("输入名字", kInner, 12, "name"));
    name.get<InputField>()->onValueChanged.add([&board](const std::string& typed) { board.showTyped(typed); });
    // The starting text equals the one GalleryBoard::showTyped writes for empty input, so clearing
    // the field brings the label back to how it began.
    GameObject& echo = scene.place(panel, Anchor::TopLeft, {kMargin, -808},
                                   text("还没有输入", {kInner, 48}, {.alignment = Alignment::Left}, "typed"));
    board.typed = echo.get<Label>();
    scene.place(panel, Anchor::Bottom, {0, kMargin + 8}, text("中文可以用输入法打", {kInner, 40}, note(), "imeNote"));
}

void buildListAndPictures(SceneBuilder& scene, GameObject& frame, GalleryBoard& board)
{
    std::vector<Widget> rows;
    // Rows count from 1 because the number is shown as it is and also passed to showRow. Each
    // fifth row, 5 to 30, takes the other button role, which makes movement of the list easy to
    // see.
    for (int row = 1; row <= kListRows; ++row)
        rows.push_back(button(
            fmt::format("第 {} 行", row), row % 5 == 0 ? ButtonRole::Other : ButtonRole::Neutral,
            [&board, row] { board.showRow(row); }, {kInner, 72}, fmt::format("row{}", row)));
    // Thirty rows of 72 need at least 2160 in height against the 352 shown, so the list has to
    // scroll.
    scene.place(frame, Anchor::Top, {0, -104}, scrollList({kInner, 352}, rows, "rows"));
    GameObject& chosen =
        scene.place(frame, Anchor::Top, {0, -480}, text("拖动或滚动列表", {kInner, 40}, {.bold = true}, "chosenRow"));
    board.chosenRow = chosen.get<Label>();

    scene.place(frame, Anchor::TopLeft, {kMargin, -568}, panel(theme::picture::kWood, {280, 152}, "nineSlice"));
    scene.place(frame, Anchor::TopLeft, {kMargin, -728}, text("九宫格", {280, 40}, note(), "nineSliceNote"));
    // The empty star shows what the dial fills.
    scene.place(frame, Anchor::TopRight, {-kMargin - 8, -576}, picture("ui/icon/star_empty", {136, 136}, "dialBack"));
    // The dial has the same anchor, offset and size as the empty star placed before it, so its
    // filled part covers that star exactly. Change both together.
    GameObject& dial =
        scene.place(frame, Anchor::TopRight, {-kMargin - 8, -576}, picture("ui/icon/star", {136, 136}, "dial"));
    Image& dialImage = *dial.get<Image>();
    // The dial needs the filled type and a radial method for the fill amount, which the board sets
    // each frame, to show as a turning sweep.
    dialImage.type = ImageType::Filled;
    dialImage.fillMethod = FillMethod::Radial;
    board.dial = dialImage;
    scene.place(frame, Anchor::TopRight, {-kMargin, -728}, text("填充", {152, 40}, note(), "dialNote"));

    // The bar is driven as a slider: the board writes a fraction of one to it each frame and the
    // same fraction as a percentage to the text below.
    GameObject& bar = scene.place(frame, Anchor::Top, {0, -792}, progressBar(kInner, "progress"));
    board.progress = bar.get<Slider>();
    GameObject& percent = scene.place(frame, Anchor::Top, {0, -840},
                                      text("0%", {kInner, 40}, {.size = theme::text::kSmall, .bold = true}, "percent"));
    board.progressText = percent.get<Label>();
}

void buildRichText(SceneBuilder& scene, GameObject& canvas, GalleryBoard& board)
{
    GameObject& frame = scene.place(canvas, Anchor::TopRight, {-kMargin, kColumnTop},
                                    panel(theme::picture::kParchment, {kRichWidth, kRichHeight}, "richPanel"));
    scene.place(frame, Anchor::Top, {0, -kMargin},
                text("富文本", {kRichWidth - 2 * kMargin, 56}, heading(), "heading"));
    // The alignment must stay top left and the rich flag on, because LinkLabel lays the text out
    // again with those settings to find the tapped link. With another alignment the taps would
    // miss the words.
    GameObject& sample = scene.place(
        frame, Anchor::Top, {0, -96},
        text(std::string(kRichSample), {kRichWidth - 2 * kMargin, 160}, {.alignment = Alignment::TopLeft}, "richText"));
    sample.get<Label>()->rich = true;
    // The id handed to the listener is the one written in the sample's link tag, "treasure" or
    // "ranger".
    sample.add<LinkLabel>().onLink.add([&board](const std::string& id) { board.showLink(id); });
    GameObject& shown = scene.place(frame, Anchor::Bottom, {0, kMargin + 4},
                                    text("还没有点链接", {kRichWidth - 2 * kMargin, 40}, {.bold = true}, "linkTapped"));
    board.tappedLink = shown.get<Label>();
}

void buildStage(SceneBuilder& scene, GameObject& canvas, GalleryBoard& board)
{
    // The ranger and the stage are world objects seen through the camera, whereas the titles,
    // texts and button around them lie on the canvas. Moving one side means moving the other to
    // keep them lined up.
    GameObject& ranger = scene.object("ranger");
    ranger.transform().setPosition({kFigureFeet, 0});
    ranger.transform().setLocalScale({kFigureScale, kFigureScale, 1});
    auto& figure = ranger.add<SkeletonRenderer>();
    figure.setFigure(rangerFigure());
    board.figure = figure;

    GameObject& stage = scene.object("stage");
    auto& walker = stage.add<GridWalker>();
    // The walker does nothing in its frames until it has been set up, so this call is what starts
    // the walk.
    walker.setUp(kStage);
    board.walker = walker;

    scene.place(canvas, Anchor::BottomRight, {-432, 560}, title("动画", {240, 64}, "figureTitle"));
    scene.place(canvas, Anchor::BottomRight, {-96, 560}, title("寻路", {240, 64}, "pathTitle"));
    // The text names the first entry of shownMotions(), which the board plays and writes again on
    // start. Its offset of 136 rests it on the button below, which starts at 32 and is 104 high.
    GameObject& motion = scene.place(
        canvas, Anchor::BottomRight, {-480, 136},
        text("动作：呼吸", {192, 48}, {.color = theme::color::kLight, .bold = true, .outlined = true}, "motion"));
    board.motion = motion.get<Label>();
    GameObject& arrivals = scene.place(
        canvas, Anchor::BottomRight, {-96, 56},
        text("到达旗子 0 次", {240, 40},
             {.size = theme::text::kSmall, .color = theme::color::kLight, .bold = true, .outlined = true}, "arrivals"));
    board.arrivals = arrivals.get<Label>();
    scene.place(canvas, Anchor::BottomRight, {-480, 32},
                button(
                    "换动作", ButtonRole::Other, [&board] { board.nextMotion(); }, {192, 104}, "nextMotion"));
}

// The board is created before the panels because each builder hands it the parts it made and
// captures it in handlers. By the end all its references are filled, which its start and frame
// methods depend on. A new reference in the board needs its assignment in one of these builders.
void buildGalleryScene(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    auto& view = camera.add<SceneCamera>();
    // The size is half the height seen: 2 * 5.4 units at 100 pixels each make 1080 design pixels.
    view.size = kCameraSize;
    view.background = Color::hex("#4F6A4A");

    GameObject& canvas = scene.canvas();
    auto& board = canvas.add<GalleryBoard>();
    GameObject& ribbon =
        scene.place(canvas, Anchor::Top, {0, -4}, panel(theme::picture::kRibbon, {560, 112}, "ribbon"));
    scene.place(ribbon, Anchor::Center, {0, 8}, title("部件展示", {400, 64}));

    GameObject& controls = column(scene, canvas, kMargin, "按钮与控件", "controls");
    buildButtons(scene, controls, board);
    buildControls(scene, controls, board);
    // The second column starts at 2 * 32 + 520 = 584, one margin after the first one ends at 552.
    GameObject& pictures = column(scene, canvas, 2 * kMargin + kColumnWidth, "列表与图片", "pictures");
    buildListAndPictures(scene, pictures, board);
    buildRichText(scene, canvas, board);
    buildStage(scene, canvas, board);
}

// The builder is local to this file, so it can be reached only through the pointer stored in this
// entry.
const SceneEntry kGalleryScene{"gallery", Orientation::Landscape, buildGalleryScene};

} // namespace
} // namespace zorvak::gallery
