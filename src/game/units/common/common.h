#pragma once

// The shared toolbox of the fight and of the screens around it: the percent roll and other random draws, the range
// test, target searches that skills build on, random points and placements, rotations, the collision tests of
// movement and knock-back, reparenting, random player nicknames and shop tips. Every draw comes from the game's one
// random source, in a fixed order, so that a seed fixes the results.

#include "engine/base/color.h"
#include "engine/scene/game_object.h"
#include "platform/log.h"
#include "platform/random.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class BoxCollider;
class HeroBase;
class Image;
class UnitLook;

/// value × percent / 100 with a wide product, truncated toward zero.
inline int percentOf(int value, int percent)
{
    return static_cast<int>(static_cast<std::int64_t>(value) * percent / 100);
}

/// part × 100 / whole with a wide product; 0 for a whole of 0.
inline int percentShare(int part, int whole)
{
    return whole == 0 ? 0 : static_cast<int>(static_cast<std::int64_t>(part) * 100 / whole);
}

class Common {
public:
    // --- Random draws
    static bool 百分比概率(int 命中概率);
    /// Both ends included.
    static int Rand(int min, int max);
    /// 0 for an empty list.
    template <class List>
    static int GetRandomIndex(const List& list);
    /// A random element, or nullptr for an empty list.
    template <class T>
    static const T* GetRandomItem(const std::vector<T>& list);
    template <class T>
    static std::vector<T> GetRandomUniqueElements(const std::vector<T>& source, int selectCount);
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // --- Distance tests: strictly closer than the threshold in x and y
    static bool 比较距离(const GameObject* a, const GameObject* b, float distanceThreshold);
    static bool 比较距离(glm::vec3 a, glm::vec3 b, float distanceThreshold);

    // --- Target searches over the registry of `heroBase`, with `me` giving side and position
    static GameObject* 索敌之最少血(const GameObject& me, const HeroBase& heroBase, float rang);
    static GameObject* 最远敌人(const GameObject& me, const HeroBase& heroBase, float rang);
    static GameObject* 寻友方最少血(const GameObject& me, const HeroBase& heroBase, float rang);
    static GameObject* 寻友方最少血(const GameObject& me, const HeroBase& heroBase, float rang, int minEffectiveHp);
    static GameObject* 寻友方最少血包含死人(const GameObject& me, const HeroBase& heroBase, float rang);
    static glm::vec2 GetEnemyListCentroid(const std::vector<GameObject*>* enemies);
    /// Whether the stake lies within `maxAngle` degrees of the attack direction, seen from the attacker.
    static bool Is溅射范围内(glm::vec3 attacker, glm::vec3 stake, glm::vec3 attackerToTarget, float maxAngle);

    // --- Random points and placement
    static glm::vec2 GetRandomPointInSquare(glm::vec2 center, float radius);
    static glm::vec3 GetRandomPosInCircle(glm::vec3 center, float radius);
    static glm::vec3 圆形随机点(float 半径);
    /// The caller must ask only for as many points as fit at that spacing: there is no attempt limit.
    static std::vector<glm::vec2> Rand安排坐标(float minX, float maxX, float minY, float maxY, int heroCount,
                                               float minDistance);
    static glm::vec3 绕点旋转(glm::vec3 center, glm::vec3 originalVector, float anger);
    static float 计算到达时间(const GameObject& object, glm::vec3 taraPos, float moveSpeed);

    // --- Collision tests
    static bool BoxCollider2D碰撞检测(const BoxCollider& a, const BoxCollider& b);
    /// The nearest node of the fight's walking grids is impassable; false with no grid.
    static bool IsCoordinateColliding(glm::vec3 worldCoordinate);
    static bool IsCollidingWithWall(const GameObject& hero);
    static bool 判断路线是否有障碍物(glm::vec2 from, glm::vec2 to, float width, std::string_view colliderTag);

    // --- Scene objects
    static void DeleteAllChildren(GameObject& parent);
    static void SetParent保持缩放(GameObject& object, GameObject* parent);
    static void setSetParent缩放1(GameObject& object, GameObject* parent);
    static void SetSRColor(UnitLook& look, std::string_view colorText);
    static void ObjSkelFollower(GameObject& object, std::string_view skelPath, float desTime, glm::vec3 offPos);
    static void FightShowChat(GameObject& object, std::string_view text, float delayTime = 0);
    /// The image's width, its height kept; a missing image only warns.
    static void SetIImageWidth(Image* image, float targetWidth);
    /// The short banner of every screen ("金币不足") under `parent`: it shows the text and removes itself.
    static void ShowHint(std::string_view text, GameObject& parent);
    static void PText(std::string_view text);

    // --- Texts
    static std::string GetRandomName();
    static std::string GetRandomTip();

private:
    static void logListCount(std::size_t count);
    static void logRandomIndex(int index);
};

template <class List>
int Common::GetRandomIndex(const List& list)
{
    if (std::empty(list)) {
        logError("List不能为空或空集合");
        return 0;
    }
    logListCount(std::size(list));
    return rng().range(0, static_cast<int>(std::size(list)));
}

template <class T>
const T* Common::GetRandomItem(const std::vector<T>& list)
{
    if (list.empty()) {
        logError("List不能为空或空集合");
        return nullptr;
    }
    logListCount(list.size());
    const int index = rng().range(0, static_cast<int>(list.size()));
    logRandomIndex(index);
    return &list[static_cast<std::size_t>(index)];
}

template <class T>
std::vector<T> Common::GetRandomUniqueElements(const std::vector<T>& source, int selectCount)
{
    if (source.empty() || selectCount <= 0)
        return {};
    std::vector<std::pair<float, std::size_t>> keyed;
    keyed.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        keyed.emplace_back(rng().value(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t count = std::min(source.size(), static_cast<std::size_t>(selectCount));
    std::vector<T> picked;
    picked.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        picked.push_back(source[keyed[i].second]);
    return picked;
}

template <class T>
void Common::Shuffle(std::vector<T>& list)
{
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(rng().range(0, i + 1))]);
}

} // namespace zorvak
