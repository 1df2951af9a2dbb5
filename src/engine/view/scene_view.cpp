/*
 * Runs one frame in a fixed order: fill colour, camera, world drawables, canvases, end. With no
 * main camera the world is left out, but the frame is still opened with kNoCamera and the canvases
 * are drawn.
 */
#include "engine/view/scene_view.h"

#include "engine/render/renderer.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/view/scene_camera.h"
#include "engine/view/world_drawable.h"

namespace zorvak {

namespace {
constexpr Color kNoCamera{0.1f, 0.08f, 0.1f, 1};
}

SceneView::SceneView(Renderer& renderer) : renderer_(renderer), painter_(renderer)
{
    // The handler captures nothing, so it does not depend on this view's lifetime.
    renderer_.pictures().setFaultHandler([](std::string_view message) { reportFault(message); });
}

void SceneView::draw()
{
    const SceneCamera* camera = SceneCamera::main();
    renderer_.beginFrame(camera ? camera->background : kNoCamera);
    if (camera) {
        renderer_.setCamera(camera->view());
        for (WorldDrawable* drawable : world().findAll<WorldDrawable>())
            drawable->draw(renderer_);
    }
    drawUi(painter_);
    renderer_.endFrame();
}

} // namespace zorvak
