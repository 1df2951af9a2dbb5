// The sheet of the active skills caught mid-cast: each card's icon, followed by the pictures its skill throws, lays
// or leaves on the field, all captioned with the card's shown name.

#include "content/sheets/icon_sheet.h"
#include "game/core/catalogue/card_catalogue.h"

#include <array>
#include <string_view>

namespace zorvak {
namespace {

constexpr std::size_t kMostEffects = 2;

struct SkillEffects {
    std::string_view card;
    std::array<std::string_view, kMostEffects> effects;
};

// clang-format off
constexpr std::array kSkillEffects = {
    SkillEffects{.card = "火焰冲击", .effects = {"projectile/fireball", "projectile/fireball_burst"}},
    SkillEffects{.card = "狙击箭", .effects = {"projectile/light_arrow", "projectile/light_arrow_hit"}},
    SkillEffects{.card = "暗夜之刃", .effects = {"projectile/night_blade", "projectile/light_arrow_hit"}},
    SkillEffects{.card = "钩子", .effects = {"projectile/hook"}},
    SkillEffects{.card = "抽卡", .effects = {"projectile/drawn_card"}},
    SkillEffects{.card = "串串香", .effects = {"projectile/javelin"}},
    SkillEffects{.card = "吹风", .effects = {"projectile/tornado", "projectile/tornado_lift"}},
    SkillEffects{.card = "毒爆喷射", .effects = {"projectile/poison_ball"}},
    SkillEffects{.card = "弹弹乐", .effects = {"projectile/bounce_staff"}},
    SkillEffects{.card = "斯文锤子", .effects = {"projectile/storm_hammer", "projectile/storm_blast"}},
    SkillEffects{.card = "蝙蝠狂潮", .effects = {"projectile/bat"}},
    SkillEffects{.card = "火圈", .effects = {"area/fire_ring", "area/fire_ring_hit"}},
    SkillEffects{.card = "雷击", .effects = {"area/lightning_cast", "area/lightning_bolt"}},
    SkillEffects{.card = "地裂波", .effects = {"area/fissure_piece"}},
    SkillEffects{.card = "白牛击退", .effects = {"area/shockwave"}},
    SkillEffects{.card = "野蛮冲撞", .effects = {"movement/dust_puff", "movement/charge_hit"}},
    SkillEffects{.card = "燃烧路径", .effects = {"movement/run_flame"}},
    SkillEffects{.card = "地雷", .effects = {"trap/mine", "trap/mine_blast"}},
    SkillEffects{.card = "手抛地雷", .effects = {"trap/thrown_mine", "trap/mine_blast"}},
    SkillEffects{.card = "陷阱", .effects = {"trap/trap", "trap/trap_hit"}},
    SkillEffects{.card = "缠绕水洼", .effects = {"trap/puddle", "trap/puddle_root"}},
};
// clang-format on

constexpr std::string_view kEffectFolder = "effects/";
constexpr const char* kIconFrame = "0UI/Fight/#通用弹窗/item@2";

void buildSkillSheet(SceneBuilder& scene)
{
    std::vector<SheetCell> cells;
    for (const SkillEffects& skill : kSkillEffects) {
        const auto card = findCardModel(skill.card);
        cells.push_back({card->IconPath, card->CardNickName, kIconFrame});
        for (std::string_view effect : skill.effects)
            if (!effect.empty())
                cells.push_back({std::string(kEffectFolder) + std::string(effect), card->CardNickName, ""});
    }
    buildIconSheet(scene, "技能施放效果", cells);
}

const SceneEntry kSkillSheet{"sheet/skills", Orientation::Landscape, buildSkillSheet};

} // namespace
} // namespace zorvak
