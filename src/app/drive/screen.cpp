#include "app/drive/screen.h"

#include "app/assets_folder.h"
#include "engine/input/event_system.h"
#include "engine/render/frame_image.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_walk.h"
#include "engine/view/scene_camera.h"
#include "engine/view/scene_view.h"
#include "game/units/common/box_collider.h"
#include "platform/number_text.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <cstdlib>

namespace zorvak {
namespace {

std::optional<glm::vec2> parsePoint(const std::string& target)
{
    const auto comma = target.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const auto x = parseFloat(std::string_view(target).substr(0, comma));
    const auto y = parseFloat(std::string_view(target).substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return glm::vec2{*x, *y};
}

bool isWithin(const GameObject* object, const GameObject* ancestor)
{
    for (; object; object = object->parent())
        if (object == ancestor)
            return true;
    return false;
}

GameObject* findNamed(const std::string& target)
{
    if (GameObject* found = world().find(target))
        return found;
    for (Canvas* canvas : canvasesInDrawOrder()) {
        GameObject& root = canvas->object();
        GameObject* found = target.find('/') == std::string::npos ? root.findDeep(target) : root.find(target);
        if (found && found->activeInHierarchy())
            return found;
    }
    return nullptr;
}

/// What a press on the object lands on: the object itself, or, for a caption that takes no presses, the nearest
/// parent that does (the button under it).
const GameObject* pressTargetOf(const GameObject* object)
{
    for (const GameObject* at = object; at; at = at->parent())
        for (const Graphic* graphic : at->getAll<Graphic>())
            if (graphic->raycastTarget)
                return at;
    return object;
}

/// The shown object whose label reads the text (a rich one without its tags), the last drawn first, as a finger
/// would see it.
GameObject* findTexted(const std::string& target)
{
    const std::vector<Label*> labels = world().findAll<Label>();
    for (auto label = labels.rbegin(); label != labels.rend(); ++label)
        if (shownText((*label)->text, (*label)->rich) == target && (*label)->isActiveAndEnabled())
            return &(*label)->object();
    return nullptr;
}

/// Where a finger presses a world object: the middle of its collider, else where it stands.
glm::vec2 worldAim(const GameObject& object)
{
    if (const BoxCollider* collider = object.get<BoxCollider>())
        return collider->bounds().center();
    return glm::vec2(object.transform().position());
}

/// Where a world object (a unit, a wall) shows on the screen, through the main camera.
std::optional<glm::vec2> worldObjectPoint(const GameObject& object)
{
    const SceneCamera* camera = SceneCamera::main();
    if (!camera)
        return std::nullopt;
    const glm::vec2 design = designSize(world().scene().orientation());
    return camera->view().worldToDesign(design).apply(worldAim(object));
}

/// The middle of what the clips of scroll lists leave shown of an object on a canvas; nothing when it is clipped
/// away or faded out by its groups.
std::optional<glm::vec2> canvasObjectPoint(const GameObject& object)
{
    std::optional<glm::vec2> point;
    walkUi(UiWalkPurpose::HitTesting, [&](const UiNode& node) {
        if (node.object != &object || node.alpha <= 0)
            return;
        const Rect bounds = node.frame.canvasBounds();
        const Rect shown = node.clip ? overlapOf(bounds, *node.clip) : bounds;
        if (shown.width > 0 && shown.height > 0)
            point = shown.center();
    });
    return point;
}

/// The design point of an object on a canvas or in the world.
std::optional<glm::vec2> objectPoint(const GameObject& object)
{
    if (object.get<RectTransform>())
        return canvasObjectPoint(object);
    return worldObjectPoint(object);
}

/// How long a turned real window is waited for: 50 reads 10 ms apart.
constexpr int kResizeTries = 50;
constexpr Uint32 kResizeWaitMs = 10;

/// Reads the window's events; true once one says that its size changed.
bool sizeChanged()
{
    SDL_PumpEvents();
    SDL_Event event;
    bool changed = false;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1)
        changed = changed || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    return changed;
}

} // namespace

Screen::Screen()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    window_ = std::make_unique<Window>(WindowOptions{.orientation = world().scene().orientation()});
    renderer_ = std::make_unique<Renderer>(*window_, assetsFolder() / "pictures");
    view_ = std::make_unique<SceneView>(*renderer_);
}

Screen::~Screen() = default;

void Screen::turnWithScene()
{
    const Orientation wanted = world().scene().orientation();
    if (wanted == window_->orientation())
        return;
    window_->setOrientation(wanted);
    if (window_->offscreen())
        return;
    // A real window's renderer learns its new size from the window's events, which the driver's virtual frames do
    // not otherwise read, and the display answers a resize in its own time; the picture behind the window takes the
    // new size only when a frame is shown. Without both a turned window draws into the corner it had before.
    for (int tries = 0; tries < kResizeTries && !sizeChanged(); ++tries)
        SDL_Delay(kResizeWaitMs);
    window_->present();
}

bool Screen::savePicture(const std::filesystem::path& path)
{
    turnWithScene();
    view_->draw();
    return window_->savePng(path);
}

FrameImage Screen::drawWithoutTexts()
{
    turnWithScene();
    view_->painter().showTexts(false);
    view_->draw();
    view_->painter().showTexts(true);
    return window_->capture();
}

RendererPainter& Screen::painter()
{
    return view_->painter();
}

void Screen::drawAndPresent()
{
    turnWithScene();
    view_->draw();
    window_->present();
}

std::optional<glm::vec2> Screen::locate(const std::string& target, bool quoted, bool forPress, std::string& why)
{
    if (!quoted)
        if (auto point = parsePoint(target))
            return point;
    GameObject* object = quoted ? findTexted(target) : findNamed(target);
    if (!object || !object->activeInHierarchy()) {
        why = fmt::format("nothing shown is {}", quoted ? "\"" + target + "\"" : target);
        return std::nullopt;
    }
    const auto shown = objectPoint(*object);
    if (!shown) {
        why = fmt::format("{} is {}", object->path(),
                          object->get<RectTransform>() ? "clipped away or faded out"
                                                       : "neither on a canvas nor seen by a camera");
        return std::nullopt;
    }
    const glm::vec2 point = *shown;
    const glm::vec2 design = designSize(world().scene().orientation());
    if (point.x < 0 || point.y < 0 || point.x > design.x || point.y > design.y) {
        why = fmt::format("{} is off the screen", object->path());
        return std::nullopt;
    }
    if (!forPress)
        return point;
    const std::vector<UiHit> hits = raycastUi(point);
    const GameObject* top = hits.empty() ? nullptr : hits.front().object;
    // A world object is pressed through the colliders, once no widget takes the press first.
    if (!object->get<RectTransform>()) {
        const GameObject* taker = eventSystem().pressTargetAt(point, hits);
        if (taker && (isWithin(taker, object) || isWithin(object, taker)))
            return point;
        why = fmt::format("{} is covered by {}", object->path(), taker ? taker->path() : "nothing that takes presses");
        return std::nullopt;
    }
    if (!top || !(isWithin(top, object) || top == pressTargetOf(object))) {
        why = fmt::format("{} is covered by {}", object->path(),
                          hits.empty() ? "nothing that takes presses" : hits.front().object->path());
        return std::nullopt;
    }
    return point;
}

} // namespace zorvak
