// The templates of the skills that move units: charge, dash, kick, flame run, sprint and back throw, with the
// empty object that carries a driver, the dust that all three runs share and the flame of the run.

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/movement/back_throw.h"
#include "game/skills/movement/charge.h"
#include "game/skills/movement/dash.h"
#include "game/skills/movement/flame_run.h"
#include "game/skills/movement/kick.h"
#include "game/skills/movement/sprint.h"
#include "game/skills/movement/vanishing_strikes.h"

namespace zorvak {
namespace {

// Registers build functions under fixed names for two kinds of template: skills, whose root gets
// one skill component, and pieces, whose root gets a sprite or stays empty. The strings below tie
// the two together: a piece is registered under a constant, and a skill that uses it gets the same
// constant in a field. For example, kDust names the template that kDustPuff builds and is handed
// to the charge, the dash and the kick. Both ends read the constant, so they stay in step when its
// text changes.
constexpr const char* kDriver = "Prefabs/SkillObj/冲撞_驱动";
constexpr const char* kDust = "Prefabs/SkillObj/野蛮冲撞_烟雾";
constexpr const char* kChargeHit = "Prefabs/SkillObj/冲撞_击中";
constexpr const char* kFlame = "Prefabs/SkillObj/燃烧路径_火焰";
constexpr const char* kBoulder = "Prefabs/SkillObj/滚石";
constexpr const char* kVanish = "Prefabs/SkillObj/无影一击_消失";
constexpr const char* kShadowHit = "Prefabs/SkillObj/无影一击_命中";

// Effects draw over the units and the scenery, which sort among themselves by height, and under the bars.
constexpr int kEffectLayer = 1;

// Gives the root a sprite on the effect layer. No size is set, so the sprite keeps the one
// SpriteRenderer starts with or takes from its picture; a piece that needs a fixed size must set
// it separately.
void picture(GameObject& root, const char* path)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(path);
    sprite.sortingLayer = kEffectLayer;
}

// The root stays bare, but the registration still matters: the charge, the dash and the kick carry
// this name in nullObj, and it is what gives the name a template.
const TemplateRegistration kDriverObject{kDriver, [](GameObject&) {}};
const TemplateRegistration kDustPuff{kDust, [](GameObject& root) { picture(root, "effects/movement/dust_puff"); }};
const TemplateRegistration kHitSpark{kChargeHit,
                                     [](GameObject& root) { picture(root, "effects/movement/charge_hit"); }};
const TemplateRegistration kRunFlame{kFlame, [](GameObject& root) { picture(root, "effects/movement/run_flame"); }};

const TemplateRegistration kCharge{"Prefabs/Skill/Skill_野蛮冲撞", [](GameObject& root) {
                                       // The reference matters here: with plain auto the names
                                       // would at best go into a copy, and the component on the
                                       // root would not get them.
                                       auto& skill = root.add<Skill_YeManChongZhuang>();
                                       skill.nullObj = kDriver;
                                       skill.击中特效 = kChargeHit;
                                       skill.跑步特效 = kDust;
                                   }};

// Shares the driver and the dust with the charge, so a change to either piece shows in both; no
// hit effect is named here.
const TemplateRegistration kDash{"Prefabs/Skill/Skill_巨力冲刺", [](GameObject& root) {
                                     auto& skill = root.add<Skill_JuLiChongCi>();
                                     skill.nullObj = kDriver;
                                     skill.跑步特效 = kDust;
                                 }};

const TemplateRegistration kKick{"Prefabs/Skill/Skill_足球踢", [](GameObject& root) {
                                     auto& skill = root.add<Skill_ZuQiuTi>();
                                     skill.nullObj = kDriver;
                                     skill.跑步特效 = kDust;
                                 }};

const TemplateRegistration kFlameRun{"Prefabs/Skill/Skill_RanShaoLuJing",
                                     [](GameObject& root) { root.add<Skill_RanShaoLuJing>().子弹 = kFlame; }};

// No piece name is handed over, so the component starts with the values its own class gives it.
const TemplateRegistration kSprint{"Prefabs/Skill/Skill_JiPao", [](GameObject& root) { root.add<Skill_JiPao>(); }};

const TemplateRegistration kBackThrow{"Prefabs/Skill/Skill_背摔", [](GameObject& root) { root.add<Skill_BeiShuai>(); }};

const TemplateRegistration kBoulderPiece{kBoulder, [](GameObject& root) { picture(root, "effects/movement/boulder"); }};
const TemplateRegistration kVanishEffect{kVanish, [](GameObject& root) { picture(root, "effects/movement/vanish"); }};
// Both the boulder and the vanishing strike name this piece as their hit effect, so a new picture
// here changes both.
const TemplateRegistration kShadowHitEffect{kShadowHit,
                                            [](GameObject& root) { picture(root, "effects/movement/shadow_hit"); }};

const TemplateRegistration kBoulderSkill{"Prefabs/Skill/Skill_滚石", [](GameObject& root) {
                                             auto& skill = root.add<Skill_GunShi>();
                                             skill.子弹 = kBoulder;
                                             skill.子弹命中效果 = kShadowHit;
                                         }};

const TemplateRegistration kShadowSkill{"Prefabs/Skill/Skill_无影一击", [](GameObject& root) {
                                            auto& skill = root.add<Skill_WuYingYiJi>();
                                            skill.消失效果 = kVanish;
                                            skill.子弹命中效果 = kShadowHit;
                                        }};

} // namespace
} // namespace zorvak
