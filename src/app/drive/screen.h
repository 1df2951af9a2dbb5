#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zorvak {

class Renderer;
class RendererPainter;
class SceneView;
struct FrameImage;
class Window;
struct ScriptCommand;

/// The driver's view of the game's screen: an off-screen window that is drawn only when a picture is taken, and the
/// targets that a script names: a visible text in quotes, an object name or path, or "x,y" in design pixels.
class Screen {
public:
    Screen();
    ~Screen();

    /// Draws the current frame and saves it.
    bool savePicture(const std::filesystem::path& path);

    /// Draws the current frame and shows it (in a real window when SDL_VIDEODRIVER names a display).
    void drawAndPresent();

    /// Draws the current frame with every text left out, and reads it back: what lies behind each text.
    FrameImage drawWithoutTexts();

    Window& window() { return *window_; }
    RendererPainter& painter();
    Renderer& renderer() { return *renderer_; }

    /// Where the target stands, in design pixels; nothing, with `why` saying what is wrong, when it is hidden or off
    /// the screen, or, for a press, covered by something else.
    static std::optional<glm::vec2> locate(const std::string& target, bool quoted, bool forPress, std::string& why);

private:
    /// Turns the window to the current scene's orientation.
    void turnWithScene();

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SceneView> view_;
};

} // namespace zorvak
