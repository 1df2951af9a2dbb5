#pragma once

// Older forms of support skills that nothing creates any more: they keep their names for old records and tools, are
// built on the code of the skills that replaced them, and are attached to nobody.
//   `Skill_YinNi_OLD`       the first stealth: a wounded caster fades out of sight;
//   `Skill_KuangBao`        the first attack boost ("狂暴");
//   `Skill_XuanFengZhanV0`  the first blade storm, which only showed its blade skin;
//   `SO_ZhiLiao2`           an unfinished heal visual.

#include "game/skills/support/skill_re_xue.h"
#include "game/skills/support/skill_xuan_feng_zhan.h"
#include "game/skills/support/skill_yin_ni.h"

namespace zorvak {

class Skill_YinNi_OLD : public Skill_YinNi {
public:
    std::string_view typeName() const override { return "Skill_YinNi_OLD"; }

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class Skill_KuangBao : public Skill_ReXue {
public:
    std::string_view typeName() const override { return "Skill_KuangBao"; }

    Skill_KuangBao();

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

class Skill_XuanFengZhanV0 : public Skill_XuanFengZhan {
public:
    std::string_view typeName() const override { return "Skill_XuanFengZhanV0"; }

    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    // The skin tools it was tried with; nothing calls them.
    /// The holder's figure wears this one skin only.
    void SetSkin(const std::string& skinName);
    /// The skin the holder's figure starts from, which every later combination keeps.
    void ChangeInitSkin(const std::string& skinName);
    /// Lays the parts of one more skin over what the figure wears now.
    void AddExtraSkin(const std::string& skinName);

protected:
    /// The same values as the blade storm's, without its blade skin.
    void onCreate() override;
};

class SO_ZhiLiao2 : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_ZhiLiao2"; }

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    glm::vec3 start_position{0, 0, 0};
    glm::vec3 tare_position{0, 0, 0};
    Ref<HeroBase> hb;
    Ref<HeroBase> tare_hb;
    Ref<SkillBase> skillManage;

    void Setup(SkillBase* skill, Ref<GameObject> caster, Ref<GameObject> target);
    void End();

protected:
    void onStart() override;
};

} // namespace zorvak
