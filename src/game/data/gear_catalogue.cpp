/*
 * Builds a fixed catalogue of gear templates and turns them into single pieces. The table is made
 * once from the tier and totem rows: six slots with eight tiers each plus six totems, 54
 * templates. createGear looks up a template, clones it and, when asked to roll, lets bigType
 * decide between rollEquipment and rollTotem; the template itself stays unchanged. For equipment
 * the rarity has to be set before the slot values, because scaledAttribute reads it from the
 * piece.
 */
#include "game/data/gear_catalogue.h"

#include "platform/log.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string>

namespace zorvak {

namespace {

struct SlotColumn {
    std::string_view useType;
    // Not the column position: the off hand is column 1 but has digit 5.
    int iconDigit;
};

struct TierRow {
    int tier;
    ItemRarity rarity;
    // One name per entry of slotColumns and in that order, which differs from slotOrder: the ring
    // is third here and last there.
    std::array<std::string_view, 6> nickNames;
};

struct TotemRow {
    std::string_view id;
    std::string_view nickName;
    // Some of these slot names do not occur in slotColumns; totems are built straight from their
    // own row and do not pass through columnOf.
    std::string_view useType;
    std::string_view iconPath;
};

struct RollRange {
    int min;
    int max;
};

// Columns of the tier table; the digit names the slot in the icon path.
constexpr std::array<SlotColumn, 6> slotColumns = {{
    {.useType = "主手", .iconDigit = 1},
    {.useType = "副手", .iconDigit = 5},
    {.useType = "戒指", .iconDigit = 6},
    {.useType = "护甲", .iconDigit = 2},
    {.useType = "护腿", .iconDigit = 3},
    {.useType = "鞋", .iconDigit = 4},
}};

// Catalogue order: the slots of the gear enumeration, each with its eight tiers.
constexpr std::array<std::string_view, 6> slotOrder = {"主手", "副手", "护甲", "护腿", "鞋", "戒指"};

// clang-format off
constexpr std::array<TierRow, 8> tierRows = {{
    {.tier = 1, .rarity = ItemRarity::Uncommon, .nickNames = {"木槌", "木盾", "圆戒", "布甲", "布裤", "布鞋"}},
    {.tier = 2, .rarity = ItemRarity::Uncommon, .nickNames = {"短炮", "皮盾", "铜戒", "皮甲", "皮裤", "皮靴"}},
    {.tier = 3, .rarity = ItemRarity::Rare, .nickNames = {"短刃", "铁盾", "银戒", "轻甲", "轻裤", "轻靴"}},
    {.tier = 4, .rarity = ItemRarity::Rare, .nickNames = {"重斧", "石盾", "蓝戒", "重铠", "重裤", "重靴"}},
    {.tier = 5, .rarity = ItemRarity::Epic, .nickNames = {"巨锤", "钢盾", "钻戒", "板甲", "板裤", "板靴"}},
    {.tier = 6, .rarity = ItemRarity::Epic, .nickNames = {"长剑", "纹盾", "红戒", "精铠", "精裤", "精靴"}},
    {.tier = 7, .rarity = ItemRarity::Legendary, .nickNames = {"利刃", "金盾", "蓝钻戒", "圣铠", "圣裤", "圣靴"}},
    {.tier = 8, .rarity = ItemRarity::Legendary, .nickNames = {"金刃", "圣盾", "宝钻戒", "神铠", "神裤", "神靴"}},
}};

constexpr std::array<TotemRow, 6> totemRows = {{
    {.id = "图腾_武器", .nickName = "锋锐铭文·武器", .useType = "主手", .iconPath = "0UI/Icon/b1"},
    {.id = "图腾_副手", .nickName = "玄岩石·副手", .useType = "副手", .iconPath = "0UI/Icon/b5"},
    {.id = "图腾_戒指", .nickName = "紫晶·项链", .useType = "项链", .iconPath = "0UI/Icon/b6"},
    {.id = "图腾_腿", .nickName = "金菱石·腿", .useType = "腿", .iconPath = "0UI/Icon/b3"},
    {.id = "图腾_身体", .nickName = "蓝水晶·护甲", .useType = "身体", .iconPath = "0UI/Icon/b2"},
    {.id = "图腾_鞋", .nickName = "风灵石·鞋", .useType = "鞋", .iconPath = "0UI/Icon/b4"},
}};
// clang-format on

// Rarity roll of equipment on 1..100: the lowest roll of each rarity, best first.
struct RarityThreshold {
    // The order matters, because the first threshold reached wins: a 90 misses 96, reaches 86 and
    // is Legendary. In ascending order it would stop at Rare. The bands hold 5, 10, 15 and 30 of
    // the 100 values; the 40 left over are Uncommon.
    int lowestRoll;
    ItemRarity rarity;
};
constexpr std::array<RarityThreshold, 4> rarityThresholds = {{
    {.lowestRoll = 96, .rarity = ItemRarity::Red},
    {.lowestRoll = 86, .rarity = ItemRarity::Legendary},
    {.lowestRoll = 71, .rarity = ItemRarity::Epic},
    {.lowestRoll = 41, .rarity = ItemRarity::Rare},
}};

struct RarityFactor {
    ItemRarity rarity;
    double factor;
};
constexpr std::array<RarityFactor, 4> rarityFactors = {{
    {.rarity = ItemRarity::Rare, .factor = 1.2},
    {.rarity = ItemRarity::Epic, .factor = 1.5},
    {.rarity = ItemRarity::Legendary, .factor = 1.9},
    {.rarity = ItemRarity::Red, .factor = 2.4},
}};

/// The rarity names the roll log writes, by rarity number from `Common` to `Red`.
constexpr std::array<std::string_view, 6> rarityNames = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Red"};

constexpr std::string_view equipmentType = "装备";
constexpr std::string_view totemType = "图腾";
constexpr std::string_view totemSubType = "铭文";

constexpr RollRange totemTeamLife = {5, 10};
constexpr RollRange totemTeamSmall = {1, 3};
constexpr RollRange totemCareerLife = {40, 80};
constexpr RollRange totemCareerAttack = {10, 20};

// Both ends of a RollRange can come up, while rng().range leaves out its upper end, hence the + 1:
// {1, 100} asks for range(1, 101).
int rollInclusive(RollRange range)
{
    return rng().range(range.min, range.max + 1);
}

std::string equipmentId(std::string_view useType, int tier)
{
    return fmt::format("{}{}", useType, tier);
}

// The column indexes both tables unchecked, so it must be below 6. Tier 6 with column 0 gives the
// id 主手6, the name 长剑 and the icon 0UI/GearItem/eq601.
Gear equipmentTemplate(const TierRow& row, std::size_t column)
{
    const auto& slot = slotColumns[column];
    return Gear::make(equipmentId(slot.useType, row.tier), std::string(row.nickNames[column]),
                      std::string(equipmentType), "", std::string(slot.useType),
                      fmt::format("0UI/GearItem/eq{}0{}", row.tier, slot.iconDigit), row.rarity, row.tier);
}

Gear totemTemplate(const TotemRow& row)
{
    return Gear::make(std::string(row.id), std::string(row.nickName), std::string(totemType), std::string(totemSubType),
                      std::string(row.useType), std::string(row.iconPath), ItemRarity::Uncommon, 1);
}

// Returns the table size, 6, for an unknown slot. buildCatalogue uses the result as an index
// without a test, so each name in slotOrder must also stand in slotColumns.
std::size_t columnOf(std::string_view useType)
{
    for (std::size_t column = 0; column < slotColumns.size(); ++column) {
        if (slotColumns[column].useType == useType)
            return column;
    }
    return slotColumns.size();
}

KeyedTable<Gear> buildCatalogue()
{
    KeyedTable<Gear> table;
    for (auto slot : slotOrder) {
        for (const auto& row : tierRows) {
            auto gear = equipmentTemplate(row, columnOf(slot));
            table.add(gear.id, std::make_shared<const Gear>(gear));
        }
    }
    for (const auto& row : totemRows)
        table.add(std::string(row.id), std::make_shared<const Gear>(totemTemplate(row)));
    return table;
}

ItemRarity rollRarity()
{
    int roll = rollInclusive({1, 100});
    for (const auto& threshold : rarityThresholds) {
        if (roll >= threshold.lowestRoll)
            return threshold.rarity;
    }
    return ItemRarity::Uncommon;
}

void rollResistances(Gear& gear, RollRange range)
{
    gear.团队物理抵抗 = rollInclusive(range);
    gear.团队魔法抵抗 = rollInclusive(range);
}

// The main hand's values depend on the rarity through scaledAttribute, so this must run after the
// rarity roll; the other slots use the rolled numbers directly. A slot name that matches no branch
// leaves the stats as they were.
void rollSlotValues(Gear& gear)
{
    const auto& slot = gear.UseType;
    if (slot == "主手") {
        gear.团队生命 = scaledAttribute(rollInclusive({20, 50}), gear);
        gear.团队攻击 = scaledAttribute(rollInclusive({15, 30}), gear);
    } else if (slot == "副手") {
        gear.团队生命 = rollInclusive({50, 100});
        gear.团队攻击 = rollInclusive({5, 10});
        rollResistances(gear, {1, 2});
    } else if (slot == "戒指") {
        gear.团队生命 = rollInclusive({30, 50});
        gear.团队攻击 = rollInclusive({10, 20});
    } else if (slot == "护甲") {
        gear.团队生命 = rollInclusive({40, 60});
        rollResistances(gear, {1, 2});
    } else if (slot == "护腿") {
        gear.团队生命 = rollInclusive({30, 50});
        rollResistances(gear, {1, 2});
    } else if (slot == "鞋") {
        rollResistances(gear, {2, 5});
    }
}

// Returns a reference, so the caller's assignment lands in the piece itself; it is valid only as
// long as that piece.
int& attributeField(Gear& gear, AttributeType type)
{
    switch (type) {
    case AttributeType::团队生命:
        return gear.团队生命;
    case AttributeType::团队输出:
        return gear.团队攻击;
    case AttributeType::团队物理抵抗:
        return gear.团队物理抵抗;
    case AttributeType::团队魔法抵抗:
        return gear.团队魔法抵抗;
    case AttributeType::战士生命:
        return gear.战士生命;
    case AttributeType::战士攻击:
        return gear.战士攻击;
    case AttributeType::刺客生命:
        return gear.刺客生命;
    case AttributeType::刺客攻击:
        return gear.刺客攻击;
    case AttributeType::法师生命:
        return gear.法师生命;
    case AttributeType::法师攻击:
        return gear.法师攻击;
    case AttributeType::辅助生命:
        return gear.辅助生命;
    case AttributeType::辅助攻击:
        return gear.辅助攻击;
    case AttributeType::射手生命:
        return gear.射手生命;
    case AttributeType::射手攻击:
        return gear.射手攻击;
    }
    return gear.团队生命;
}

// Depends on the numbering of AttributeType: everything up to 团队魔法抵抗 is a team value, and after it
// even numbers are life and odd ones attack. An enumerator inserted in between can shift the
// ranges of those behind it.
RollRange totemRange(AttributeType type)
{
    int number = static_cast<int>(type);
    if (type == AttributeType::团队生命)
        return totemTeamLife;
    if (number <= static_cast<int>(AttributeType::团队魔法抵抗))
        return totemTeamSmall;
    bool isLife = number % 2 == 0;
    return isLife ? totemCareerLife : totemCareerAttack;
}

} // namespace

const KeyedTable<Gear>& gearCatalogue()
{
    static const KeyedTable<Gear> table = buildCatalogue();
    return table;
}

std::shared_ptr<const Gear> findGear(std::string_view id)
{
    auto gear = gearCatalogue().find(id);
    if (!gear)
        logWarning("获取Gear失败=> {}", id);
    return gear;
}

// Without roll the piece keeps its template's rarity and has zero stats. An unknown id gives an
// empty result after findGear's warning.
std::optional<Gear> createGear(std::string_view id, bool roll)
{
    auto model = findGear(id);
    if (!model)
        return std::nullopt;
    Gear gear = model->Clone();
    if (!roll)
        return gear;
    if (gear.bigType == equipmentType)
        rollEquipment(gear);
    else if (gear.bigType == totemType)
        rollTotem(gear);
    return gear;
}

void rollEquipment(Gear& gear)
{
    // Replaces the rarity that came with the tier: a tier 1 piece can come out Red and a tier 8
    // piece Uncommon.
    gear.itemRarity = rollRarity();
    rollSlotValues(gear);
    logInfo("Add属性_装备  创建颜色=> {} - {}", gear.id, rarityNames.at(static_cast<std::size_t>(gear.itemRarity)));
}

void rollTotem(Gear& gear)
{
    gear.itemRarity = ItemRarity::Uncommon;
    rollTotemAttribute(gear);
}

void rollTotemAttribute(Gear& gear)
{
    auto type = static_cast<AttributeType>(rng().range(0, attributeTypeCount));
    // Assigns rather than adds, so drawing the same attribute again replaces the earlier value.
    attributeField(gear, type) = rollInclusive(totemRange(type));
}

// For a totem id, createGear has already rolled one attribute and this makes a second draw. The
// totem ends up with two attributes, or with one when both draws pick the same type.
std::optional<Gear> createTotem(std::string_view id)
{
    auto totem = createGear(id, true);
    if (totem)
        rollTotemAttribute(*totem);
    return totem;
}

// A rarity without a factor returns the value as it is, with the tier left out too. Otherwise each
// tier above 1 adds half the value, the rarity factor multiplies that, and the result is rounded
// down: 21 on an Epic piece of tier 2 gives 1.5 * 21 = 31.5, times 1.5 = 47.25, so 47.
int scaledAttribute(int value, const Gear& gear)
{
    auto factor = std::ranges::find(rarityFactors, gear.itemRarity, &RarityFactor::rarity);
    if (factor == rarityFactors.end())
        return value;
    float tierScale = 1.0f + 0.5f * static_cast<float>(gear.tierNo - 1);
    float scaled = tierScale * static_cast<float>(value);
    return static_cast<int>(std::floor(static_cast<double>(scaled) * factor->factor));
}

} // namespace zorvak
