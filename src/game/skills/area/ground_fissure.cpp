/*
 * Opens a line of wall pieces ahead of the caster, strikes whoever is on it, and keeps the walking
 * grids in step with the walls. A cast places the pieces, rebuilds the grids, schedules a later
 * rebuild and then strikes along the same points. One routine per piece returns it to the pool
 * when its time is up. The list of standing pieces and the count of rebuilds still due record the
 * unfinished work, so that onDestroy can complete it if the skill goes first.
 */
#include "game/skills/area/ground_fissure.h"

#include "engine/path/pathfinder.h"
#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/projectile/bullet_pool.h"
#include "platform/log.h"
#include "platform/random.h"

#include <array>
#include <chrono>

namespace zorvak {
namespace {

constexpr float kStartCooldown = 2;
constexpr float kPieceReach = 1;
constexpr float kStunSeconds = 2;
constexpr float kThrowSeconds = 1.5f;
constexpr float kThrowSpeed = 4;
constexpr float kThrowTurn = 35;
/// The last rebuild waits this long after the pieces have sunk.
constexpr float kRescanMargin = 0.2f;

struct FissureLevel {
    int damage;
    float cdMax;
};

constexpr std::array<FissureLevel, 3> kFissureLevels{{
    {.damage = 120, .cdMax = 16},
    {.damage = 240, .cdMax = 13},
    {.damage = 500, .cdMax = 10},
}};

} // namespace

Skill_DiLieBo::Skill_DiLieBo()
{
    SkillName = "地裂波";
    skillDemageType = DemageType::物理;
    cdMax = 8;
    rang = 6;
    SkillShowTime = 0.5f;
}

void Skill_DiLieBo::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_DiLieBo::InitSkillLV()
{
    if (const FissureLevel* row = levelRow(kFissureLevels, skillLv)) {
        伤害 = row->damage;
        cdMax = row->cdMax;
    }
    // Outside the row test, because the first wait is the same at each level and also applies when
    // no row is found.
    cdCur = kStartCooldown;
    RondomCurCD();
}

std::string Skill_DiLieBo::InfoLV1()
{
    return InfoAutoColor("制造一条无法通过的地陷之路(障碍物), 造成120物理伤害与1秒眩晕\r\n冷却:16秒");
}

std::string Skill_DiLieBo::InfoLV2()
{
    return InfoAutoColor("制造一条无法通过的地陷之路(障碍物), 造成240物理伤害与1.5秒眩晕\r\n冷却:13秒");
}

std::string Skill_DiLieBo::InfoLV3()
{
    return InfoAutoColor("制造一条无法通过的地陷之路(障碍物), 造成500物理伤害与2秒眩晕\r\n冷却:10秒");
}

bool Skill_DiLieBo::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    const glm::vec3 from = caster->transform().position();
    const glm::vec3 d = headingTowards(from, target->transform().position());
    std::array<glm::vec3, kPieces> points{};
    // Counting starts at 1 to keep the caster's own spot free: with a heading of (1, 0, 0) the
    // pieces stand 1 to 7 units ahead along x.
    for (int i = 1; i <= kPieces; ++i) {
        const glm::vec3 p = from + d * static_cast<float>(i);
        // Stored whether or not a piece can be placed, so the strike covers the full line even
        // where a piece is absent.
        points[static_cast<std::size_t>(i - 1)] = p;
        Ref<GameObject> piece = placePiece(p);
        if (piece) {
            standing_.push_back(piece);
            startRoutine(ReturnBulletToPoolAfterDelay(piece, 子弹存活时间, bulletType));
        }
    }
    const auto began = std::chrono::steady_clock::now();
    // The pieces must be in place before the grids are rebuilt, or paths would still lead through
    // them.
    rescan();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    SkillLog("Scan 操作时间：" + std::to_string(spent.count()) + " 秒");
    rescan();
    ++rescansDue_;
    // With the default standing time of 6 seconds this rebuild comes after 6.2, when the pieces'
    // own routines have returned them to the pool.
    startRoutine(ReScanDelay(子弹存活时间 + kRescanMargin));
    strike(*caster, points.data());
    return true;
}

// Prefers a pooled piece and instantiates the template only when the pool gives none; null means
// that neither worked.
Ref<GameObject> Skill_DiLieBo::placePiece(glm::vec3 at)
{
    Ref<GameObject> piece = BulletPool::GetBullet(bulletType);
    if (!piece)
        piece = world().instantiate(子弹, at);
    if (!piece)
        return nullptr;
    // A pooled piece comes back from an earlier use, so it has to be moved here; the collider is
    // synced after the move, not before.
    piece->transform().setPosition(at);
    if (BoxCollider* collider = piece->get<BoxCollider>())
        collider->sync();
    return piece;
}

// The points must number at least kPieces, since the span is built with that fixed length.
void Skill_DiLieBo::strike(GameObject& caster, const glm::vec3* points)
{
    if (!teamManager)
        return;
    const auto victims = unitsInArea(*teamManager, caster, std::span<const glm::vec3>(points, kPieces), kPieceReach,
                                     AreaReach::SpatialInclusive, AreaWho::Everyone);
    const glm::vec3 from = caster.transform().position();
    strikeEach(victims, [&](HeroBase& unit, GameObject& victim) {
        unit.BeAttack(Ref<GameObject>(caster), 伤害);
        unit.AddBuff(BuffBase::Create_Stun(Ref<GameObject>(caster), kStunSeconds));
        glm::vec3 away = headingTowards(from, victim.transform().position());
        // Keeps the throw in the map plane, whatever the height difference between caster and
        // victim.
        away.z = 0;
        // A draw above 0.5 turns the throw by -35, any other by 35, so victims scatter to both
        // sides instead of all flying straight away from the caster.
        const float turn = rng().value() > 0.5f ? -kThrowTurn : kThrowTurn;
        const glm::vec3 aside = Common::绕点旋转({0, 0, 0}, away, turn);
        unit.AddBuff(BuffBase::Create_PosControl(Ref<GameObject>(caster), kThrowSeconds, aside, kThrowSpeed));
    });
}

// The key is taken by value, so the routine holds its own copy throughout the wait.
Routine Skill_DiLieBo::ReturnBulletToPoolAfterDelay(Ref<GameObject> bullet, float delay, std::string key)
{
    co_await wait(delay);
    // Taken off the list before it goes back to the pool, so onDestroy cannot return the same
    // piece again. Entries whose object is already gone are dropped along the way.
    std::erase_if(standing_, [&](const Ref<GameObject>& piece) { return !piece || piece.get() == bullet.get(); });
    BulletPool::ReturnBullet(bullet, key);
}

Routine Skill_DiLieBo::ReScanDelay(float delay)
{
    co_await wait(delay);
    // Overlapping casts each owe a rebuild, hence a count and not a flag.
    --rescansDue_;
    rescan();
}

void Skill_DiLieBo::onDestroy()
{
    // Pieces being removed with the skill must stop blocking before the rebuild, too.
    for (const Ref<GameObject>& piece : standing_) {
        if (piece)
            piece->setActive(false);
        BulletPool::ReturnBullet(piece, bulletType);
    }
    standing_.clear();
    // A skill removed after its last delayed rebuild has nothing left to correct and skips the
    // scan.
    if (rescansDue_ > 0)
        rescan();
    rescansDue_ = 0;
}

void Skill_DiLieBo::rescan()
{
    if (Pathfinder* paths = fightContext().pathfinder)
        paths->scanAll();
}

} // namespace zorvak
