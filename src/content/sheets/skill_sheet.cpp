// The sheet of the active skills caught mid-cast: each card's icon, followed by the pictures its skill throws, lays
// or leaves on the field, all captioned with the card's shown name.

#include "content/sheets/skill_sheet.h"

#include "content/sheets/icon_sheet.h"
#include "game/core/catalogue/card_catalogue.h"

#include <array>
#include <string_view>

namespace zorvak {
namespace {

constexpr std::size_t kMostEffects = 3;

struct SkillEffects {
    std::string_view card;
    std::array<std::string_view, kMostEffects> effects;
};

// Every active card, the fusion products among them, with what its skill puts on the field; passive cards and the
// procs that fire by themselves (晕锤, 白牛击退) have no cast to catch. A summon shows its puff and the heads of
// what it calls.
// clang-format off
constexpr std::array kSkillEffects = {
    SkillEffects{.card = "火焰冲击", .effects = {"effects/projectile/fireball", "effects/projectile/fireball_burst"}},
    SkillEffects{.card = "狙击箭", .effects = {"effects/projectile/light_arrow", "effects/projectile/light_arrow_hit"}},
    SkillEffects{.card = "暗夜之刃", .effects = {"effects/projectile/night_blade", "effects/projectile/light_arrow_hit"}},
    SkillEffects{.card = "钩子", .effects = {"effects/projectile/hook"}},
    SkillEffects{.card = "抽卡", .effects = {"effects/projectile/drawn_card"}},
    SkillEffects{.card = "串串香", .effects = {"effects/projectile/javelin"}},
    SkillEffects{.card = "吹风", .effects = {"effects/projectile/tornado", "effects/projectile/tornado_lift"}},
    SkillEffects{.card = "毒爆喷射", .effects = {"effects/projectile/poison_ball"}},
    SkillEffects{.card = "弹弹乐", .effects = {"effects/projectile/bounce_staff"}},
    SkillEffects{.card = "斯文锤子", .effects = {"effects/projectile/storm_hammer", "effects/projectile/storm_blast"}},
    SkillEffects{.card = "蝙蝠狂潮", .effects = {"effects/projectile/bat"}},
    SkillEffects{.card = "火圈", .effects = {"effects/area/fire_ring", "effects/area/fire_ring_hit"}},
    SkillEffects{.card = "雷击", .effects = {"effects/area/lightning_cast", "effects/area/lightning_bolt"}},
    SkillEffects{.card = "雷霆风暴", .effects = {"effects/area/lightning_cast", "effects/area/lightning_bolt"}},
    SkillEffects{.card = "地裂波", .effects = {"effects/area/fissure_piece"}},
    SkillEffects{.card = "野蛮冲撞", .effects = {"effects/movement/dust_puff", "effects/movement/charge_hit"}},
    SkillEffects{.card = "巨力冲刺", .effects = {"effects/movement/dust_puff", "effects/movement/charge_hit"}},
    SkillEffects{.card = "足球踢", .effects = {"effects/movement/dust_puff", "effects/movement/charge_hit"}},
    SkillEffects{.card = "燃烧路径", .effects = {"effects/movement/run_flame"}},
    SkillEffects{.card = "地雷", .effects = {"effects/trap/mine", "effects/trap/mine_blast"}},
    SkillEffects{.card = "手抛地雷", .effects = {"effects/trap/thrown_mine", "effects/trap/mine_blast"}},
    SkillEffects{.card = "陷阱", .effects = {"effects/trap/trap", "effects/trap/trap_hit"}},
    SkillEffects{.card = "缠绕水洼", .effects = {"effects/trap/puddle", "effects/trap/puddle_root"}},
    SkillEffects{.card = "传送", .effects = {"effects/teleport/departure", "effects/teleport/arrival"}},
    SkillEffects{.card = "治疗", .effects = {"effects/support/heal_sign", "effects/support/raise"}},
    SkillEffects{.card = "魔药", .effects = {"effects/support/potion"}},
    SkillEffects{.card = "护盾", .effects = {"0UI/UI/HPBar/img_shield"}},
    SkillEffects{.card = "隐匿", .effects = {"effects/movement/vanish"}},
    SkillEffects{.card = "幽魂形态", .effects = {"effects/support/ghost", "effects/support/ghost_ring"}},
    SkillEffects{.card = "凤凰重生", .effects = {"effects/support/phoenix", "effects/support/phoenix_ring", "effects/support/sky_fire"}},
    SkillEffects{.card = "旋风斩", .effects = {"effects/support/blade_storm", "effects/support/blade_cut"}},
    SkillEffects{.card = "反击", .effects = {"effects/fusion/counter_slash"}},
    SkillEffects{.card = "嘲讽", .effects = {"effects/counter/taunt_shout", "effects/counter/taunt_mark"}},
    SkillEffects{.card = "召唤动物", .effects = {"effects/summon/summon_puff", "figures/turtle/head", "figures/crab/head"}},
    SkillEffects{.card = "召唤豪猪", .effects = {"effects/summon/summon_puff", "figures/porcupine/head"}},
    SkillEffects{.card = "召唤小熊", .effects = {"effects/summon/summon_puff", "figures/brown_bear/head"}},
    SkillEffects{.card = "融合_自愈盾", .effects = {"effects/support/potion", "0UI/UI/HPBar/img_shield"}},
    SkillEffects{.card = "融合_召唤厚血豪猪", .effects = {"effects/summon/summon_puff", "figures/porcupine/head", "effects/support/potion"}},
    SkillEffects{.card = "融合_传送热血", .effects = {"effects/teleport/departure", "effects/teleport/arrival"}},
    SkillEffects{.card = "融合_传送蝙蝠", .effects = {"effects/teleport/departure", "effects/teleport/howling_bat"}},
    SkillEffects{.card = "融合_旋风斩传送", .effects = {"effects/teleport/arrival", "effects/support/blade_storm", "effects/support/blade_cut"}},
    SkillEffects{.card = "融合_闪烁嘲讽", .effects = {"effects/teleport/arrival", "effects/counter/taunt_shout"}},
    SkillEffects{.card = "融合_嘲讽反击", .effects = {"effects/counter/taunt_shout", "effects/fusion/counter_slash"}},
    SkillEffects{.card = "融合_嗜血反击", .effects = {"effects/fusion/counter_slash", "effects/fusion/blood_slash"}},
    SkillEffects{.card = "融合_吸血蝙蝠", .effects = {"effects/teleport/howling_bat", "effects/fusion/blood_slash"}},
    SkillEffects{.card = "融合_飞刀陷阱", .effects = {"effects/fusion/throwing_blade", "effects/fusion/trap", "effects/fusion/trap_snap"}},
    SkillEffects{.card = "融合_燃烧火焰击", .effects = {"effects/fusion/cast_spark", "effects/fusion/fire_ring", "effects/fusion/flame"}},
    SkillEffects{.card = "融合_雷击治疗", .effects = {"effects/fusion/cast_spark", "effects/fusion/bolt", "effects/support/heal_sign"}},
    SkillEffects{.card = "融合_雷云", .effects = {"effects/fusion/thundercloud", "effects/fusion/bolt"}},
    SkillEffects{.card = "融合_野蛮_热烈", .effects = {"effects/fusion/charge_dust", "effects/fusion/charge_hit"}},
    SkillEffects{.card = "融合_弹弹乐_毒爆", .effects = {"effects/fusion/poison_staff", "effects/fusion/poison_burst"}},
};
// clang-format on

constexpr const char* kIconFrame = "0UI/Fight/#通用弹窗/item@2";

void buildSkillSheet(SceneBuilder& scene)
{
    std::vector<SheetCell> cells;
    for (const SkillEffects& skill : kSkillEffects) {
        const auto card = findCardModel(skill.card);
        cells.push_back({card->IconPath, card->CardNickName, kIconFrame});
        for (std::string_view effect : skill.effects)
            if (!effect.empty())
                cells.push_back({std::string(effect), card->CardNickName, ""});
    }
    buildIconSheet(scene, "技能施放效果", cells);
}

const SceneEntry kSkillSheet{"sheet/skills", Orientation::Landscape, buildSkillSheet};

} // namespace

std::vector<std::string_view> skillSheetCards()
{
    std::vector<std::string_view> cards;
    for (const SkillEffects& skill : kSkillEffects)
        cards.push_back(skill.card);
    return cards;
}

} // namespace zorvak
