// The templates of the area skills and of their effects. Each skill template carries its skill and nothing to
// draw; the effects are pictures sized to the ground they strike.

#include "engine/physics/shape_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/area/fire_ring.h"
#include "game/skills/area/ground_fissure.h"
#include "game/skills/area/ice_field.h"
#include "game/skills/area/lightning.h"
#include "game/skills/area/rat_tombstone.h"
#include "game/skills/area/shockwave.h"
#include "game/units/common/box_collider.h"
#include "game/units/hero/unit_class.h"

namespace zorvak {
namespace {

// The same constant serves as the key of an effect's registration and as the value a skill holds,
// so the two ends stay in step when a path changes. The constants point to string literals, which
// last for the whole program, so a template built late can still read them.
constexpr const char* kRing = "Prefabs/SkillObj/火圈";
constexpr const char* kRingHit = "Prefabs/SkillObj/火圈_命中";
constexpr const char* kBolt = "Prefabs/SkillObj/雷击_闪电";
constexpr const char* kCastFlash = "Prefabs/SkillObj/雷击_出手";
constexpr const char* kFissurePiece = "Prefabs/SkillObj/地裂_碎块";
constexpr const char* kShockwave = "Prefabs/SkillObj/震退_冲击波";
constexpr const char* kIceField = "Prefabs/SkillObj/冰封立场";
constexpr const char* kIceSpike = "Prefabs/SkillObj/冰封立场_冰峰";
constexpr const char* kTombstone = "Prefabs/SkillObj/恶臭墓碑";
constexpr const char* kRat = "Prefabs/SkillObj/恶臭墓碑_老鼠";

/// The tombstone's rat: a small biter of the summoner's side.
constexpr UnitRecipe kRatRecipe{.name = "老鼠",
                                .career = "召唤物",
                                .type = HeroType::召唤物,
                                .maxHp = 30,
                                .damage = 15,
                                .attackCD = 0.8f,
                                .attackType = 1};

// Binds the recipe to a type: root.add<RatUnit>() passes no arguments, so the default constructor
// has to supply it.
class RatUnit : public UnitClass {
public:
    RatUnit() : UnitClass(kRatRecipe) {}
};

// Effects draw over the units and the scenery, which sort among themselves by height, and under the bars.
constexpr int kEffectLayer = 1;

// Adds one sprite and sets its picture and layer, nothing else. The size stays at the renderer's
// default and no lifetime is attached, unlike buildEffect, which sets a size and can add an
// EffectLifetime. Call it once per root, since each call adds a renderer.
void picture(GameObject& root, const char* path)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(path);
    // The skills' sheet copies this layer into its stills and lays its meadow at -100, so an
    // effect stays above the ground there too.
    sprite.sortingLayer = kEffectLayer;
}

// The lambda captures nothing and works only on the root it is given, so no state passes from one
// built object to the next.
const TemplateRegistration kRingEffect{kRing, [](GameObject& root) { picture(root, "effects/area/fire_ring"); }};
const TemplateRegistration kRingHitEffect{kRingHit,
                                          [](GameObject& root) { picture(root, "effects/area/fire_ring_hit"); }};
// The strike and the storm below both name this bolt, so a new picture here changes the two skills
// alike.
const TemplateRegistration kBoltEffect{kBolt, [](GameObject& root) { picture(root, "effects/area/lightning_bolt"); }};
const TemplateRegistration kCastEffect{kCastFlash,
                                       [](GameObject& root) { picture(root, "effects/area/lightning_cast"); }};
const TemplateRegistration kShockEffect{kShockwave, [](GameObject& root) { picture(root, "effects/area/shockwave"); }};

/// A block of broken ground one unit square, standing in the walking grids' way while it is shown.
const TemplateRegistration kPiece{kFissurePiece, [](GameObject& root) {
                                      picture(root, "effects/area/fissure_piece");
                                      // The obstacle layer is what puts the block in the grids'
                                      // way; the sprite alone would hinder no walker.
                                      root.add<BoxCollider>(glm::vec2(1, 1), glm::vec2(0, 0), layers::kObstacle);
                                  }};

// Adds the skill without a sprite and hands it two paths. Neither effect is built here, so this
// entry may stand before or after theirs.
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

// Differs from the strike only in the skill's type; the bolt and the cast flash are the same two
// templates.
const TemplateRegistration kStorm{"Prefabs/Skill/Skill_雷霆风暴", [](GameObject& root) {
                                      auto& skill = root.add<Skill_LeiJiFengBao>();
                                      skill.子弹 = kBolt;
                                      skill.出手动画 = kCastFlash;
                                  }};

const TemplateRegistration kFissure{"Prefabs/Skill/Skill_DiLieBo",
                                    [](GameObject& root) { root.add<Skill_DiLieBo>().子弹 = kFissurePiece; }};

const TemplateRegistration kShock{"Prefabs/Skill/Skill_震退",
                                  [](GameObject& root) { root.add<Skill_ZhenTui>().子弹 = kShockwave; }};

/// The field carries its own behaviour; the skill sets it up.
const TemplateRegistration kFieldEffect{kIceField, [](GameObject& root) {
                                            picture(root, "effects/area/ice_field");
                                            root.add<SO_BingFengLiChang>();
                                        }};
const TemplateRegistration kSpikeEffect{kIceSpike, [](GameObject& root) { picture(root, "effects/area/ice_spike"); }};
const TemplateRegistration kStoneEffect{kTombstone, [](GameObject& root) { picture(root, "effects/area/tombstone"); }};
// Unlike the plain effects, the rat gets a collider and a unit class besides its picture.
const TemplateRegistration kRatUnit{kRat, [](GameObject& root) {
                                        picture(root, "effects/area/rat");
                                        root.add<BoxCollider>();
                                        root.add<RatUnit>();
                                    }};

// The two paths are not interchangeable: the shown object is the field, whose template carries
// SO_BingFengLiChang, while the spike's template is a picture alone.
const TemplateRegistration kIceFieldSkill{"Prefabs/Skill/Skill_冰封立场", [](GameObject& root) {
                                              auto& skill = root.add<BingFengLiChang>();
                                              skill.skillshowObj = kIceField;
                                              skill.skillBulletObj = kIceSpike;
                                          }};

// The stone is only a picture, while the rat's path leads to a unit with the recipe's 30 health
// and 15 damage.
const TemplateRegistration kTombstoneSkill{"Prefabs/Skill/Skill_恶臭墓碑", [](GameObject& root) {
                                               auto& skill = root.add<Skill_MuBei>();
                                               skill.召唤特效 = kTombstone;
                                               skill.召唤动物1 = kRat;
                                           }};

} // namespace
} // namespace zorvak
