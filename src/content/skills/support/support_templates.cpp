// The support cards' templates (heal, shield, potion, stealth, ghost form, phoenix, blade storm, hot blood) and
// their effects.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/support/skill_feng_huang_chong_sheng.h"
#include "game/skills/support/skill_hu_dun.h"
#include "game/skills/support/skill_mo_yao.h"
#include "game/skills/support/skill_re_xue.h"
#include "game/skills/support/skill_xuan_feng_zhan.h"
#include "game/skills/support/skill_yin_ni.h"
#include "game/skills/support/skill_you_hun_xing_tai.h"
#include "game/skills/support/skill_zhan_shen_dun_pai.h"
#include "game/skills/support/skill_zhi_liao.h"

#include <utility>

namespace zorvak {
namespace {

template <class Skill>
TemplateBuildFunction skillOnly()
{
    return [](GameObject& root) { root.add<Skill>(); };
}

TemplateBuildFunction effect(EffectLook look)
{
    return [look = std::move(look)](GameObject& root) { buildEffect(root, look); };
}

const TemplateRegistration kHeal{"Prefabs/Skill/Skill_ZhiLiao", skillOnly<Skill_ZhiLiao>()};
const TemplateRegistration kShield{"Prefabs/Skill/Skill_护盾", skillOnly<Skill_HuDun>()};
const TemplateRegistration kPotion{"Prefabs/Skill/Skill_魔药", skillOnly<Skill_MoYao>()};
const TemplateRegistration kStealth{"Prefabs/Skill/Skill_YinNi", skillOnly<Skill_YinNi>()};
const TemplateRegistration kGhost{"Prefabs/Skill/Skill_幽魂状态", skillOnly<Skill_YouHunXingTai>()};
const TemplateRegistration kPhoenix{"Prefabs/Skill/Skill_凤凰重生", skillOnly<Skill_FengHuangChongSheng>()};
const TemplateRegistration kStorm{"Prefabs/Skill/Skill_旋风斩", skillOnly<Skill_XuanFengZhan>()};
// Neither has a card; their templates let a unit carry them.
const TemplateRegistration kWarShields{"Prefabs/Skill/Skill_战神盾牌", skillOnly<Skill_ZhanShenDunPai>()};
const TemplateRegistration kHotBlood{"Prefabs/Skill/Skill_热血", skillOnly<Skill_ReXue>()};

const TemplateRegistration kHealSign{"Prefabs/SkillObj/治疗特效",
                                     effect({.picture = "effects/support/heal_sign", .size = {0.5f, 0.5f}})};
const TemplateRegistration kRaise{"Prefabs/SkillObj/skel_复活特效",
                                  effect({.picture = "effects/support/raise", .size = {2, 2.5f}})};
const TemplateRegistration kDrink{"Prefabs/SkillObj/魔药特效",
                                  effect({.picture = "effects/support/potion", .size = {1, 1.2f}})};
const TemplateRegistration kGhostForm{"Prefabs/SkillObj/幽魂形态",
                                      effect({.picture = "effects/support/ghost", .size = {1.2f, 1.4f}})};
// The ghost's and the phoenix's rings show the slowing reach of 7 the cards speak of.
const TemplateRegistration kGhostRing{"Prefabs/SkillObj/幽魂范围",
                                      effect({.picture = "effects/support/ghost_ring", .size = {14, 14}})};
const TemplateRegistration kPhoenixBird{"Prefabs/SkillObj/凤凰",
                                        effect({.picture = "effects/support/phoenix", .size = {2.4f, 2.4f}})};
// The burst reaches 6 units round the caster.
const TemplateRegistration kPhoenixRing{"Prefabs/SkillObj/凤凰范围",
                                        effect({.picture = "effects/support/phoenix_ring", .size = {12, 12}})};
const TemplateRegistration kSkyFire{"Prefabs/SkillObj/天火",
                                    effect({.picture = "effects/support/sky_fire", .size = {1, 1.6f}})};
// The storm cuts within 3 of itself.
const TemplateRegistration kStormBlades{"Prefabs/SkillObj/旋风斩",
                                        effect({.picture = "effects/support/blade_storm", .size = {6, 6}})};
const TemplateRegistration kStormCut{"Prefabs/SkillObj/旋风斩击中",
                                     effect({.picture = "effects/support/blade_cut", .size = {0.8f, 0.8f}})};

// The shield points to +x and is turned to its heading; it catches within 0.5.
const TemplateRegistration kWarShield{"Prefabs/SkillObj/战神盾牌",
                                      effect({.picture = "effects/support/war_shield", .size = {1, 0.8f}})};

} // namespace
} // namespace zorvak
