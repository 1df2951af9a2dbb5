/*
 * Draws one frame, with the world's drawables in the order findAll gives them. Without a main
 * camera the frame still begins and ends, with opaque black and no drawables.
 */
#include "engine/view/draw_pass.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "engine/view/world_drawable.h"

namespace zorvak {

void drawScene(Renderer& renderer)
{
    const SceneCamera* camera = SceneCamera::main();
    renderer.beginFrame(camera ? camera->background : Color{0, 0, 0, 1});
    if (camera) {
        renderer.setCamera(camera->view());
        for (WorldDrawable* drawable : world().findAll<WorldDrawable>())
            drawable->draw(renderer);
    }
    renderer.endFrame();
}

} // namespace zorvak
