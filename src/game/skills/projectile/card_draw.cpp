/*
 * Draws a random card on each cast and turns it into a throw with the effects that card carries.
 * useSkill rolls, looks the card up through pokerFor, shows it on the holder, changes the skill's
 * damage and debuff list, and only then throws. Thrown cards hold no numbers of their own: they
 * read damage and debuffs from the skill when they strike, so both must be ready before the throw,
 * and a later draw also affects cards still in flight.
 */
#include "game/skills/projectile/card_draw.h"

#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/common/flight.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "game/units/view/potion_effect_follower.h"
#include "platform/log.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zorvak {
namespace {

struct CardDrawRow {
    float cdMax;
    float cdStart;
    int damage;
    float stun;
};

// The first row is level 1. Its damage is only the starting value, since raising cards change the
// skill's own copy.
constexpr std::array kCardDrawRows{
    CardDrawRow{.cdMax = 11, .cdStart = 8.25f, .damage = 90, .stun = 1},
    CardDrawRow{.cdMax = 9, .cdStart = 4.5f, .damage = 240, .stun = 2},
    CardDrawRow{.cdMax = 7, .cdStart = 1.75f, .damage = 700, .stun = 3},
};

// clang-format off
constexpr std::array kPokerDraws{
    PokerDraw{.card = PokerCard::Joker, .name = "小丑", .picture = "bullet/poker/Joker", .from = 91, .raise = true, .split = true, .stun = true},
    PokerDraw{.card = PokerCard::K, .name = "K", .picture = "bullet/poker/K", .from = 66, .raise = true, .split = false, .stun = false},
    PokerDraw{.card = PokerCard::Q, .name = "Q", .picture = "bullet/poker/Q", .from = 41, .raise = false, .split = true, .stun = false},
    PokerDraw{.card = PokerCard::J, .name = "J", .picture = "bullet/poker/J", .from = 16, .raise = false, .split = false, .stun = true},
    PokerDraw{.card = PokerCard::Three, .name = "3", .picture = "bullet/poker/3", .from = 0, .raise = false, .split = false, .stun = false},
};
// clang-format on

constexpr float kRange = 10;
constexpr float kShowTime = 0.5f;
constexpr int kTargetDamage = 100;
constexpr float kDefaultCooldown = 14;
constexpr int kRollEnd = 100;
constexpr double kRaise = 1.5;
// Added to the straight throw, these two make three cards in all.
constexpr std::array kSplitDegrees{15.0f, -15.0f};
constexpr glm::vec3 kRaised{0, 0.4f, 0};
constexpr float kDrawSeconds = 1.5f;

constexpr const char* kText =
    "抽出一张随机卡攻击敌人, 造成{}物理伤害, 根据抽的卡有不同的特效:K-双倍伤害;Q-分裂;J-{}秒晕眩;小丑-所有特效;3-"
    "废卡\r\n几率: 小丑:10% K,Q,J: 25%  废卡:15%  冷却:{}秒";
/// The third level's text names more than the card deals.
constexpr std::array kTextDamage{90, 240, 720};

const SkillClassRegistration kClass{"Skill_ChouPai", [] { return std::make_unique<Skill_ChouPai>(); }};

// The level must be 1 to 3: it indexes the damage list as level - 1, and the row is used without a
// test. The arguments fill the text in the order damage, stun, cooldown.
std::string cardDrawText(int level)
{
    const CardDrawRow* row = levelRow(kCardDrawRows, level);
    return SkillBase::InfoAutoColor(fmt::format(fmt::runtime(kText), kTextDamage[static_cast<std::size_t>(level - 1)],
                                                static_cast<int>(row->stun), static_cast<int>(row->cdMax)));
}

/// The raise compounds; it stops at the largest damage a hit can carry.
int raised(int damage)
{
    // Worked out in double because an int product could overflow, and casting a double beyond the
    // int range is undefined. The fraction is dropped each time: 90 becomes 135, then 202 rather
    // than 202.5.
    const double next = static_cast<double>(damage) * kRaise;
    return next >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : static_cast<int>(next);
}

void setPicture(GameObject& object, std::string_view picture)
{
    // An object without a sprite renderer simply keeps its look.
    if (auto* sprite = object.get<SpriteRenderer>())
        sprite->setPicture(std::string(picture));
}

} // namespace

// The first row whose threshold the roll reaches wins, so the table must run from the highest
// threshold down. A roll of 70 misses the joker's 91 and takes the K at 66; with K listed first, a
// roll of 95 would never reach the joker. The last row also catches a roll below zero.
const PokerDraw& pokerFor(int roll)
{
    for (const PokerDraw& draw : kPokerDraws)
        if (roll >= draw.from)
            return draw;
    return kPokerDraws.back();
}

Skill_ChouPai::Skill_ChouPai()
{
    SkillName = "抽卡";
    skillDemageType = DemageType::物理;
    TargetDamage = kTargetDamage;
    cdMax = kDefaultCooldown;
    rang = kRange;
    SkillShowTime = kShowTime;
}

void Skill_ChouPai::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

// With a known level this sets the damage back to the row's value, which drops every raise
// gathered so far.
void Skill_ChouPai::InitSkillLV()
{
    子弹存活距离 = kRange;
    if (const CardDrawRow* row = levelRow(kCardDrawRows, skillLv)) {
        cdMax = row->cdMax;
        cdCur = row->cdStart;
        伤害量 = row->damage;
        J晕眩时间 = row->stun;
    }
    RondomCurCD();
}

bool Skill_ChouPai::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!TryUseSkill(caster, target))
        return false;
    // Cleared on every cast, so a stun from an earlier J or joker does not carry over to this
    // draw.
    debuffs_.clear();
    const PokerDraw& draw = pokerFor(rng().range(0, kRollEnd));
    lastCard_ = draw.card;
    // Shown ahead of the dud test, so that a 3 is seen as well although nothing is thrown.
    showDraw(*caster, draw);
    if (draw.card == PokerCard::Three)
        return true;
    // Written into the skill itself, so the raise applies to this throw and all later ones. Two K
    // draws at level 2 take 240 to 360 and then to 540.
    if (draw.raise)
        伤害量 = raised(伤害量);
    // One stun is stored as a pattern, and each hit gets its own clone.
    if (draw.stun)
        debuffs_.push_back(BuffBase::Create_Stun(caster, J晕眩时间));
    const glm::vec3 aim = target->transform().position() + kRaised;
    throwCard(caster, aim, draw);
    if (draw.split) {
        // The centre is raised by as much as the aim, so turning the line between them swings it
        // by exactly 15 degrees to either side and keeps its length.
        const glm::vec3 centre = caster->transform().position() + kRaised;
        for (float degrees : kSplitDegrees)
            throwCard(caster, Common::绕点旋转(centre, aim, degrees), draw);
    }
    logInfo("发射End");
    return true;
}

void Skill_ChouPai::showDraw(GameObject& caster, const PokerDraw& draw) const
{
    Ref<GameObject> shown = world().instantiate(抽牌特效, caster.transform().position());
    if (!shown)
        return;
    setPicture(*shown, draw.picture);
    // It stays on the holder while it fades out over a second, and goes.
    shown->add<PotionEffectFollower>().Init(kDrawSeconds, caster);
}

void Skill_ChouPai::throwCard(Ref<GameObject> caster, glm::vec3 aim, const PokerDraw& draw)
{
    // If the object cannot be created, this card is skipped and the cast still counts as done.
    Ref<GameObject> card = world().instantiate(子弹, caster->transform().position() + kRaised);
    if (!card)
        return;
    setPicture(*card, draw.picture);
    card->add<SO_ChouPai>().Setup(*this, caster, aim);
}

std::string Skill_ChouPai::InfoLV1()
{
    return cardDrawText(1);
}

std::string Skill_ChouPai::InfoLV2()
{
    return cardDrawText(2);
}

std::string Skill_ChouPai::InfoLV3()
{
    return cardDrawText(3);
}

void SO_ChouPai::Setup(Skill_ChouPai& manage, Ref<GameObject> caster, glm::vec3 aim)
{
    logInfo("BigFireObj - Setup");
    logInfo("obj{}", caster->name());
    // Read before the caster is moved into the call below, after which it may be empty.
    const glm::vec3 start = caster->transform().position();
    aimAt(manage, std::move(caster), aim, start);
}

void SO_ChouPai::onFrame()
{
    // Null when the skill is gone or of another type; the card ends because its damage, debuffs
    // and range all come from there.
    const auto* skill = dynamic_cast<const Skill_ChouPai*>(skillManage.get());
    if (!skill) {
        End();
        return;
    }
    if (!flyOn(skill->子弹存活距离))
        return;
    HeroBase* unit = firstMet(maxRange);
    if (!unit)
        return;
    unit->BeAttack(obj, skill->伤害量, DemageType::物理, DemageShow朝向::反向攻击者, false);
    // Each unit receives its own copy. Adding the stored buff itself would make several victims
    // share one object and its state.
    for (const auto& debuff : skill->子弹附带debuff())
        unit->AddBuff(debuff->Clone());
    End();
}

} // namespace zorvak
