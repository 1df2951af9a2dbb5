// What one frame of a busy screen costs the widgets: a canvas with a scroll list of 60 rows, each a button with a
// picture, an icon and two texts, laid out by a column that fits its content.
#include "engine/input/event_system.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_raycast.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zorvak {
namespace {

constexpr int kRows = 60;

// Makes a named child under the parent and returns its rect, from which callers reach the object
// to add components.
RectTransform& widget(GameObject& parent, const std::string& name, glm::vec2 size)
{
    RectTransform& rect = rectTransformOf(world().createObject(name, &parent));
    rect.setSizeDelta(size);
    return rect;
}

// Starts from a cleared world, because every benchmark here builds the screen anew and the library
// may call one several times to settle its iteration count.
void buildListScreen()
{
    world().clear();
    world().startEmptyScene("bench", Orientation::Portrait);
    GameObject& root = world().createObject("Canvas");
    root.add<Canvas>();
    RectTransform& viewport = widget(root, "viewport", {700, 1200});
    viewport.object().add<Image>();
    auto& list = viewport.object().add<ScrollList>();
    RectTransform& content = widget(viewport.object(), "content", {0, 0});
    // Both anchors lie on the viewport's top edge, from left to right, so a width of 0 means the
    // viewport's full width; with the pivot at the top, the fitted height grows downwards.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    auto& column = content.object().add<ColumnLayout>();
    column.controlChildWidth = true;
    column.spacing = 8;
    content.object().add<ContentSizeFitter>();
    list.content = content;
    // Rows of 120 with 59 gaps of 8 come to 7672 units against a viewport of 1200, so most rows
    // lie outside it.
    for (int i = 0; i < kRows; ++i) {
        RectTransform& row = widget(content.object(), "row" + std::to_string(i), {700, 120});
        row.object().add<Image>().type = ImageType::Sliced;
        row.object().add<Button>();
        widget(row.object(), "icon", {96, 96}).object().add<Image>();
        widget(row.object(), "title", {400, 40}).object().add<Label>().text = "英雄名称";
        widget(row.object(), "price", {200, 40}).object().add<Label>().text = "100";
    }
    // Runs one frame before any timing starts, keeping the first frame's work out of the
    // measurements.
    world().step();
}

void BM_DrawListScreen(benchmark::State& state)
{
    buildListScreen();
    RecordingPainter painter;
    for (auto _ : state) {
        painter.clear();
        drawUi(painter);
        benchmark::DoNotOptimize(painter.commands().data());
    }
}
BENCHMARK(BM_DrawListScreen);

void BM_RaycastListScreen(benchmark::State& state)
{
    buildListScreen();
    for (auto _ : state)
        benchmark::DoNotOptimize(raycastUi({375, 700}));
}
BENCHMARK(BM_RaycastListScreen);

// Down and up share pointer 0 and one point, which makes a whole tap; no world step runs between
// taps, so only the event handling is timed.
void BM_TapListScreen(benchmark::State& state)
{
    buildListScreen();
    for (auto _ : state) {
        eventSystem().pointerDown(0, {375, 700});
        eventSystem().pointerUp(0, {375, 700});
    }
}
BENCHMARK(BM_TapListScreen);

// Times the layout call alone, on the screen's one column, without a frame around it.
void BM_LayoutListScreen(benchmark::State& state)
{
    buildListScreen();
    auto* column = world().findFirst<ColumnLayout>();
    for (auto _ : state)
        column->layoutNow();
}
BENCHMARK(BM_LayoutListScreen);

} // namespace
} // namespace zorvak
