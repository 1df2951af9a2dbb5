// The projectile templates of the units.

#include "content/units/unit_shots.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/projectile/base_bullet.h"

#include <array>
#include <string>

namespace zorvak {
namespace {

struct ShotLook {
    Shot shot;
    std::string_view path;
    std::string_view picture;
    glm::vec2 size;
    // Left empty for a kind without a critical template: registerAll then registers only the plain
    // one, and shotPathsOf hands the empty path on.
    std::string_view critPath = {};
    std::string_view critPicture = {};
};

// clang-format off
constexpr std::array kShots{
    ShotLook{Shot::Arrow, "Prefabs/Bullet/箭", "units/arrow", {0.6f, 0.16f}, "Prefabs/Bullet/箭_暴击", "units/arrow_crit"},
    ShotLook{Shot::Orb, "Prefabs/Bullet/法球", "units/orb", {0.32f, 0.32f}, "Prefabs/Bullet/法球_暴击", "units/orb_crit"},
    ShotLook{Shot::Fire, "Prefabs/Bullet/火球", "units/fire", {0.42f, 0.3f}},
    ShotLook{Shot::Frost, "Prefabs/Bullet/冰锥", "units/frost", {0.5f, 0.18f}},
    ShotLook{Shot::Quill, "Prefabs/Bullet/尖刺", "units/quill", {0.4f, 0.1f}},
    ShotLook{Shot::Boulder, "Prefabs/Bullet/巨石", "units/boulder", {0.5f, 0.45f}},
    ShotLook{Shot::Spark, "Prefabs/Bullet/打击火花", "units/spark", {0.5f, 0.5f}},
    ShotLook{Shot::Fairy, "Prefabs/Bullet/仙女星", "units/star", {0.34f, 0.34f}},
};
// clang-format on

constexpr std::string_view kArcher = "射手";
constexpr int kShotLayer = 1;

const ShotLook& lookOf(Shot shot)
{
    for (const ShotLook& look : kShots)
        if (look.shot == shot)
            return look;
    // A kind without a row, such as ByClass itself, falls back to the orb.
    return kShots[1];
}

bool shoots(const RosterRow& row)
{
    if (row.shotForm == ShotForm::None || row.unit.shot == ShotStep::None)
        return false;
    // Any step other than EveryAttack counts only for units of attack type 2.
    return row.unit.shot == ShotStep::EveryAttack || row.unit.attackType == 2;
}

Shot byClass(const RosterRow& row)
{
    // The form is tested before the career, so an archer whose shot flashes at its target gets a
    // spark, not an arrow.
    if (row.shotForm == ShotForm::FlashAtTarget || row.shotForm == ShotForm::FollowTarget)
        return Shot::Spark;
    return row.unit.career == kArcher ? Shot::Arrow : Shot::Orb;
}

void buildShot(GameObject& root, std::string_view picture, glm::vec2 size, bool homing)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(std::string(picture));
    sprite.size = size;
    // Shots fly over the units and the scenery, which sort among themselves by height.
    sprite.sortingLayer = kShotLayer;
    if (homing)
        root.add<BaseBullet>();
}

std::vector<TemplateRegistration> registerAll()
{
    std::vector<TemplateRegistration> registrations;
    for (const ShotLook& look : kShots) {
        const bool homing = look.shot == Shot::Fairy;
        // Capturing look by reference is sound because it refers to an element of kShots, which
        // lives as long as the program; homing is local to the loop pass and must be copied.
        registrations.emplace_back(std::string(look.path), [&look, homing](GameObject& root) {
            buildShot(root, look.picture, look.size, homing);
        });
        if (!look.critPath.empty())
            registrations.emplace_back(std::string(look.critPath), [&look](GameObject& root) {
                // Critical shots are drawn 1.3 times as large: the arrow grows from 0.6 by 0.16 to
                // 0.78 by 0.208.
                buildShot(root, look.critPicture, look.size * 1.3f, false);
            });
    }
    return registrations;
}

const std::vector<TemplateRegistration> kRegistrations = registerAll();

} // namespace

ShotPaths shotPathsOf(Shot shot, const RosterRow& row)
{
    // The roster row has the last word: even a template that names a shot outright gets two empty
    // paths when its unit does not shoot.
    if (!shoots(row))
        return {};
    const ShotLook& look = lookOf(shot == Shot::ByClass ? byClass(row) : shot);
    return {look.path, look.critPath};
}

} // namespace zorvak
