#include "game/core/widgets/panel_toast.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/startup_notices.h"
#include "game/core/widgets/triangle_wave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zorvak {
namespace {

bool nearlyEqual(float a, float b)
{
    const float scale = std::max(std::abs(a), std::abs(b));
    const float tolerance = std::max(0.000001f * scale, 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

} // namespace

void PanelToast::onCreate()
{
    instance_ = Ref<PanelToast>(this);
    bindToast(*this, [this](std::string_view text) { Setup(text); });
    object().setActive(false);
    // A notice that the last screen could not show in full is this screen's to show, in one of its toasts.
    const std::string notice = nextStartupNotice();
    if (notice.empty() || (noticeToast_ && noticeToast_->isBreathing()))
        return;
    Setup(notice);
    if (breathing_)
        noticeToast_ = Ref<PanelToast>(this);
}

void PanelToast::onDisable()
{
    breathing_ = false;
    isPeakStaying_ = false;
}

void PanelToast::onDestroy()
{
    if (instance_.get() == this)
        instance_.reset();
}

void PanelToast::Setup(std::string_view text)
{
    object().setActive(true);
    shownText_ = std::string(text);
    if (text_content)
        text_content->text = shownText_;
    if (breathing_)
        stopAllRoutines();
    isPeakStaying_ = false;
    breathing_ = true;
    startRoutine(breathe());
    // Under a hidden parent the routine cannot go on.
    breathing_ = breathing_ && object().activeInHierarchy();
}

void PanelToast::SetUIAplha(float alpha)
{
    if (image_bg)
        image_bg->color.a = alpha;
    if (text_content)
        text_content->color.a = alpha;
}

float PanelToast::breathAlpha() const
{
    // The breath's place within its period is taken on the full clock: a float clock hours into a session moves in
    // steps so coarse that a frame lands right on the peak at every tenth breath or so.
    const double breaths = world().time().gameTime * 2 / static_cast<double>(breathCycle);
    const auto phase = static_cast<float>(breaths - 2 * std::floor(breaths / 2));
    const float wave = std::clamp(triangleWave(phase), 0.0f, 1.0f);
    return minAlpha + (maxAlpha - minAlpha) * wave;
}

bool PanelToast::showNextNotice(float& elapsedTime)
{
    startupNoticeSeen(shownText_);
    const std::string notice = nextStartupNotice();
    if (notice.empty())
        return false;
    shownText_ = notice;
    if (text_content)
        text_content->text = shownText_;
    elapsedTime = 0;
    return true;
}

Routine PanelToast::breathe()
{
    float elapsedTime = 0;
    float peakElapsedTime = 0;
    SetUIAplha(maxAlpha);
    while (elapsedTime < showDuration || showNextNotice(elapsedTime)) {
        if (isPeakStaying_) {
            SetUIAplha(maxAlpha);
            peakElapsedTime += world().time().deltaTime;
            if (peakElapsedTime >= peakStayTime)
                isPeakStaying_ = false;
        } else {
            const float alpha = breathAlpha();
            SetUIAplha(alpha);
            if (nearlyEqual(alpha, maxAlpha)) {
                isPeakStaying_ = true;
                peakElapsedTime = 0;
            }
        }
        elapsedTime += world().time().deltaTime;
        co_await nextFrame();
    }
    breathing_ = false;
    isPeakStaying_ = false;
    object().setActive(false);
}

} // namespace zorvak
