#pragma once

// A timed effect on one unit: a stun, a root, a silence, a taunt, a knock-back, a resistance or thorns bonus, or
// damage that lands when its time runs out. Skills keep one as a pattern and give each unit they hit its own
// `Clone`, so that every unit counts its own time; a record handed to two units unclone is shared by both.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace zorvak {

enum class BuffType {
    PhyResist = 0,
    HoldPhyResist = 1,
    Stun = 2,
    AttackChange = 3,
    MoveChange = 4,
    Dying = 5,
    PosControl = 6,
    Damage = 7,
    Damage中毒 = 8,
    MoveSlow = 9,
    MoveStop = 10,
    NoSkill = 11,
    BeMocked = 12,
    反伤 = 13,
};

/// When a buff's effect object shows; only `EndShow` is acted on.
enum class BuffShowType { EndShow = 0, StartShow = 1, DieShow = 2 };

struct BuffBase {
    /// The unit that caused it (attacker of damage buffs, stunner); may be none.
    Ref<GameObject> heroObj;
    BuffType buffType = BuffType::PhyResist;
    BuffShowType buffShowType = BuffShowType::EndShow;
    DemageType damageType = DemageType::物理;
    bool IsHaveBuffShow = false;
    /// Template path of the effect shown on the unit.
    std::string buffShowObj;
    float buffShowTime = 0;
    std::string buffName;
    bool IsDeBuff = false;
    float srcBuffTime = 0;
    float buffTime = 0;
    /// Damage of a damage buff, resistance or thorns points, held resistance.
    int buffValue = 0;
    glm::vec3 controlDirection{0, 0, 0};
    float controlMoveSpeed = 0;

    BuffBase() = default;
    explicit BuffBase(Ref<GameObject> source) : heroObj(std::move(source)) {}
    BuffBase(Ref<GameObject> source, BuffType type, float time, float srcTime, bool isDeBuff)
        : heroObj(std::move(source)), buffType(type), IsDeBuff(isDeBuff), srcBuffTime(srcTime), buffTime(time)
    {
    }

    static std::shared_ptr<BuffBase> Create_MoveStop(Ref<GameObject> source, float time);
    /// The source is not kept: a silence counts for nobody's statistics.
    static std::shared_ptr<BuffBase> Create_NoSkill(const Ref<GameObject>& source, float time);
    static std::shared_ptr<BuffBase> Create_反伤(float time, int 反伤Per);
    static std::shared_ptr<BuffBase> Create_PhyResist(float time, int phyResistPer);
    static std::shared_ptr<BuffBase> Create_BeMocked(float time);
    static std::shared_ptr<BuffBase> Create_HoldPhy(Ref<GameObject> source, float time, int value);
    static std::shared_ptr<BuffBase> Create_Stun(Ref<GameObject> source, float time);
    static std::shared_ptr<BuffBase> Create_Damage(Ref<GameObject> source, int demage, DemageType type, float time);
    static std::shared_ptr<BuffBase> Create_Damage中毒(Ref<GameObject> source, int demage, DemageType type, float time);
    /// A knock-back along a direction; no factory of its own in the rules, callers fill the record.
    static std::shared_ptr<BuffBase> Create_PosControl(Ref<GameObject> source, float time, glm::vec3 direction,
                                                       float speed);

    std::shared_ptr<BuffBase> Clone() const { return std::make_shared<BuffBase>(*this); }
    void SetBuffShow(std::string showObj, float showTime, BuffShowType showType);
};

} // namespace zorvak
