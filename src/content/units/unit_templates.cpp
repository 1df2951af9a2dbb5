// Every unit template: the heroes, monsters, squad soldiers, giants, the castle and the summons, one row each with
// the class it carries and what it wears. Each builds the same parts: an untagged root whose own sprite renderer
// tints the figure, the side-bar dummy as child 0, the shadow, the overhead bar, the figure, the collider, the look
// and last the unit class, so that the class finds its parts when it is created.

#include "content/units/unit_templates.h"
#include "content/battlefield/battlefield_objects.h"
#include "content/units/figure_look.h"
#include "content/units/unit_figure.h"
#include "content/units/unit_parts.h"
#include "content/units/unit_shots.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/depth_sort.h"
#include "game/units/common/box_collider.h"
#include "game/units/roster/unit_roster.h"
#include "game/units/view/side_mark.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace zorvak {
namespace {

using namespace unit_parts;

/// A row whose class is reused under another name and skin, or a summon with stats of its own.
struct Variant {
    std::string_view name;
    std::string_view nickname;
    std::string_view skin;
    int maxHp = 0;
    int damage = 0;
    float attackCD = 0;
};

struct UnitTemplate {
    std::string_view path;
    std::string_view className;
    Shot shot = Shot::ByClass;
    Variant variant;
    /// Buildings stand on a wider base.
    bool large = false;
};

constexpr glm::vec2 kBodySize{0.8f, 1.2f};
constexpr glm::vec2 kBodyOffset{0, 0.6f};
constexpr glm::vec2 kLargeBodySize{1.4f, 2.0f};
constexpr glm::vec2 kLargeBodyOffset{0, 1.0f};
constexpr glm::vec2 kShadowSize{0.9f, 0.3f};
constexpr glm::vec2 kLargeShadowSize{1.6f, 0.5f};
constexpr Color kShadowColor{0, 0, 0, 0.35f};
// The side ring is a little wider than the shadow, so that its colour shows round the feet.
constexpr glm::vec2 kRingSize{1.3f, 0.48f};
constexpr glm::vec2 kLargeRingSize{2.1f, 0.74f};
constexpr float kLargeScale = 1.6f;
// The figures are drawn a quarter over their pictures' size, so that they read on the wide versus fields too; the
// bodies that rules and drags use keep their size.
constexpr float kFigureScale = 1.25f;

// clang-format off
constexpr std::array kTemplates{
    // Heroes of the collection; five entries reuse a class under their own name and skin.
    UnitTemplate{"Prefabs/Hero2/Hero_001", "Hero_001"},
    UnitTemplate{"Prefabs/Hero2/Hero_002", "Hero_002"},
    UnitTemplate{"Prefabs/Hero2/Hero_003", "Hero_003"},
    UnitTemplate{"Prefabs/Hero2/Hero_004", "Hero_004"},
    UnitTemplate{"Prefabs/Hero2/Hero_005", "Hero_005"},
    UnitTemplate{"Prefabs/Hero2/Hero_006", "Hero_006"},
    UnitTemplate{"Prefabs/Hero2/Hero_007", "Hero_007"},
    UnitTemplate{"Prefabs/Hero2/Hero_008", "Hero_008"},
    UnitTemplate{"Prefabs/Hero2/Hero_009", "Hero_009"},
    UnitTemplate{"Prefabs/Hero2/Hero_010", "Hero_010"},
    UnitTemplate{"Prefabs/Hero2/Hero_011", "Hero_011"},
    UnitTemplate{"Prefabs/Hero2/Hero_012", "Hero_006", Shot::ByClass, {.name = "Hero_012", .nickname = "蓝龙", .skin = "怪兽/PM012"}},
    UnitTemplate{"Prefabs/Hero2/Hero_013", "Hero_005", Shot::ByClass, {.name = "Hero_013", .nickname = "可斯", .skin = "怪兽/PM013"}},
    UnitTemplate{"Prefabs/Hero2/Hero_014", "Hero_014"},
    UnitTemplate{"Prefabs/Hero2/Hero_015", "Hero_003", Shot::ByClass, {.name = "Hero_015", .nickname = "\u2F5F蛇", .skin = "怪兽/PM015"}},
    UnitTemplate{"Prefabs/Hero2/Hero_016", "Hero_003", Shot::ByClass, {.name = "Hero_016", .nickname = "冰鸟", .skin = "怪兽/PM016"}},
    // Monsters.
    UnitTemplate{"Prefabs/Hero2/怪/Mons_001", "Mons_001"},
    UnitTemplate{"Prefabs/Hero2/怪/Mons_002", "Mons_002"},
    UnitTemplate{"Prefabs/Hero2/怪/Mons_003", "Mons_003"},
    UnitTemplate{"Prefabs/Hero2/怪/Mons_004", "Mons_004"},
    UnitTemplate{"Prefabs/Hero2/怪/Mons_005", "Mons_005"},
    UnitTemplate{"Prefabs/Hero2/怪/Mons_006", "Mons_006"},
    UnitTemplate{"Prefabs/Hero2/Mons_哥布林", "Mons_GeBuLin"},
    UnitTemplate{"Prefabs/Hero2/Mons_青蛙", "Mons_QingWa"},
    UnitTemplate{"Prefabs/Hero2/Mons_树人", "Mons_ShuRen"},
    UnitTemplate{"Prefabs/Hero2/Mons_鹿头蛇", "Mons_LaoLu"},
    UnitTemplate{"Prefabs/Hero2/Mons_异虫1", "Mons_YiChong1"},
    UnitTemplate{"Prefabs/Hero2/Mons_异虫2", "Mons_YiChong2"},
    UnitTemplate{"Prefabs/Hero2/Mons_锤子狼", "Mons_Wolf_ChuiZi"},
    UnitTemplate{"Prefabs/Hero2/Mons_粉红狼", "Mons_Wolf_FenHong"},
    UnitTemplate{"Prefabs/Hero2/Mons克系_戳戳螺", "Mons_KeXi_ChuoChuoLuo"},
    UnitTemplate{"Prefabs/Hero2/Mons克系_戳戳鱼", "Mons_KeXi_ChuoChuoYu"},
    UnitTemplate{"Prefabs/Hero2/Mons克系_绿虾", "Mons_KeXi_ChuoChuoYu", Shot::ByClass, {.name = "克系怪物_绿虾", .nickname = "绿虾"}},
    UnitTemplate{"Prefabs/Hero2/Mons克系_远程亲亲虾", "Mons_KeXi_QinQinXia"},
    // Squad soldiers; four melee squads add a shot to their hit.
    UnitTemplate{"Prefabs/Hero/Hero_豪猪", "Hero_HaoZhu", Shot::Quill},
    UnitTemplate{"Prefabs/Hero/Hero_灰色士兵", "Hero_ShiBing"},
    UnitTemplate{"Prefabs/Hero/Group_BaiShiXiang", "Group_BaiShiXiang"},
    UnitTemplate{"Prefabs/Hero/Group_YuMao", "Group_YuMao", Shot::Arrow},
    UnitTemplate{"Prefabs/Hero/Group_红恶魔", "Group_HongEMo", Shot::Fire},
    UnitTemplate{"Prefabs/Hero/Group_DaFaShi", "Group_DaFaShi"},
    UnitTemplate{"Prefabs/Hero/Group_KuLou", "Group_KuLuoWang"},
    UnitTemplate{"Prefabs/Hero/Group_BaiHu", "Group_BaiHu", Shot::Arrow},
    // The older heroes that the forest stages field by name.
    UnitTemplate{"Prefabs/Hero/角斗士", "Hero_JueDouShi"},
    UnitTemplate{"Prefabs/Hero/羽毛印第安", "Hero_YuMao", Shot::Arrow},
    UnitTemplate{"Prefabs/Hero/美杜莎", "Hero_MeiDuSha", Shot::Arrow},
    UnitTemplate{"Prefabs/Hero/红恶魔", "Hero_HongEMo", Shot::Fire},
    UnitTemplate{"Prefabs/Hero/小红帽", "Hero_XiaoHongMao"},
    UnitTemplate{"Prefabs/Hero/木乃伊", "Hero_MuNaiYi"},
    // The brown and the green mummy wear other colours under the mummy's own name, and so share its records.
    UnitTemplate{"Prefabs/Hero/木乃伊_棕", "Hero_MuNaiYi"},
    UnitTemplate{"Prefabs/Hero/木乃伊_绿", "Hero_MuNaiYi"},
    UnitTemplate{"Prefabs/Hero/骷髅王", "Hero_HuangKuLuo"},
    UnitTemplate{"Prefabs/Hero/鬼面具", "Hero_GuiMianJu"},
    UnitTemplate{"Prefabs/Hero/月骑", "Hero_YueWei", Shot::Arrow},
    UnitTemplate{"Prefabs/Hero/大法师", "Hero_DaFaShi"},
    UnitTemplate{"Prefabs/Hero/白石像", "Hero_BaiShiXiang"},
    UnitTemplate{"Prefabs/Hero/白毛", "Hero_BaiMao", Shot::Arrow},
    UnitTemplate{"Prefabs/Hero/黑熊", "Hero_HeiXiong"},
    UnitTemplate{"Prefabs/Hero/印第安", "Hero_YinDiAn"},
    UnitTemplate{"Prefabs/Hero/Hero_黄毛", "Hero_HuangMao"},
    // Giants and the castle.
    UnitTemplate{"Prefabs/Hero/Hero_P1Tower", "Hero_Tower", Shot::Boulder, {}, true},
    UnitTemplate{"Prefabs/Hero/Hero_P2Tower", "Hero_Tower", Shot::Boulder, {}, true},
    UnitTemplate{"Prefabs/Hero/Hero_城堡", "Hero_JiDi", Shot::Boulder, {}, true},
    // Summons.
    UnitTemplate{"Prefabs/Summon/棕熊", "Hero_ZongXiong"},
    UnitTemplate{"Prefabs/Summon/硕鼠", "Hero_LaoShu"},
    UnitTemplate{"Prefabs/Summon/豪猪", "Hero_HaoZhu", Shot::Quill},
    UnitTemplate{"Prefabs/Summon/乌龟", "Hero_BaseHero1", Shot::Spark, {.name = "乌龟", .nickname = "乌龟", .maxHp = 650, .damage = 40, .attackCD = 1.8f}},
    UnitTemplate{"Prefabs/Summon/螃蟹", "Hero_BaseHero1", Shot::Spark, {.name = "螃蟹", .nickname = "螃蟹", .maxHp = 1800, .damage = 90, .attackCD = 2}},
    // Classes that no stage fields on a template of another name.
    UnitTemplate{"Prefabs/Hero/Hero_BaiJiaoNiu", "Hero_BaiJiaoNiu"},
    UnitTemplate{"Prefabs/Hero/Hero_BaiRenZhe", "Hero_BaiRenZhe"},
    UnitTemplate{"Prefabs/Hero/Hero_ChuanZhang", "Hero_ChuanZhang"},
    UnitTemplate{"Prefabs/Hero/Hero_Entity", "Hero_Entity"},
    UnitTemplate{"Prefabs/Hero/Hero_GuanZhong", "Hero_GuanZhong"},
    UnitTemplate{"Prefabs/Hero/Hero_HaiDao_Hong", "Hero_HaiDao_Hong"},
    UnitTemplate{"Prefabs/Hero/Hero_JinMaoZiKuangGong", "Hero_JinMaoZiKuangGong"},
    UnitTemplate{"Prefabs/Hero/Hero_LanMaoZiKuangGong", "Hero_LanMaoZiKuangGong"},
    UnitTemplate{"Prefabs/Hero/Hero_MengMianCiKe", "Hero_MengMianCiKe"},
    UnitTemplate{"Prefabs/Hero/Hero_MianJuRen", "Hero_MianJuRen"},
    UnitTemplate{"Prefabs/Hero/Hero_HeiZhu", "Hero_HeiZhu"},
    UnitTemplate{"Prefabs/Hero/Hero_HongMaoJianKe", "Hero_HongMaoJianKe"},
    UnitTemplate{"Prefabs/Hero/Hero_Kinght", "Hero_Kinght"},
    UnitTemplate{"Prefabs/Hero/Hero_LvZhua", "Hero_LvZhua"},
    UnitTemplate{"Prefabs/Hero/Hero_MaiMaoAC", "Hero_MaiMaoAC", Shot::Arrow},
    UnitTemplate{"Prefabs/Hero/Hero_BingNv", "Hero_BingNv", Shot::Frost},
    UnitTemplate{"Prefabs/Hero/Hero_ZongMaoNvJianKe", "Hero_ZongMaoNvJianKe"},
    UnitTemplate{"Prefabs/Hero/Hero_ShiShiGui", "Hero_ShiShiGui"},
    UnitTemplate{"Prefabs/Hero/Hero_ShuaiQiYang", "Hero_ShuaiQiYang"},
    UnitTemplate{"Prefabs/Hero/Hero_SmallAC", "Hero_SmallAC", Shot::Arrow},
    UnitTemplate{"Prefabs/Hero/HeroS_YueQi", "HeroS_YueQi", Shot::Arrow},
    UnitTemplate{"Prefabs/Hero/Hero_TestWolf", "Hero_TestWolf", Shot::Orb},
    UnitTemplate{"Prefabs/Hero/Hero_MonsterA", "Hero_MonsterA", Shot::Spark},
    UnitTemplate{"Prefabs/Hero/Hero_XiaoXianNv", "Hero_XiaoXianNv", Shot::Fairy},
};
// clang-format on

/// The template's own name, which is also its figure's key.
std::string_view keyOf(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

/// Adjusted rows are made once per template and live as long as the templates.
const RosterRow& rowOf(const UnitTemplate& unit)
{
    static std::map<std::string_view, RosterRow> variants;
    const RosterRow* base = findRosterRow(unit.className);
    if (!base)
        throw std::invalid_argument("unit template names no class: " + std::string(unit.path));
    const Variant& variant = unit.variant;
    if (variant.name.empty())
        return *base;
    auto [found, made] = variants.try_emplace(unit.path, *base);
    RosterRow& row = found->second;
    if (!made)
        return row;
    row.unit.name = variant.name;
    if (!variant.nickname.empty())
        row.unit.nickname = variant.nickname;
    if (!variant.skin.empty())
        row.unit.skin = variant.skin;
    if (variant.maxHp > 0) {
        row.unit.maxHp = variant.maxHp;
        row.unit.damage = variant.damage;
        row.unit.attackCD = variant.attackCD;
    }
    return row;
}

void addSideBar(GameObject& root)
{
    GameObject& dummy = world().createObject(std::string(kSideBar), &root);
    GameObject& slider = world().createObject("Slider", &dummy);
    slider.transform().setLocalPosition({0, kBarHeight + 0.2f, 0});
    world().createObject("Background", &slider);
    GameObject& fill = world().createObject("Fill", &slider);
    auto& fillSprite = fill.add<SpriteRenderer>();
    fillSprite.size = {kBarWorldWidth, kFillHeight};
    fillSprite.pivot = {0, 0.5f};
    fill.transform().setLocalPosition({-kBarWorldWidth / 2, 0, 0});
    world().createObject("Label", &dummy).setActive(false);
}

void addShadow(GameObject& root, bool large)
{
    GameObject& shadow = world().createObject(std::string(kShadow), &root);
    auto& sprite = shadow.add<SpriteRenderer>();
    sprite.setPicture(std::string(kShadowPicture));
    sprite.size = large ? kLargeShadowSize : kShadowSize;
    sprite.color = kShadowColor;
    sprite.sortingOrder = -1;
}

void addSideRing(GameObject& root, bool large)
{
    GameObject& ring = world().createObject(std::string(kSideRing), &root);
    auto& sprite = ring.add<SpriteRenderer>();
    sprite.setPicture(std::string(kSideRingPicture));
    sprite.size = large ? kLargeRingSize : kRingSize;
    sprite.color = palette::kClear;
    sprite.sortingOrder = -1;
    root.add<SideMark>().ring = Ref<SpriteRenderer>(&sprite);
}

/// The bar every hero shows over its head, as the battlefield draws it: hit points, with thin shield and stun bars
/// and the stun stars; hidden until the unit's rules show it.
void addHpBar(GameObject& root, bool large)
{
    GameObject& bar = addOverheadBar(root);
    bar.transform().setLocalPosition({0, large ? kBarHeight * kLargeScale : kBarHeight, 0});
    bar.setActive(false);
}

void addFigure(GameObject& root, std::string_view key, bool large)
{
    GameObject& figure = world().createObject(std::string(kFigure), &root);
    // Figures are drawn in design pixels, 100 to the world unit.
    const float scale = kFigureScale * (large ? kLargeScale : 1.0f) / SpriteRenderer::kPixelsPerUnit;
    // The figure's art faces left at scale 1; units start facing right.
    figure.transform().setLocalScale({-scale, scale, 1});
    auto& renderer = figure.add<SkeletonRenderer>();
    renderer.setFigure(unitFigure(key));
    wearUnitFigure(renderer.player(), key);
}

void buildUnit(GameObject& root, const UnitTemplate& unit)
{
    const RosterRow& row = rowOf(unit);
    root.add<SpriteRenderer>();
    addSideBar(root);
    addShadow(root, unit.large);
    addSideRing(root, unit.large);
    addHpBar(root, unit.large);
    addFigure(root, keyOf(unit.path), unit.large);
    auto& sort = root.add<UnitFootSort>();
    sort.body = Ref<SpriteRenderer>(root.get<SpriteRenderer>());
    sort.shadow = Ref<SpriteRenderer>(root.find(std::string(kShadow))->get<SpriteRenderer>());
    sort.ring = Ref<SpriteRenderer>(root.find(std::string(kSideRing))->get<SpriteRenderer>());
    sort.figure = Ref<SkeletonRenderer>(root.find(std::string(kFigure))->get<SkeletonRenderer>());
    root.add<BoxCollider>(unit.large ? kLargeBodySize : kBodySize, unit.large ? kLargeBodyOffset : kBodyOffset);
    const bool skeletal = row.unit.look != LookKind::Sprite;
    root.add<FigureLook>(skeletal ? FigureLook::Drawing::Skeleton : FigureLook::Drawing::Animator);
    RosterUnit& added = addUnitClass(root, row);
    const ShotPaths paths = shotPathsOf(unit.shot, row);
    added.bullet = paths.bullet;
    added.bulletCrit = paths.critical;
}

std::vector<TemplateRegistration> registerAll()
{
    std::vector<TemplateRegistration> registrations;
    registrations.reserve(std::size(kTemplates));
    for (const UnitTemplate& unit : kTemplates)
        registrations.emplace_back(std::string(unit.path), [&unit](GameObject& root) { buildUnit(root, unit); });
    return registrations;
}

const std::vector<TemplateRegistration> kRegistrations = registerAll();

} // namespace

std::vector<std::string_view> unitTemplatePaths()
{
    std::vector<std::string_view> paths;
    paths.reserve(std::size(kTemplates));
    for (const UnitTemplate& unit : kTemplates)
        paths.push_back(unit.path);
    return paths;
}

std::string_view unitTemplateNickname(std::string_view path)
{
    for (const UnitTemplate& unit : kTemplates)
        if (unit.path == path)
            return unit.variant.nickname.empty() ? findRosterRow(unit.className)->unit.nickname : unit.variant.nickname;
    return {};
}

std::string_view unitTemplateOf(std::string_view className)
{
    for (const UnitTemplate& unit : kTemplates)
        if (unit.className == className)
            return unit.path;
    return {};
}

} // namespace zorvak
