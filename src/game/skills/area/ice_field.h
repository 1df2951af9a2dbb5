#pragma once

// The ice-spike field: its holder stands still and channels for up to eight seconds while one ice spike a second
// falls at a random point within 3 of it, hurting every living enemy within 2 of the spike. Breaking the channel
// (a stun, root or push), losing the target or the target's death ends it, clears the spikes and starts the
// cooldown. No card carries it.

#include "game/skills/common/unit_hold.h"
#include "game/units/skill/skill_base.h"

#include <string>
#include <vector>

namespace zorvak {

class BingFengLiChang : public SkillBase {
public:
    static constexpr float kWhileRunning = 99999;

    BingFengLiChang();
    std::string_view typeName() const override { return "BingFengLiChang"; }

    std::string skillshowObj;
    std::string skillBulletObj;
    float 冰峰命中判断距离 = 2;
    int 冰峰伤害 = 150;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void CallEnd() { cdCur = cdMax; }
};

/// The field itself: its template carries it.
class SO_BingFengLiChang : public Behaviour {
public:
    static constexpr float kLongest = 8;
    static constexpr int kChannelState = 11;

    std::string_view typeName() const override { return "SO_BingFengLiChang"; }
    void Setup(BingFengLiChang& skill, Ref<GameObject> caster, Ref<GameObject> target);
    void End();
    int spikes() const { return spikesDropped_; }

protected:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override { release(); }

private:
    void dropSpike(HeroBase& holder);
    void release();

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    Ref<HeroBase> hb;
    Ref<HeroBase> tare_hb;
    Ref<BingFengLiChang> skillManage;
    MapTeamManager* teamManager = nullptr;
    float timer = 0;
    float sumTimer = 0;
    std::vector<Ref<GameObject>> bulletList;
    UnitHold hold_;
    int spikesDropped_ = 0;
    bool ended_ = false;
};

} // namespace zorvak
