/*
 * Static helpers for random draws, range tests, target searches, collision tests and small scene
 * edits. The target searches share one path: walkSide takes a team from the searcher's registry, a
 * lambda filters its units and keeps the best so far, and nullptr comes back when none qualifies.
 * The class keeps no state of its own. Draws advance the shared rng(), so their number and order
 * matter for a fixed seed, while the grid and route tests read fightContext() and answer false
 * when its pointer is null.
 */
#include "game/units/common/common.h"

#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/log/mono_base.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <array>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>
#include <optional>

namespace zorvak {
namespace {

// A multiple of 100, so each remainder of roll % 100 comes from the same number of rolls and the
// percentage stays even.
constexpr int kRollSpan = 10000;
constexpr float kTinyLength = 1e-5f;
constexpr float kTinyAngleDenominator = 1e-15f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
constexpr std::string_view kWallTag = "围墙";
constexpr std::string_view kTreeTag = "Tree";
constexpr std::string_view kSoldierName = "小兵";

glm::vec3 positionOf(const GameObject& object)
{
    return object.transform().position();
}

/// Walks one side of the searcher's registry: `visit(GameObject&, HeroBase&)`.
template <class Visit>
void walkSide(const HeroBase& heroBase, const GameObject& me, bool opponents, Visit&& visit)
{
    // Without a registry or a team nothing is visited, so the searches built on this return
    // nullptr.
    const MapTeamManager* registry = heroBase.teamManager;
    if (!registry)
        return;
    const TeamMap* side = opponents ? registry->GetOpponentTeam(me) : registry->GetMyTeam(me);
    if (side)
        side->forEach(visit);
}

/// An HTML colour text: "#" and 3, 4, 6 or 8 hex digits (short forms double each digit), or one of the common
/// colour names; nothing for anything else.
std::optional<Color> parseHtmlColor(std::string_view text)
{
    struct Named {
        std::string_view name;
        std::string_view digits;
    };
    static constexpr std::array kNames{
        Named{"red", "FF0000"},      Named{"cyan", "00FFFF"},      Named{"blue", "0000FF"},
        Named{"darkblue", "0000A0"}, Named{"lightblue", "ADD8E6"}, Named{"purple", "800080"},
        Named{"yellow", "FFFF00"},   Named{"lime", "00FF00"},      Named{"fuchsia", "FF00FF"},
        Named{"white", "FFFFFF"},    Named{"silver", "C0C0C0"},    Named{"grey", "808080"},
        Named{"black", "000000"},    Named{"orange", "FFA500"},    Named{"brown", "A52A2A"},
        Named{"maroon", "800000"},   Named{"green", "008000"},     Named{"olive", "808000"},
        Named{"navy", "000080"},     Named{"teal", "008080"},      Named{"aqua", "00FFFF"},
        Named{"magenta", "FF00FF"},
    };
    // Names match in any letter case. Empty text also takes this branch, matches no name and gives
    // nothing.
    if (text.empty() || text.front() != '#') {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        for (const Named& named : kNames)
            if (named.name == lower)
                return Color::hex(named.digits);
        return std::nullopt;
    }
    // A lone "#" leaves no digits and passes the hex test, so it is the length checks below that
    // reject it.
    const std::string_view digits = text.substr(1);
    const bool hex =
        std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex)
        return std::nullopt;
    if (digits.size() == 6 || digits.size() == 8)
        return Color::hex(digits);
    if (digits.size() != 3 && digits.size() != 4)
        return std::nullopt;
    // "#1af" becomes "11aaff"; four digits become eight in the same way.
    std::string doubled;
    for (const char c : digits)
        doubled += std::string(2, c);
    return Color::hex(doubled);
}

} // namespace

bool Common::百分比概率(int 命中概率)
{
    // A roll of 4237 leaves 37, which succeeds for a chance of 38 or more. A chance of 0 or less
    // never succeeds and one of 100 or more always does, yet both still use up a draw.
    const int roll = rng().range(0, kRollSpan);
    return roll % 100 < 命中概率;
}

int Common::Rand(int min, int max)
{
    // The integer range leaves out its upper end, hence the + 1: Rand(1, 6) can give 6.
    return rng().range(min, max + 1);
}

bool Common::比较距离(const GameObject* a, const GameObject* b, float distanceThreshold)
{
    if (!a || !b)
        return false;
    return 比较距离(positionOf(*a), positionOf(*b), distanceThreshold);
}

bool Common::比较距离(glm::vec3 a, glm::vec3 b, float distanceThreshold)
{
    // Squares are compared, which saves the root. Points 3 apart in x and 4 in y give 25, so a
    // threshold of 5 fails and 5.1 passes.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < distanceThreshold * distanceThreshold;
}

GameObject* Common::索敌之最少血(const GameObject& me, const HeroBase& heroBase, float rang)
{
    GameObject* best = nullptr;
    int bestHp = std::numeric_limits<int>::max();
    walkSide(heroBase, me, true, [&](GameObject& candidate, HeroBase& unit) {
        if (!unit.isLive || unit.heroType == HeroType::建筑 || !比较距离(&me, &candidate, rang))
            return;
        // The strict comparison keeps the first unit visited when several share the lowest Hp, so
        // ties depend on the registry's order.
        if (unit.Hp < bestHp) {
            best = &candidate;
            bestHp = unit.Hp;
        }
    });
    return best;
}

GameObject* Common::最远敌人(const GameObject& me, const HeroBase& heroBase, float rang)
{
    GameObject* best = nullptr;
    float bestDistance = 0;
    const glm::vec3 from = positionOf(me);
    walkSide(heroBase, me, true, [&](GameObject& candidate, HeroBase& unit) {
        if (!unit.isLive || unit.heroType == HeroType::建筑 || !比较距离(&me, &candidate, rang))
            return;
        // This distance counts z as well, while the range test above looks at x and y only. As the
        // best starts at 0 and must be exceeded, an enemy exactly at the searcher's position is
        // not chosen.
        const float distance = glm::distance(from, positionOf(candidate));
        if (distance > bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    });
    return best;
}

GameObject* Common::寻友方最少血(const GameObject& me, const HeroBase& heroBase, float rang)
{
    GameObject* best = nullptr;
    int bestHp = std::numeric_limits<int>::max();
    // Units named kSoldierName are passed over, but buildings are not, unlike in the enemy
    // searches. Nothing excludes `me`, so a searcher listed in its own team can be the answer.
    walkSide(heroBase, me, false, [&](GameObject& candidate, HeroBase& unit) {
        if (candidate.name() == kSoldierName || !unit.isLive || !比较距离(&me, &candidate, rang))
            return;
        if (unit.Hp < bestHp) {
            best = &candidate;
            bestHp = unit.Hp;
        }
    });
    return best;
}

GameObject* Common::寻友方最少血(const GameObject& me, const HeroBase& heroBase, float rang, int minEffectiveHp)
{
    // Two results are tracked in one walk: the weakest ally above minEffectiveHp and the weakest
    // of all. With a minimum of 50 and allies at 30, 60 and 90 Hp the answer is the one at 60; if
    // nobody is above 50, it falls back to the weakest overall.
    GameObject* bestAbove = nullptr;
    GameObject* bestOverall = nullptr;
    int bestAboveHp = std::numeric_limits<int>::max();
    int bestOverallHp = std::numeric_limits<int>::max();
    walkSide(heroBase, me, false, [&](GameObject& candidate, HeroBase& unit) {
        if (candidate.name() == kSoldierName || !unit.isLive || !比较距离(&me, &candidate, rang))
            return;
        if (unit.Hp > minEffectiveHp && unit.Hp < bestAboveHp) {
            bestAbove = &candidate;
            bestAboveHp = unit.Hp;
        }
        if (unit.Hp < bestOverallHp) {
            bestOverall = &candidate;
            bestOverallHp = unit.Hp;
        }
    });
    return bestAbove ? bestAbove : bestOverall;
}

GameObject* Common::寻友方最少血包含死人(const GameObject& me, const HeroBase& heroBase, float rang)
{
    GameObject* best = nullptr;
    int bestHp = std::numeric_limits<int>::max();
    // There is no isLive or name test here, so dead units and those named kSoldierName compete on
    // Hp with the rest.
    walkSide(heroBase, me, false, [&](GameObject& candidate, HeroBase& unit) {
        if (!比较距离(&me, &candidate, rang))
            return;
        if (unit.Hp < bestHp) {
            best = &candidate;
            bestHp = unit.Hp;
        }
    });
    return best;
}

glm::vec2 Common::GetEnemyListCentroid(const std::vector<GameObject*>* enemies)
{
    // A null list, an empty one and one holding only null entries all give the origin, which a
    // caller cannot tell from a real centroid there. Null entries are left out of the divisor too.
    if (!enemies)
        return {0, 0};
    glm::vec2 sum{0, 0};
    int count = 0;
    for (const GameObject* enemy : *enemies) {
        if (!enemy)
            continue;
        const glm::vec3 position = positionOf(*enemy);
        sum += glm::vec2(position.x, position.y);
        ++count;
    }
    return count == 0 ? glm::vec2(0, 0) : sum / static_cast<float>(count);
}

bool Common::Is溅射范围内(glm::vec3 attacker, glm::vec3 stake, glm::vec3 attackerToTarget, float maxAngle)
{
    const glm::vec3 offset = stake - attacker;
    const float length = glm::length(offset);
    // A stake on top of the attacker has no direction. The zero vector makes the denominator 0,
    // the angle stays 0, and the stake counts as inside for any maxAngle of 0 or more.
    const glm::vec3 direction = length > kTinyLength ? offset / length : glm::vec3(0, 0, 0);
    const float denominator = std::sqrt(glm::dot(attackerToTarget, attackerToTarget) * glm::dot(direction, direction));
    float angle = 0;
    if (denominator >= kTinyAngleDenominator) {
        // Rounding can push the quotient just past 1 or -1, where acos would return NaN, hence the
        // clamp. For an attack along x and a stake offset by (1, 1, 0) the angle is 45: inside for
        // a maxAngle of 60, outside for 30. The limit applies to either side, so the full cone is
        // twice as wide.
        const float cosine = std::clamp(glm::dot(attackerToTarget, direction) / denominator, -1.0f, 1.0f);
        angle = std::acos(cosine) * kDegreesPerRadian;
    }
    return maxAngle >= angle;
}

glm::vec2 Common::GetRandomPointInSquare(glm::vec2 center, float radius)
{
    // x is drawn before y; swapping the two would change the points a given seed yields.
    const float x = center.x + rng().range(-radius, radius);
    const float y = center.y + rng().range(-radius, radius);
    return {x, y};
}

glm::vec3 Common::GetRandomPosInCircle(glm::vec3 center, float radius)
{
    // The distance is drawn evenly, not the area, so points crowd toward the centre: about half
    // fall within half the radius, a quarter of the disc.
    const float distance = rng().range(0.0f, radius);
    const float angle = rng().range(0.0f, kFullTurn);
    return {center.x + distance * std::cos(angle), center.y + distance * std::sin(angle), center.z};
}

glm::vec3 Common::圆形随机点(float 半径)
{
    // The angle is drawn before the distance, the reverse of GetRandomPosInCircle, so the two give
    // different points for the same seed.
    const float angle = rng().range(0.0f, kFullTurn);
    const float distance = rng().range(0.0f, 半径);
    return {distance * std::cos(angle), distance * std::sin(angle), 0};
}

std::vector<glm::vec2> Common::Rand安排坐标(float minX, float maxX, float minY, float maxY, int heroCount,
                                            float minDistance)
{
    std::vector<glm::vec2> points;
    // Candidates too near an accepted point are thrown away, and each still costs two draws, so
    // later random results depend on how crowded the area is. A heroCount of 0 or less returns an
    // empty list without drawing.
    while (static_cast<int>(points.size()) < heroCount) {
        const float x = rng().range(minX, maxX);
        const float y = rng().range(minY, maxY);
        const glm::vec2 candidate{x, y};
        const bool tooClose = std::any_of(points.begin(), points.end(), [&](glm::vec2 taken) {
            return glm::distance(taken, candidate) < minDistance;
        });
        if (!tooClose)
            points.push_back(candidate);
    }
    return points;
}

glm::vec3 Common::绕点旋转(glm::vec3 center, glm::vec3 originalVector, float anger)
{
    // The angle is in degrees, positive from the x axis toward the y axis. Turning (3, 1) about
    // (1, 1) by 90 has dx = 2 and dy = 0 and gives (1, 3). z is taken over from the original
    // point.
    const float radians = anger / kDegreesPerRadian;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float dx = originalVector.x - center.x;
    const float dy = originalVector.y - center.y;
    return {center.x + dx * cosine - dy * sine, center.y + dx * sine + dy * cosine, originalVector.z};
}

float Common::计算到达时间(const GameObject& object, glm::vec3 taraPos, float moveSpeed)
{
    const float distance = glm::distance(positionOf(object), taraPos);
    // Ten units at speed 4 take 2.5. The speed must not be 0, since it is the divisor and is not
    // checked.
    const float time = distance / moveSpeed;
    MonoBase::P2(fmt::format("distance{}", distance));
    MonoBase::P2(fmt::format("timeToReachTarget{}", time));
    return time;
}

bool Common::BoxCollider2D碰撞检测(const BoxCollider& a, const BoxCollider& b)
{
    const Rect first = a.bounds();
    const Rect second = b.bounds();
    // Touching edges count as a collision: x spans 0 to 1 and 1 to 2 meet if the y spans do too.
    return second.min().x <= first.max().x && first.min().x <= second.max().x && first.min().y <= second.max().y &&
           first.max().y >= second.min().y;
}

bool Common::IsCoordinateColliding(glm::vec3 worldCoordinate)
{
    const Pathfinder* pathfinder = fightContext().pathfinder;
    return pathfinder && pathfinder->isBlocked({worldCoordinate.x, worldCoordinate.y});
}

bool Common::IsCollidingWithWall(const GameObject& hero)
{
    const BoxCollider* own = hero.get<BoxCollider>();
    if (!own)
        return false;
    bool colliding = false;
    for (GameObject* wall : world().findAllWithTag(kWallTag)) {
        const BoxCollider* box = wall->get<BoxCollider>();
        if (box && BoxCollider2D碰撞检测(*own, *box)) {
            // Only the first wall hit is logged, though the loop goes on through the rest.
            if (!colliding)
                PText(fmt::format("英雄碰撞到围墙了  wall:{}", wall->name()));
            colliding = true;
        }
    }
    for (GameObject* tree : world().findAllWithTag(kTreeTag)) {
        const BoxCollider* box = tree->get<BoxCollider>();
        colliding = colliding || (box && BoxCollider2D碰撞检测(*own, *box));
    }
    return colliding;
}

bool Common::判断路线是否有障碍物(glm::vec2 from, glm::vec2 to, float width, std::string_view colliderTag)
{
    const ShapeWorld* shapes = fightContext().shapes;
    if (!shapes)
        return false;
    // The query box is the upright rectangle around both ends, widened by `width` in total, not a
    // slanted lane. From (0, 0) to (4, 3) with width 1 it is centred on (2, 1.5) and measures 5 by
    // 4, so an obstacle at (4, 0) blocks the route although the straight line passes well clear of
    // it.
    const glm::vec2 middle = (from + to) / 2.0f;
    const glm::vec2 size{std::abs(from.x - to.x) + width, std::abs(from.y - to.y) + width};
    for (ShapeId id : shapes->overlapBox(middle, size)) {
        const Shape& shape = shapes->shape(id);
        // The shape world knows only owner ids, so the collider is looked up to reach the object's
        // tag. Shapes without a live collider and object are ignored.
        const BoxCollider* collider = BoxCollider::ofOwner(shape.owner);
        if (shape.kind != ShapeKind::Box || !collider || !collider->hasObject())
            continue;
        const GameObject& owner = collider->object();
        // Walls block whatever tag the caller asks for.
        if (owner.compareTag(colliderTag) || owner.compareTag(kWallTag))
            return true;
    }
    return false;
}

void Common::DeleteAllChildren(GameObject& parent)
{
    // Handles are collected first, so that destroying does not disturb the list being walked. Each
    // is tested again before use in case an earlier destroy already took its object.
    std::vector<Ref<GameObject>> children;
    for (const auto& child : parent.children())
        children.emplace_back(*child);
    for (Ref<GameObject>& child : children)
        if (child)
            child->destroy();
}

void Common::SetParent保持缩放(GameObject& object, GameObject* parent)
{
    // The local scale is read before the move and written back after, so it survives whatever
    // setParent does to it; the size in the world then follows the new parent's scale.
    const glm::vec3 scale = object.transform().localScale();
    object.setParent(parent, true);
    object.transform().setLocalScale(scale);
}

void Common::setSetParent缩放1(GameObject& object, GameObject* parent)
{
    object.setParent(parent, true);
    object.transform().setLocalScale({1, 1, 1});
}

void Common::SetSRColor(UnitLook& look, std::string_view colorText)
{
    // Any alpha in the text is replaced by 1, so an eight-digit colour still comes out opaque.
    // Text that does not parse leaves the shadow colour as it was.
    if (const std::optional<Color> parsed = parseHtmlColor(colorText))
        look.setShadowColor(parsed->withAlpha(1));
}

void Common::ObjSkelFollower(GameObject& object, std::string_view skelPath, float desTime, glm::vec3 offPos)
{
    // fightShow() returns a silent show when none is set, so no null check is needed. The offset
    // is added to the object's position at the time of the call.
    fightShow().follower(skelPath, object, positionOf(object) + offPos, 0, desTime);
}

void Common::FightShowChat(GameObject& object, std::string_view text, float delayTime)
{
    fightShow().chat(object, text, delayTime);
}

void Common::SetIImageWidth(Image* image, float targetWidth)
{
    if (!image) {
        logWarning("请在Inspector面板为image_exp赋值Image组件！");
        return;
    }
    RectTransform& rect = rectTransformOf(image->object());
    rect.setSize({targetWidth, rect.size().y});
}

void Common::ShowHint(std::string_view text, GameObject& parent)
{
    const Ref<GameObject> made = world().instantiate(Panel_HintText::kMenuTopHint, &parent);
    if (!made)
        return;
    // The banner keeps the place its template gives it, at full size whatever the parent's scale.
    const glm::vec3 scale = made->transform().localScale();
    made->transform().setLocalScale({1, 1, scale.z});
    if (auto* banner = made->getInChildren<Panel_HintText>(true))
        banner->SetHintText(text);
}

// The templates in common.h log through this and logRandomIndex, which keeps MonoBase out of the
// header.
void Common::logListCount(std::size_t count)
{
    MonoBase::P2(fmt::format("listCount {}", count));
}

void Common::logRandomIndex(int index)
{
    MonoBase::P2(fmt::format("randomIndex {}", index));
}

void Common::PText(std::string_view text)
{
    logInfo(" <color=#1e90ff>{}</color>", text);
}

} // namespace zorvak
