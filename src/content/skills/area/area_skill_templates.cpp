// The templates of the area skills and of their effects. Each skill template carries its skill and nothing to
// draw; the effects are pictures sized to the ground they strike.

#include "engine/physics/shape_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/area/fire_ring.h"
#include "game/skills/area/ground_fissure.h"
#include "game/skills/area/lightning.h"
#include "game/skills/area/shockwave.h"
#include "game/units/common/box_collider.h"

namespace zorvak {
namespace {

constexpr const char* kRing = "Prefabs/SkillObj/火圈";
constexpr const char* kRingHit = "Prefabs/SkillObj/火圈_命中";
constexpr const char* kBolt = "Prefabs/SkillObj/雷击_闪电";
constexpr const char* kCastFlash = "Prefabs/SkillObj/雷击_出手";
constexpr const char* kFissurePiece = "Prefabs/SkillObj/地裂_碎块";
constexpr const char* kShockwave = "Prefabs/SkillObj/震退_冲击波";

void picture(GameObject& root, const char* path)
{
    root.add<SpriteRenderer>().setPicture(path);
}

const TemplateRegistration kRingEffect{kRing, [](GameObject& root) { picture(root, "effects/area/fire_ring"); }};
const TemplateRegistration kRingHitEffect{kRingHit,
                                          [](GameObject& root) { picture(root, "effects/area/fire_ring_hit"); }};
const TemplateRegistration kBoltEffect{kBolt, [](GameObject& root) { picture(root, "effects/area/lightning_bolt"); }};
const TemplateRegistration kCastEffect{kCastFlash,
                                       [](GameObject& root) { picture(root, "effects/area/lightning_cast"); }};
const TemplateRegistration kShockEffect{kShockwave, [](GameObject& root) { picture(root, "effects/area/shockwave"); }};

/// A block of broken ground one unit square, standing in the walking grids' way while it is shown.
const TemplateRegistration kPiece{kFissurePiece, [](GameObject& root) {
                                      picture(root, "effects/area/fissure_piece");
                                      root.add<BoxCollider>(glm::vec2(1, 1), glm::vec2(0, 0), layers::kObstacle);
                                  }};

const TemplateRegistration kFireRing{"Prefabs/Skill/Skill_火圈", [](GameObject& root) {
                                         auto& skill = root.add<Skill_HuoQuan>();
                                         skill.子弹 = kRing;
                                         skill.命中特效 = kRingHit;
                                     }};

const TemplateRegistration kStrike{"Prefabs/Skill/Skill_雷击", [](GameObject& root) {
                                       auto& skill = root.add<Skill_LeiJi>();
                                       skill.子弹 = kBolt;
                                       skill.出手动画 = kCastFlash;
                                   }};

const TemplateRegistration kStorm{"Prefabs/Skill/Skill_雷霆风暴", [](GameObject& root) {
                                      auto& skill = root.add<Skill_LeiJiFengBao>();
                                      skill.子弹 = kBolt;
                                      skill.出手动画 = kCastFlash;
                                  }};

const TemplateRegistration kFissure{"Prefabs/Skill/Skill_DiLieBo",
                                    [](GameObject& root) { root.add<Skill_DiLieBo>().子弹 = kFissurePiece; }};

const TemplateRegistration kShock{"Prefabs/Skill/Skill_震退",
                                  [](GameObject& root) { root.add<Skill_ZhenTui>().子弹 = kShockwave; }};

} // namespace
} // namespace zorvak
