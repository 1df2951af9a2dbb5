/*
 * Factories that build BuffBase records for skills. Each goes through `timed`, which fills in
 * type, time, debuff flag and value; those for damage and knock-back then set their extra fields.
 * The records only hold data: nothing here counts time down or applies an effect.
 */
#include "game/units/buff/buff_base.h"

namespace zorvak {
namespace {

// Both times start equal, so a 2 s root has buffTime 2 and srcBuffTime 2. Kinds that need no value
// leave it at 0.
std::shared_ptr<BuffBase> timed(Ref<GameObject> source, BuffType type, float time, bool isDeBuff, int value = 0)
{
    auto buff = std::make_shared<BuffBase>(std::move(source), type, time, time, isDeBuff);
    buff->buffValue = value;
    return buff;
}

} // namespace

std::shared_ptr<BuffBase> BuffBase::Create_MoveStop(Ref<GameObject> source, float time)
{
    return timed(std::move(source), BuffType::MoveStop, time, true);
}

std::shared_ptr<BuffBase> BuffBase::Create_NoSkill(const Ref<GameObject>& /*source*/, float time)
{
    return timed(nullptr, BuffType::NoSkill, time, true);
}

std::shared_ptr<BuffBase> BuffBase::Create_反伤(float time, int 反伤Per)
{
    return timed(nullptr, BuffType::反伤, time, false, 反伤Per);
}

std::shared_ptr<BuffBase> BuffBase::Create_PhyResist(float time, int phyResistPer)
{
    return timed(nullptr, BuffType::PhyResist, time, false, phyResistPer);
}

std::shared_ptr<BuffBase> BuffBase::Create_BeMocked(float time)
{
    return timed(nullptr, BuffType::BeMocked, time, true);
}

std::shared_ptr<BuffBase> BuffBase::Create_HoldPhy(Ref<GameObject> source, float time, int value)
{
    return timed(std::move(source), BuffType::HoldPhyResist, time, false, value);
}

std::shared_ptr<BuffBase> BuffBase::Create_Stun(Ref<GameObject> source, float time)
{
    return timed(std::move(source), BuffType::Stun, time, true);
}

std::shared_ptr<BuffBase> BuffBase::Create_Damage(Ref<GameObject> source, int demage, DemageType type, float time)
{
    auto buff = timed(std::move(source), BuffType::Damage, time, true, demage);
    // `timed` leaves the record's default type, so the caller's type has to be set afterwards.
    buff->damageType = type;
    return buff;
}

std::shared_ptr<BuffBase> BuffBase::Create_Damage中毒(Ref<GameObject> source, int demage, DemageType type, float time)
{
    auto buff = timed(std::move(source), BuffType::Damage中毒, time, true, demage);
    buff->damageType = type;
    return buff;
}

// Direction and speed are stored as given; a direction that is not of unit length is not
// normalised here.
std::shared_ptr<BuffBase> BuffBase::Create_PosControl(Ref<GameObject> source, float time, glm::vec3 direction,
                                                      float speed)
{
    auto buff = timed(std::move(source), BuffType::PosControl, time, true);
    buff->controlDirection = direction;
    buff->controlMoveSpeed = speed;
    return buff;
}

// Call this on the pattern before cloning: Clone copies these fields, so clones made earlier keep
// the settings they had.
void BuffBase::SetBuffShow(std::string showObj, float showTime, BuffShowType showType)
{
    buffShowObj = std::move(showObj);
    buffShowTime = showTime;
    buffShowType = showType;
    IsHaveBuffShow = true;
}

} // namespace zorvak
