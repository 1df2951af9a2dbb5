/*
 * Turns what happens on the gallery's controls into status texts and refreshes the moving parts
 * once a frame. The references must be filled before the first start or frame, since the methods
 * write straight through them. Game time alone drives the bar and the dial, while one motion index
 * picks both the animation and its caption, so the two stay in step.
 */
#include "gallery_board.h"

#include "gallery_figure.h"
#include "grid_walker.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/view/skeleton_renderer.h"

#include <fmt/format.h>

#include <cmath>

namespace zorvak::gallery {
namespace {

constexpr float kProgressSeconds = 6;
constexpr float kDialSeconds = 3;

float cycle(double time, float period)
{
    // The remainder is taken in double before narrowing, so a long running time keeps its
    // fraction; 7.5 seconds with a period of 6 give 1.5 / 6 = 0.25.
    return static_cast<float>(std::fmod(time, period)) / period;
}

} // namespace

void GalleryBoard::showStatus(const std::string& text)
{
    status->text = text;
}

void GalleryBoard::showSliderValue(float value)
{
    sliderValue->text = fmt::format("音量 {}", static_cast<int>(std::lround(value)));
}

void GalleryBoard::showTyped(const std::string& text)
{
    typed->text = text.empty() ? "还没有输入" : "输入：" + text;
}

void GalleryBoard::showRow(int row)
{
    chosenRow->text = fmt::format("选中：第 {} 行", row);
}

void GalleryBoard::showLink(const std::string& id)
{
    tappedLink->text = "点了链接：" + id;
}

void GalleryBoard::nextMotion()
{
    // The remainder wraps the last motion, index 6 of seven, back to index 0.
    motionIndex_ = (motionIndex_ + 1) % shownMotions().size();
    playMotion();
}

void GalleryBoard::playMotion()
{
    const ShownMotion& shown = shownMotions()[motionIndex_];
    figure->player().state().setAnimation(0, shown.animation, shown.loop);
    motion->text = fmt::format("动作：{}", shown.caption);
}

void GalleryBoard::onStart()
{
    playMotion();
}

void GalleryBoard::onFrame()
{
    const double time = world().time().gameTime;
    const float done = cycle(time, kProgressSeconds);
    progress->setValue(done);
    // The cast drops the fraction, so 0.256 shows as 25%.
    progressText->text = fmt::format("{}%", static_cast<int>(done * 100));
    dial->setFillAmount(cycle(time, kDialSeconds));
    arrivals->text = fmt::format("到达旗子 {} 次", walker->arrivals());
}

} // namespace zorvak::gallery
