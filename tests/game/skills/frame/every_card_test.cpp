// Every card of the catalogue, and every skill that no card carries, in real fights: each level from -1 to 3, plain
// and super, on a holder drawn by a sprite and on one drawn by a skeleton. One table holds a row for each card and
// says on which field it fights and what its fight must show at levels 1 to 3 (the number a struck enemy shows, a
// cast, a counter blow, a drink, a blow of any size); a card fights on the field of its kind too, cast by a caster or
// carried by a fighter. One piece of code runs every row. No fight may fault or move a unit to a place that is no
// number, and every unit is free again once the closed fight has run its course, once the skills' copies are cleared
// (as between waves) and once whatever the card gave has run out.

#include "engine/scene/registry.h"
#include "game/skills/area/skill_fight_fixture.h"
#include "game/skills/counter/skill_fan_ji.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/units/skill/skill_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

/// How a unit is drawn beside the holder.
enum class Drawing { Sprite, LikeHolder, UnlikeHolder };

struct Placed {
    const UnitRecipe* recipe;
    glm::vec3 at;
    /// The hit points it starts with; 0 for full.
    int hp = 0;
    Drawing drawing = Drawing::Sprite;
};

/// A battlefield that a card fights on, and how its fight ends.
struct Field {
    std::string_view name;
    /// Drawn either way in turn; the other units are drawn as they say.
    Placed holder;
    std::optional<Placed> ally;
    Placed enemy;
    std::optional<Placed> secondEnemy;
    /// A show that remembers every number and effect, for cards whose numbers are checked; without one, a basic shot
    /// of the caster does nothing, so that every blow comes from the card.
    bool recordsNumbers = false;
    float seconds = 25;
    /// Summoning cards raise stand-ins for the summoned units and their skills.
    bool standInSummons = false;
    /// How long a closed fight runs on, so that whatever still flies, lifts or holds runs its course.
    float settleSeconds = 10;
};

/// A unit that hits nothing: all the damage the target takes comes from the card.
constexpr UnitRecipe kDummy{
    .name = "测试木桩", .career = "战士", .maxHp = 100000, .damage = 0, .attackCD = 1, .attackType = 1};
/// A caster that lives through the fight and whose own shots do nothing on a field without a show.
constexpr UnitRecipe kCaster{
    .name = "测试法师", .career = "法师", .maxHp = 100000, .damage = 10, .attackCD = 1, .attackType = 2};
/// A holder that outlives the slowest first cast while two enemies beat on it.
constexpr UnitRecipe kSturdy{
    .name = "测试坚兵", .career = "战士", .maxHp = 5000, .damage = 130, .attackCD = 1, .attackType = 1};
/// Enemies that last the whole fight and wear the holder down slowly.
constexpr UnitRecipe kBulwark{
    .name = "测试壁垒", .career = "战士", .maxHp = 30000, .damage = 60, .attackCD = 1, .attackType = 1};

/// Two harmless enemies 7 to the right of a harmless holder, and every number shown remembered.
const Field kOpenField{.name = "open field",
                       .holder = {.recipe = &kHarmless, .at = {-3, 0, 0}},
                       .enemy = {.recipe = &kHarmless, .at = {4, 0, 0}, .drawing = Drawing::UnlikeHolder},
                       .secondEnemy = Placed{.recipe = &kHarmless, .at = {4, 1.5f, 0}, .drawing = Drawing::LikeHolder},
                       .recordsNumbers = true};
/// A sturdy holder just above the potion's threshold, so that it drinks early, a wounded ally to heal, and two
/// enemies close by that beat on the holder, so that counters and shields have something to answer.
const Field kMeleeField{.name = "melee",
                        .holder = {.recipe = &kSturdy, .at = {-1, 0, 0}, .hp = 3100},
                        .ally = Placed{.recipe = &kMeleeRecipe, .at = {-2, 1, 0}, .hp = 300},
                        .enemy = {.recipe = &kBulwark, .at = {1.5f, 0, 0}, .hp = 20000},
                        .secondEnemy = Placed{.recipe = &kBulwark, .at = {1.5f, 1, 0}},
                        // Longer than the latest first cast: 15 s × 1.5 for the level-1 animals.
                        .seconds = 25,
                        .standInSummons = true};
/// A caster and two dummies 4 to its right.
const Field kCasterField{.name = "caster",
                         .holder = {.recipe = &kCaster, .at = {-3, 0, 0}},
                         .enemy = {.recipe = &kDummy, .at = {1, 0, 0}},
                         .secondEnemy = Placed{.recipe = &kDummy, .at = {1, 1.5f, 0}}};
/// A fighter carrying the card against one of its like.
const Field kCarriedField{.name = "carried",
                          .holder = {.recipe = &kMeleeRecipe, .at = {-2, 0, 0}},
                          .enemy = {.recipe = &kMeleeRecipe, .at = {2, 0, 0}, .drawing = Drawing::LikeHolder},
                          .seconds = 15,
                          .settleSeconds = 0};

/// What a fight at levels 1 to 3 must show.
enum class Sign {
    /// Nothing beyond what every fight must show.
    None,
    /// An enemy shows the level's number.
    Blow,
    /// Some enemy takes damage.
    Strike,
    /// The cooldown starts over.
    Cast,
    /// A use of the card's count is spent.
    Drink,
    /// An enemy loses at least the level's number at once, while the holder stands still.
    CounterBlow,
    /// Traps lie on the field, no more than the level's number.
    Traps,
    /// Rats rise.
    Rats,
    /// The holder itself is stunned.
    HolderStunned,
};

struct CardRow {
    /// The catalogue's name of the card; empty for a skill that no card carries.
    std::string_view card;
    /// The template of a skill that no card carries.
    std::string_view path;
    const Field* field = &kCasterField;
    Sign sign = Sign::None;
    /// The level's number at levels 1, 2 and 3, for the signs that have one.
    std::array<int, 3> numbers{};
    /// In place of the field's holder.
    const UnitRecipe* holder = nullptr;
    /// Where the enemies stand to the right of the holder, in place of the field's distance.
    float enemyDistance = 0;
    /// The holder stands its ground, as a holder that must not be reached before it casts.
    bool holderStays = false;
    bool enemiesStay = false;
    /// In place of the field's length, for the slowest first cast.
    float seconds = 0;
    /// A state that the card gives (stealth, a boost) outlives its copies for a while.
    bool lingers = false;
};

/// Long enough for the longest stealth and boost to run out after the skills are cleared.
constexpr float kLingerSeconds = 9;

void PrintTo(const CardRow& row, std::ostream* os)
{
    *os << (row.card.empty() ? row.path : row.card);
}

// The counter blow of the life-stealing counter is the holder's basic damage.
constexpr std::array<int, 3> kHolderBlow{kSturdy.damage, kSturdy.damage, kSturdy.damage};

// clang-format off
const CardRow kRows[] = {
    // Pool cards.
    {.card = "热烈", .field = &kCarriedField},
    {.card = "嗜血", .field = &kCarriedField},
    {.card = "刚毅", .field = &kCarriedField},
    {.card = "魔药", .field = &kMeleeField, .sign = Sign::Drink},
    {.card = "白牛击退", .field = &kCarriedField},
    {.card = "毛皮帽", .field = &kCarriedField},
    {.card = "魔法盾", .field = &kCarriedField},
    {.card = "精钢头盔", .field = &kCarriedField},
    {.card = "晕锤", .field = &kCarriedField},
    {.card = "幽魂形态", .field = &kMeleeField, .sign = Sign::Cast, .lingers = true},
    {.card = "雷霆风暴", .field = &kOpenField, .sign = Sign::Blow, .numbers = {120, 240, 360}},
    {.card = "雷击", .field = &kOpenField, .sign = Sign::Blow, .numbers = {180, 360, 540}},
    {.card = "巨力冲刺", .field = &kOpenField, .sign = Sign::Blow, .numbers = {100, 260, 660}},
    {.card = "足球踢", .field = &kOpenField, .sign = Sign::Blow, .numbers = {120, 120, 120}},
    {.card = "反击", .field = &kMeleeField, .sign = Sign::CounterBlow, .numbers = {120, 250, 520}},
    // Half the flames' damage a second, every half second.
    {.card = "燃烧路径", .field = &kOpenField, .sign = Sign::Blow, .numbers = {20, 40, 75}},
    {.card = "蝙蝠狂潮", .sign = Sign::Strike},
    {.card = "火焰冲击", .sign = Sign::Strike},
    {.card = "串串香", .sign = Sign::Strike},
    {.card = "传送", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "地雷", .field = &kOpenField, .sign = Sign::Blow, .numbers = {120, 320, 900}, .enemyDistance = 9, .holderStays = true},
    {.card = "隐匿", .field = &kMeleeField, .sign = Sign::Cast, .lingers = true},
    {.card = "火圈", .field = &kOpenField, .sign = Sign::Blow, .numbers = {90, 180, 600}},
    {.card = "治疗", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "毒爆喷射", .sign = Sign::Strike},
    {.card = "旋风斩", .field = &kMeleeField, .sign = Sign::Cast},
    // Twice the holder's damage at every level.
    {.card = "野蛮冲撞", .field = &kOpenField, .sign = Sign::Blow, .numbers = {200, 200, 200}, .holder = &kBrute},
    {.card = "弹弹乐", .sign = Sign::Strike},
    {.card = "斯文锤子", .sign = Sign::Strike},
    {.card = "地裂波", .field = &kOpenField, .sign = Sign::Blow, .numbers = {120, 240, 500}},
    {.card = "召唤动物", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "召唤豪猪", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "嘲讽", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "缠绕水洼", .field = &kOpenField, .sign = Sign::Blow, .numbers = {100, 200, 500}, .enemyDistance = 9},
    {.card = "暗夜之刃", .sign = Sign::Strike},
    {.card = "陷阱", .field = &kOpenField, .sign = Sign::Traps, .numbers = {6, 9, 12}},
    {.card = "吹风", .sign = Sign::Strike},
    // One draw in six is a dud that throws nothing: long enough for four draws at level 1.
    {.card = "抽卡", .sign = Sign::Strike, .seconds = 45},
    {.card = "狙击箭", .sign = Sign::Strike},
    {.card = "钩子", .sign = Sign::Strike},
    {.card = "凤凰重生", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "护盾", .field = &kMeleeField, .sign = Sign::Cast},
    // The ordinary card that is never drawn.
    {.card = "召唤小熊", .field = &kMeleeField, .sign = Sign::Cast},
    // Special and fusion cards.
    {.card = "手抛地雷", .field = &kOpenField, .sign = Sign::Blow, .numbers = {250, 250, 250}, .enemyDistance = 5, .holderStays = true, .enemiesStay = true},
    {.card = "融合_头盔护盾", .field = &kCarriedField},
    {.card = "融合_自愈盾", .field = &kMeleeField, .sign = Sign::Drink},
    {.card = "融合_嘲讽反击", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_传送热血", .field = &kMeleeField, .sign = Sign::Cast, .lingers = true},
    {.card = "融合_燃烧火焰击", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_飞刀陷阱", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_刚毅反击", .field = &kCarriedField},
    {.card = "融合_嗜血反击", .field = &kMeleeField, .sign = Sign::CounterBlow, .numbers = kHolderBlow},
    {.card = "融合_传送蝙蝠", .field = &kMeleeField, .sign = Sign::Cast, .lingers = true},
    {.card = "融合_吸血蝙蝠", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_闪烁嘲讽", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "吸血剑", .field = &kCarriedField},
    {.card = "融合_雷击治疗", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_雷云", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_旋风斩传送", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_召唤厚血豪猪", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_野蛮_热烈", .field = &kMeleeField, .sign = Sign::Cast},
    {.card = "融合_弹弹乐_毒爆", .field = &kMeleeField, .sign = Sign::Cast},
    // Skills that no card carries, on a holder all the same: the bear's shockwave, units' own skills, prototypes.
    {.path = "Prefabs/Skill/Skill_震退", .field = &kOpenField, .sign = Sign::Blow, .numbers = {80, 200, 500}},
    {.path = "Prefabs/Skill/Skill_背摔", .field = &kOpenField, .sign = Sign::HolderStunned},
    {.path = "Prefabs/Skill/Skill_冰封立场", .field = &kOpenField, .sign = Sign::Blow, .numbers = {140, 280, 580}},
    {.path = "Prefabs/Skill/Skill_恶臭墓碑", .field = &kOpenField, .sign = Sign::Rats, .seconds = 30},
    {.path = "Prefabs/Skill/Skill_滚石", .field = &kOpenField, .sign = Sign::Blow, .numbers = {180, 360, 540}},
    // The holder's damage (none) and the bonus.
    {.path = "Prefabs/Skill/Skill_无影一击", .field = &kOpenField, .sign = Sign::Blow, .numbers = {30, 120, 250}},
    {.path = "Prefabs/Skill/Skill_JiPao", .field = &kOpenField},
    {.path = "Prefabs/Skill/Skill_热血", .field = &kMeleeField, .sign = Sign::Cast},
    {.path = "Prefabs/Skill/Skill_战神盾牌", .field = &kMeleeField, .sign = Sign::Cast},
};
// clang-format on

/// How a fight ends: closed and left to run its course before the skill copies are cleared, or cleared at once.
enum class Ending { Settled, Cleared };

/// What a fight showed, watched frame by frame.
struct Watch {
    bool cast = false;
    bool drank = false;
    /// The largest loss of an enemy in one frame.
    int largestDrop = 0;
};

class EveryCardTest : public SkillFixture, public ::testing::WithParamInterface<CardRow> {
protected:
    struct Fight {
        HeroBase* holder = nullptr;
        SkillBase* skill = nullptr;
        std::vector<HeroBase*> units;
    };

    PlainUnit& place(const std::string& tag, const Placed& placed, glm::vec3 shift, Drawn holderDrawn,
                     const UnitRecipe* recipe = nullptr)
    {
        const Drawn unlike = holderDrawn == Drawn::Sprite ? Drawn::Skeleton : Drawn::Sprite;
        const Drawn drawn = placed.drawing == Drawing::LikeHolder     ? holderDrawn
                            : placed.drawing == Drawing::UnlikeHolder ? unlike
                                                                      : Drawn::Sprite;
        UnitRecipe drawnRecipe = recipe ? *recipe : *placed.recipe;
        if (drawn == Drawn::Skeleton)
            drawnRecipe.look = LookKind::Skeleton;
        PlainUnit& unit = spawn(tag, placed.at + shift, drawnRecipe, drawn);
        if (placed.hp > 0)
            unit.Hp = placed.hp;
        return unit;
    }

    /// Lays out the row's field and gives the holder the card, or the skill that no card carries.
    Fight setUp(const CardRow& row, const Field& field, int level, bool super, Drawn drawn)
    {
        resetField();
        show = RecordingShow{};
        fightContext().show = field.recordsNumbers ? &show : nullptr;
        Fight fight;
        Placed holderAt = field.holder;
        holderAt.drawing = Drawing::LikeHolder;
        PlainUnit& holder = place("P1", holderAt, {}, drawn, row.holder);
        fight.holder = &holder;
        fight.units.push_back(&holder);
        if (field.ally)
            fight.units.push_back(&place("P1", *field.ally, {}, drawn));
        const glm::vec3 shift{row.enemyDistance > 0 ? field.holder.at.x + row.enemyDistance - field.enemy.at.x : 0, 0,
                              0};
        for (const Placed* enemy : {&field.enemy, field.secondEnemy ? &*field.secondEnemy : nullptr}) {
            if (!enemy)
                continue;
            PlainUnit& unit = place("P2", *enemy, shift, drawn);
            if (row.enemiesStay)
                unit.moveSpeed = 0;
            fight.units.push_back(&unit);
        }
        if (row.holderStays)
            holder.moveSpeed = 0;
        fight.skill = row.card.empty() ? holder.AddPrefabsSkill(row.path, level, super)
                                       : attachCard(holder, row.card, level, super);
        if (!fight.skill)
            return fight;
        if (field.standInSummons)
            useTestSummons(*fight.skill);
        if (row.sign != Sign::CounterBlow)
            return fight;
        hold(holder);
        if (auto* counter = dynamic_cast<Skill_FanJi*>(fight.skill))
            counter->几率 = 100;
        if (auto* stealing = dynamic_cast<Skill_RH_XiXue_FanJi*>(fight.skill))
            stealing->反击几率 = 100;
        return fight;
    }

    /// Steps the fight, checking every unit's place each frame.
    static Watch watch(const Fight& fight, float seconds)
    {
        Watch seen;
        std::vector<int> hp;
        for (const HeroBase* unit : fight.units)
            hp.push_back(unit->Hp);
        const int frames = static_cast<int>(seconds / GameTime::kStep + 0.5f);
        for (int frame = 0; frame < frames; ++frame) {
            const float cooldown = fight.skill->cdCur;
            const int usesLeft = fight.skill->showCount;
            world().step();
            for (std::size_t i = 0; i < fight.units.size(); ++i) {
                const HeroBase& unit = *fight.units[i];
                const glm::vec3 at = unit.position();
                EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
                if (unit.object().tag() == "P2")
                    seen.largestDrop = std::max(seen.largestDrop, hp[i] - unit.Hp);
                hp[i] = unit.Hp;
            }
            seen.cast = seen.cast || fight.skill->cdCur > cooldown + 0.5f;
            seen.drank = seen.drank || fight.skill->showCount < usesLeft;
        }
        return seen;
    }

    /// Whether the fight showed the row's sign at a level from 1 to 3.
    bool showed(const CardRow& row, int level, const Fight& fight, const Watch& seen) const
    {
        const int number = row.numbers[static_cast<std::size_t>(level - 1)];
        switch (row.sign) {
        case Sign::None:
            return true;
        case Sign::Blow:
            return show.showed(number);
        case Sign::Strike: {
            int taken = 0;
            for (const HeroBase* unit : fight.units)
                taken += unit->object().tag() == "P2" ? unit->TotalBeDamage : 0;
            return taken > 0;
        }
        case Sign::Cast:
            return seen.cast;
        case Sign::Drink:
            return seen.drank;
        case Sign::CounterBlow:
            return seen.largestDrop >= number;
        case Sign::Traps: {
            // Traps that caught someone are gone; the rest still lie there.
            const int left = clonesNamed("陷阱");
            return left > 0 && left <= number;
        }
        case Sign::Rats: {
            int rats = 0;
            for (const auto& object : world().scene().roots())
                rats += object->name() == "P1老鼠" ? 1 : 0;
            return rats > 0;
        }
        case Sign::HolderStunned:
            return fight.holder->TotalStunTime > 0;
        }
        return false;
    }

    /// Ends the fight and checks that every unit is free: once its skills have run their course in a closed fight, and
    /// once their copies are cleared, as between waves; and again once whatever the card gave has run out.
    void end(const CardRow& row, Ending ending, const std::string& context)
    {
        if (ending == Ending::Settled) {
            registry.isCanFight = false;
            stepFor(row.field->settleSeconds);
            expectAllFree(context + " settled");
        }
        clearSkillCopies();
        if (ending == Ending::Settled || !row.lingers)
            expectAllFree(context + " cleared");
        stepFor(kLingerSeconds);
        expectAllFree(context + " later");
    }

    /// The row's fights at every level, plain and super, on both kinds of holder, ended both ways.
    void fightAtEveryLevel(const CardRow& row)
    {
        const Field& field = *row.field;
        for (int level = -1; level <= 3; ++level)
            for (bool super : {false, true})
                for (Drawn drawn : {Drawn::Sprite, Drawn::Skeleton})
                    for (Ending ending : {Ending::Settled, Ending::Cleared}) {
                        const std::string context = std::string(row.card.empty() ? row.path : row.card) + " on " +
                                                    std::string(field.name) + " level " + std::to_string(level) +
                                                    (super ? " super" : " plain") +
                                                    (drawn == Drawn::Skeleton ? " skeleton" : " sprite") +
                                                    (ending == Ending::Settled ? " settled" : " cleared");
                        SCOPED_TRACE(context);
                        const Fight fight = setUp(row, field, level, super, drawn);
                        ASSERT_NE(fight.skill, nullptr);
                        const Watch seen = watch(fight, row.seconds > 0 ? row.seconds : field.seconds);
                        if (level >= 1) {
                            EXPECT_TRUE(showed(row, level, fight, seen))
                                << "the card's sign at level " << level << ": " << row.numbers[level - 1];
                        }
                        for (const std::string& effect : show.followers)
                            EXPECT_NE(findTemplate(effect), nullptr) << "no template for the effect " << effect;
                        end(row, ending, context);
                        EXPECT_EQ(faultCount(), 0);
                    }
    }

    RecordingShow show;
};

TEST_P(EveryCardTest, FightsAtEveryLevelPlainAndSuperOnBothKindsOfHolder)
{
    const CardRow& row = GetParam();
    fightAtEveryLevel(row);
    if (row.card.empty())
        return;
    // Every card fights on the field of its kind as well: a caster casts it, a fighter carries it.
    const bool cast = findCardModel(row.card)->skillActionType == SkillActionType::主动;
    const Field* kindField = cast ? &kCasterField : &kCarriedField;
    if (row.field != kindField)
        fightAtEveryLevel({.card = row.card, .field = kindField, .lingers = row.lingers});
}

INSTANTIATE_TEST_SUITE_P(Cards, EveryCardTest, ::testing::ValuesIn(kRows));

class EveryCardTableTest : public SkillFixture {};

/// The table and the catalogue name the same cards, each once; a card that a striking row fights is cast, and one
/// that a fighter carries is not (the catalogue's texts are filled by the fixture).
TEST_F(EveryCardTableTest, HoldsARowForEachCardOfTheCatalogue)
{
    std::set<std::string> tableCards;
    std::string unknown;
    for (const CardRow& row : kRows) {
        if (row.card.empty())
            continue;
        EXPECT_TRUE(tableCards.emplace(row.card).second) << "two rows for " << row.card;
        const auto model = cardModels().find(row.card);
        if (!model) {
            unknown += " " + std::string(row.card);
            continue;
        }
        const bool cast = model->skillActionType == SkillActionType::主动;
        if (row.sign == Sign::Strike) {
            EXPECT_TRUE(cast) << row.card;
        }
        if (row.field == &kCarriedField) {
            EXPECT_FALSE(cast) << row.card;
        }
    }
    std::string lacking;
    for (const auto& card : cardModels().records())
        if (!tableCards.contains(card->CardName))
            lacking += " " + card->CardName;
    EXPECT_TRUE(lacking.empty()) << "cards of the catalogue without a row:" << lacking;
    EXPECT_TRUE(unknown.empty()) << "rows for cards the catalogue lacks:" << unknown;
}

} // namespace
} // namespace zorvak::testing
