/*
 * Turns compile-time rows into three keyed tables of `HeroModel` records: units, squads and
 * lookup-only units. Each table is built on the first call of its accessor and then shared
 * read-only for the rest of the run. `findUnitModel` chooses among the tables by the form of the
 * name, while the collections walk the unit rows again and hand out clones, so callers can change
 * what they get without touching the tables.
 */
#include "game/core/catalogue/hero_catalogue.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace zorvak {

namespace {

// Decides which collection a unit row goes to and whether it gets a `SkelUIPath`. `HeroModel` has
// no such field, so the kind can be read from the rows only.
enum class UnitKind { Hero, Monster };

// The views point at string literals, so a row owns nothing. Fields with a default may be left out
// of a row and then reach the model as empty text, as the avatar of Hero_011 or the icon of
// Mons_001 does.
struct UnitRow {
    std::string_view name;
    std::string_view nickname;
    std::string_view career = "";
    std::string_view avatar = "";
    std::string_view icon = "";
    std::string_view prefab;
    UnitKind kind = UnitKind::Hero;
};

// A squad has no career or avatar here; its model keeps the empty defaults of `HeroModel` for
// them.
struct SquadRow {
    std::string_view name;
    std::string_view nickname;
    std::string_view icon;
    std::string_view prefab;
    int soldiers;
};

// Used by Hero_003 to Hero_010; the first two heroes have pictures of their own and the later ones
// have none.
constexpr std::string_view sharedAvatar = "0UI/Hero/Avatar/avatar@05";
constexpr std::string_view skelUIPrefix = "0UI/Skel/UI/skelUI_";
// Only its length is used, to cut the number out of a hero's name.
constexpr std::string_view heroPrefix = "Hero_";
// Every name in `squadRows` must hold this mark, or `findUnitModel` would never look for it among
// the squads; a name in the other tables must not hold it, or it could not be found there.
constexpr std::string_view squadMark = "FM";
constexpr std::string_view lookupOnlyPrefabFolder = "Prefabs/Hero/";

// A hero's icon is the head of its own figure.
// clang-format off
constexpr std::array unitRows = {
    UnitRow{.name = "Hero_001", .nickname = "刀螂", .career = "战士", .avatar = "0UI/Hero/Avatar/avatar@02", .icon = "figures/mantis_knight/head", .prefab = "Prefabs/Hero2/Hero_001"},
    UnitRow{.name = "Hero_002", .nickname = "西西", .career = "刺客", .avatar = "0UI/Hero/Avatar/avatar@01", .icon = "figures/shadow_cat/head", .prefab = "Prefabs/Hero2/Hero_002"},
    UnitRow{.name = "Hero_003", .nickname = "吉蛋", .career = "辅助", .avatar = sharedAvatar, .icon = "figures/egg_sprout/head", .prefab = "Prefabs/Hero2/Hero_003"},
    UnitRow{.name = "Hero_004", .nickname = "蒜头王八", .career = "法师", .avatar = sharedAvatar, .icon = "figures/garlic_turtle/head", .prefab = "Prefabs/Hero2/Hero_004"},
    UnitRow{.name = "Hero_005", .nickname = "乃龙", .career = "法师", .avatar = sharedAvatar, .icon = "figures/ember_drake/head", .prefab = "Prefabs/Hero2/Hero_005"},
    UnitRow{.name = "Hero_006", .nickname = "铁暴龙", .career = "战士", .avatar = sharedAvatar, .icon = "figures/iron_rex/head", .prefab = "Prefabs/Hero2/Hero_006"},
    UnitRow{.name = "Hero_007", .nickname = "铁憨憨", .career = "辅助", .avatar = sharedAvatar, .icon = "figures/tin_dummy/head", .prefab = "Prefabs/Hero2/Hero_007"},
    UnitRow{.name = "Hero_008", .nickname = "丘丘", .career = "射手", .avatar = sharedAvatar, .icon = "figures/spark_scout/head", .prefab = "Prefabs/Hero2/Hero_008"},
    UnitRow{.name = "Hero_009", .nickname = "梗鬼", .career = "射手", .avatar = sharedAvatar, .icon = "figures/wisp_archer/head", .prefab = "Prefabs/Hero2/Hero_009"},
    UnitRow{.name = "Hero_010", .nickname = "毛毛", .career = "辅助", .avatar = sharedAvatar, .icon = "figures/fluff_trapper/head", .prefab = "Prefabs/Hero2/Hero_010"},
    UnitRow{.name = "Hero_011", .nickname = "猎鸟", .career = "法师", .icon = "figures/blaze_hawk/head", .prefab = "Prefabs/Hero2/Hero_011"},
    UnitRow{.name = "Hero_012", .nickname = "蓝龙", .career = "战士", .icon = "figures/azure_dragon/head", .prefab = "Prefabs/Hero2/Hero_012"},
    UnitRow{.name = "Hero_013", .nickname = "可斯", .career = "法师", .icon = "figures/star_sage/head", .prefab = "Prefabs/Hero2/Hero_013"},
    UnitRow{.name = "Hero_014", .nickname = "盗鼠", .career = "刺客", .icon = "figures/rat_rogue/head", .prefab = "Prefabs/Hero2/Hero_014"},
    UnitRow{.name = "Hero_015", .nickname = "\u2F5F蛇", .career = "辅助", .icon = "figures/jade_serpent/head", .prefab = "Prefabs/Hero2/Hero_015"},
    UnitRow{.name = "Hero_016", .nickname = "冰鸟", .career = "辅助", .icon = "figures/frost_finch/head", .prefab = "Prefabs/Hero2/Hero_016"},
    UnitRow{.name = "Mons_001", .nickname = "小盾", .career = "战士", .prefab = "Prefabs/Hero2/怪/Mons_001", .kind = UnitKind::Monster},
    UnitRow{.name = "Mons_002", .nickname = "小石头", .career = "射手", .prefab = "Prefabs/Hero2/怪/Mons_002", .kind = UnitKind::Monster},
    UnitRow{.name = "Mons_003", .nickname = "小枪兵", .career = "战士", .prefab = "Prefabs/Hero2/怪/Mons_003", .kind = UnitKind::Monster},
    UnitRow{.name = "Mons_004", .nickname = "大棒", .career = "战士", .prefab = "Prefabs/Hero2/怪/Mons_004", .kind = UnitKind::Monster},
    UnitRow{.name = "Mons_005", .nickname = "小剑僵", .prefab = "Prefabs/Hero2/怪/Mons_005", .kind = UnitKind::Monster},
    UnitRow{.name = "Mons_006", .nickname = "小刀僵", .prefab = "Prefabs/Hero2/怪/Mons_006", .kind = UnitKind::Monster},
    UnitRow{.name = "怪物_哥布林", .nickname = "哥布林", .icon = "0UI/Hero/Role_00-怪物-goblin_01", .prefab = "Prefabs/Hero2/Mons_哥布林", .kind = UnitKind::Monster},
    UnitRow{.name = "怪物_青蛙", .nickname = "青蛙", .icon = "0UI/Hero/Role_00-怪物-武器-froge-1", .prefab = "Prefabs/Hero2/Mons_青蛙", .kind = UnitKind::Monster},
    UnitRow{.name = "怪物_树人", .nickname = "树人", .icon = "0UI/Hero/Role_00-怪物-武器-tree-1", .prefab = "Prefabs/Hero2/Mons_树人", .kind = UnitKind::Monster},
    UnitRow{.name = "怪物_鹿头怪", .nickname = "鹿头人", .icon = "0UI/Hero/Role_00-怪物-武器-drago", .prefab = "Prefabs/Hero2/Mons_鹿头蛇", .kind = UnitKind::Monster},
    UnitRow{.name = "怪物_异性虫", .nickname = "异星虫", .icon = "0UI/Hero/Role_00-怪物-空手-bug-1", .prefab = "Prefabs/Hero2/Mons_异虫1", .kind = UnitKind::Monster},
    UnitRow{.name = "怪物_异性蚊", .nickname = "异星蚊", .icon = "0UI/Hero/Role_00-怪物-空手-bug-2", .prefab = "Prefabs/Hero2/Mons_异虫2", .kind = UnitKind::Monster},
    UnitRow{.name = "克系怪物_戳戳螺", .nickname = "戳戳螺", .prefab = "Prefabs/Hero2/Mons克系_戳戳螺", .kind = UnitKind::Monster},
    UnitRow{.name = "克系怪物_戳戳鱼", .nickname = "戳戳鱼", .prefab = "Prefabs/Hero2/Mons克系_戳戳鱼", .kind = UnitKind::Monster},
    UnitRow{.name = "克系怪物_绿虾", .nickname = "绿虾", .prefab = "Prefabs/Hero2/Mons克系_绿虾", .kind = UnitKind::Monster},
    UnitRow{.name = "克系怪物_远程亲亲虾", .nickname = "亲亲虾", .prefab = "Prefabs/Hero2/Mons克系_远程亲亲虾", .kind = UnitKind::Monster},
};

// The name alone is the key. The other texts cannot be derived from it: FM白虎 is shown as 小队-暗精灵
// and takes its icon from 白毛, so a renamed squad needs no change in its paths.
constexpr std::array squadRows = {
    SquadRow{.name = "FM豪猪", .nickname = "小队-豪猪", .icon = "Card/Hero/豪猪", .prefab = "Prefabs/Hero/Hero_豪猪", .soldiers = 6},
    SquadRow{.name = "FM脚男", .nickname = "小队-脚男", .icon = "Card/Hero/脚男", .prefab = "Prefabs/Hero/Hero_灰色士兵", .soldiers = 6},
    SquadRow{.name = "FM冰棘兽", .nickname = "小队-冰棘兽", .icon = "Card/Hero/白石像", .prefab = "Prefabs/Hero/Group_BaiShiXiang", .soldiers = 4},
    SquadRow{.name = "FM苍鹰", .nickname = "小队-苍鹰", .icon = "Card/Hero/羽毛印第安", .prefab = "Prefabs/Hero/Group_YuMao", .soldiers = 4},
    SquadRow{.name = "FM红恶魔", .nickname = "小队-小恶魔", .icon = "Card/Hero/红恶魔", .prefab = "Prefabs/Hero/Group_红恶魔", .soldiers = 4},
    SquadRow{.name = "FM小法师", .nickname = "小队-小法师", .icon = "Card/Hero/大法师", .prefab = "Prefabs/Hero/Group_DaFaShi", .soldiers = 4},
    SquadRow{.name = "FM骷髅", .nickname = "小队-骷髅", .icon = "Card/Hero/黄骷髅", .prefab = "Prefabs/Hero/Group_KuLou", .soldiers = 4},
    SquadRow{.name = "FM白虎", .nickname = "小队-暗精灵", .icon = "Card/Hero/白毛", .prefab = "Prefabs/Hero/Group_BaiHu", .soldiers = 4},
};
// clang-format on

// Units of the fixed forest stages and of the older chapters; the units roster gives each its class.
constexpr std::array<std::string_view, 16> lookupOnlyNames = {
    "角斗士", "羽毛印第安", "美杜莎", "红恶魔", "小红帽", "木乃伊",    "骷髅王",    "鬼面具",
    "月骑",   "大法师",     "白石像", "白毛",   "黑熊",   "木乃伊_棕", "木乃伊_绿", "印第安",
};

// Copies the row's texts into owned strings and leaves the remaining fields at the defaults of
// `HeroModel`: level 1, no group, no talent and an empty card list.
HeroModel modelOf(const UnitRow& row)
{
    HeroModel model;
    model.HeroName = std::string(row.name);
    model.Nickname = std::string(row.nickname);
    model.HeroCareer = std::string(row.career);
    model.HeroAvatarPath = std::string(row.avatar);
    model.IconPath = std::string(row.icon);
    model.PrefabPath = std::string(row.prefab);
    // Hero_001 gives "001" and so "0UI/Skel/UI/skelUI_001". The cut is by length and does not
    // check the prefix: a hero row must start with "Hero_", and a name shorter than five bytes
    // would make `substr` throw while the table is being built. Monsters keep an empty path.
    if (row.kind == UnitKind::Hero)
        model.SkelUIPath = fmt::format("{}{}", skelUIPrefix, row.name.substr(heroPrefix.size()));
    return model;
}

HeroModel modelOf(const SquadRow& row)
{
    HeroModel model;
    model.HeroName = std::string(row.name);
    model.Nickname = std::string(row.nickname);
    model.IconPath = std::string(row.icon);
    model.PrefabPath = std::string(row.prefab);
    // Set for squads alone; units and lookup-only models stay at false with a soldier count of 0.
    model.isGroup = true;
    model.GroupSoldierCount = row.soldiers;
    return model;
}

// One name serves as key, display name and prefab file name, so 美杜莎 loads from "Prefabs/Hero/美杜莎".
// Renaming such a unit therefore also changes the prefab it asks for.
HeroModel lookupOnlyModelOf(std::string_view name)
{
    HeroModel model;
    model.HeroName = std::string(name);
    model.Nickname = std::string(name);
    model.PrefabPath = fmt::format("{}{}", lookupOnlyPrefabFolder, name);
    return model;
}

// Works for both row types, because overload resolution picks the `modelOf` that fits the row.
// Table order is row order. Row names must be unique: a repeated name would replace the earlier
// record in its place and leave the table shorter than the rows.
template <class Rows>
KeyedTable<HeroModel> tableOf(const Rows& rows)
{
    KeyedTable<HeroModel> table;
    for (const auto& row : rows)
        table.add(std::string(row.name), std::make_shared<const HeroModel>(modelOf(row)));
    return table;
}

// Walks the rows for their kind and order but clones the records of the table, so catalogue and
// collection cannot differ in content. Each call makes new clones.
std::vector<std::shared_ptr<HeroModel>> collectionOf(UnitKind kind)
{
    std::vector<std::shared_ptr<HeroModel>> collection;
    for (const auto& row : unitRows) {
        // The lookup cannot give null here, since `heroModels` is built from these same rows under
        // these same names. Filling that table from another source would break this and make the
        // `Clone` call unsound.
        if (row.kind == kind)
            collection.push_back(heroModels().find(row.name)->Clone());
    }
    return collection;
}

} // namespace

// The local static is initialised once, even when several threads make the first call together,
// and the returned reference stays valid until the program shuts down.
const KeyedTable<HeroModel>& heroModels()
{
    static const KeyedTable<HeroModel> table = tableOf(unitRows);
    return table;
}

const KeyedTable<HeroModel>& footmanModels()
{
    static const KeyedTable<HeroModel> table = tableOf(squadRows);
    return table;
}

// The names are bare texts without a `name` field, so `tableOf` does not fit and a lambda fills
// the table; running it in the initialiser lets the table be const from the start.
const KeyedTable<HeroModel>& lookupOnlyModels()
{
    static const KeyedTable<HeroModel> table = [] {
        KeyedTable<HeroModel> models;
        for (auto name : lookupOnlyNames)
            models.add(std::string(name), std::make_shared<const HeroModel>(lookupOnlyModelOf(name)));
        return models;
    }();
    return table;
}

// The clones can be changed freely: the catalogue's entries carry no cards, so each clone starts
// with an empty `HeroSkillList` of its own.
std::vector<std::shared_ptr<HeroModel>> heroCollection()
{
    return collectionOf(UnitKind::Hero);
}

std::vector<std::shared_ptr<HeroModel>> monsterCollection()
{
    return collectionOf(UnitKind::Monster);
}

// The lookup is exact and case-sensitive. For example, 大法师 holds no mark, misses among the units
// and is found among the lookup-only models, while FM小法师 goes straight to the squads. An empty
// name passes through both later tables and gives null.
std::shared_ptr<const HeroModel> findUnitModel(std::string_view monsterName)
{
    // The mark counts anywhere in the name, not just at its start. This branch is final: an
    // unknown name with the mark gives null without a look at the other tables.
    if (monsterName.find(squadMark) != std::string_view::npos)
        return footmanModels().find(monsterName);
    // Units come before lookup-only models, so a name entered in both would resolve to the unit.
    if (auto model = heroModels().find(monsterName))
        return model;
    return lookupOnlyModels().find(monsterName);
}

} // namespace zorvak
