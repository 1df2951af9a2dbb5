// The sheet of every unit figure: one cell per unit template with its name, the figure shown four times, held in
// its idle, running, striking and fallen poses.

#include "content/builder/scene_builder.h"
#include "content/theme/theme.h"
#include "content/units/unit_figure.h"
#include "content/units/unit_templates.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/shared_rigs.h"
#include "engine/view/scene_camera.h"
#include "engine/view/skeleton_renderer.h"

#include <array>
#include <cmath>
#include <string>

namespace zorvak {
namespace {

constexpr glm::vec2 kSheetSize{1920, 1080};
constexpr int kColumns = 8;
constexpr float kPixelsPerUnit = 40;
constexpr float kHeading = 56;
constexpr float kCaptionHeight = 22;
/// Figures are drawn in design pixels, 100 to the world unit; shown a little larger than on the battlefield.
constexpr float kFigureScale = 1.1f / 100;
/// Where in each motion the pose is held: a breath, mid-stride, the strike landing, on the ground.
struct Pose {
    std::string_view motion;
    // A fraction of the motion's duration, from 0 at its start to 1 at its end.
    float share;
};
constexpr std::array kPoses{Pose{skeleton::motion::kIdle, 0.3f}, Pose{skeleton::motion::kRun, 0.25f},
                            Pose{skeleton::motion::kAttack, 0.55f}, Pose{skeleton::motion::kDeath, 1.0f}};

std::string_view nameOf(std::string_view path)
{
    // "Prefabs/Hero2/Hero_001" gives "Hero_001". Without a slash rfind returns npos, which wraps
    // to 0 when 1 is added, so the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

void holdPose(SkeletonRenderer& renderer, const Pose& pose)
{
    skeleton::SkeletonPlayer& player = renderer.player();
    const skeleton::Animation* animation = player.data().findAnimation(pose.motion);
    if (!animation)
        return;
    // Not looped, so that a share of 1 holds the last frame instead of wrapping to the first.
    player.state().setAnimation(0, pose.motion, false);
    // Must come before the time scale drops to 0, or the motion would stay at its start. A share
    // of 0.25 of a two-second run advances it by 0.5 seconds.
    player.update(animation->duration * pose.share);
    player.state().setTimeScale(0);
}

void buildUnitSheet(SceneBuilder& scene)
{
    const std::vector<std::string_view> paths = unitTemplatePaths();
    // Rounds up, so a part-filled last row still counts: 9 templates give (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((paths.size() + kColumns - 1) / kColumns);
    const float cellWidth = kSheetSize.x / kColumns;
    const float cellHeight = (kSheetSize.y - kHeading) / static_cast<float>(rows);
    // Four poses leave five gaps, counting both cell edges: 240 pixels / 5 / 40 = 1.2 world units.
    const float poseGap = cellWidth / (kPoses.size() + 1) / kPixelsPerUnit;

    auto& camera = scene.object("Main Camera").add<SceneCamera>();
    // Half the sheet's height in world units, 1080 / 2 / 40 = 13.5, which lines the figures up
    // with the canvas cells laid out in pixels.
    camera.size = kSheetSize.y / 2 / kPixelsPerUnit;
    camera.background = theme::color::kParchment;
    GameObject& canvas = scene.canvas();
    scene.place(canvas, Anchor::Top, {0, -8},
                text("单位形象一览: 待机 / 奔跑 / 攻击 / 倒下", {kSheetSize.x, kHeading - 8},
                     {.size = theme::text::kTitle, .bold = true, .wrap = false}, "heading"));

    const TextLook captionLook{.size = 16, .wrap = false, .bestFit = true, .minSize = 8};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        const glm::vec2 cellTopLeft{cellWidth * static_cast<float>(column),
                                    kHeading + cellHeight * static_cast<float>(row)};
        const std::string name(nameOf(paths[i]));
        const std::string_view nickname = unitTemplateNickname(paths[i]);
        const std::string caption = nickname.empty() || nickname == name ? name : std::string(nickname) + " " + name;
        scene.place(canvas, Anchor::TopLeft, {cellTopLeft.x, -(cellTopLeft.y + cellHeight - kCaptionHeight)},
                    text(caption, {cellWidth, kCaptionHeight}, captionLook, "caption"));
        // Turns pixels counted down from the top into world units counted up from the centre, with
        // the feet 4 pixels above the caption. In cells 128 high, the first row's feet stand at
        // (540 - 158) / 40 = 9.55.
        const float feetY = (kSheetSize.y / 2 - (cellTopLeft.y + cellHeight - kCaptionHeight - 4)) / kPixelsPerUnit;
        const float left = (cellTopLeft.x - kSheetSize.x / 2) / kPixelsPerUnit;
        for (std::size_t p = 0; p < kPoses.size(); ++p) {
            GameObject& figure = scene.object(name + "/" + std::string(kPoses[p].motion));
            figure.transform().setPosition({left + poseGap * static_cast<float>(p + 1), feetY, 0});
            // The negative x undoes the mirroring done by wearUnitFigure, so the figures face
            // right, as units do at the start.
            figure.transform().setLocalScale({-kFigureScale, kFigureScale, 1});
            auto& renderer = figure.add<SkeletonRenderer>();
            // The rig comes first, since the skin and the pose below are looked up in it.
            renderer.setFigure(unitFigure(nameOf(paths[i])));
            wearUnitFigure(renderer.player(), nameOf(paths[i]));
            holdPose(renderer, kPoses[p]);
        }
    }
}

const SceneEntry kUnitSheet{"sheet/units", Orientation::Landscape, buildUnitSheet};

} // namespace
} // namespace zorvak
