#pragma once

// The card-draw card (抽卡, shown as 神之一手): the holder draws a random playing card and throws it at its target.
// A K raises the skill's damage for the rest of the fight, a Q splits the throw into three, a J stuns, a joker does
// all three, and a 3 is a dud that throws nothing.

#include "game/skills/projectile/line_shot.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

struct BuffBase;

/// The cards a draw can give, with their chance out of 100.
enum class PokerCard { Joker, K, Q, J, Three };

struct PokerDraw {
    PokerCard card;
    std::string_view name;
    std::string_view picture;
    /// Draws of 0 to 99 from this one up give this card (the table is read from the top).
    int from;
    bool raise;
    bool split;
    bool stun;
};

/// The card a roll of 0 to 99 gives.
const PokerDraw& pokerFor(int roll);

class Skill_ChouPai : public SkillBase {
public:
    Skill_ChouPai();
    std::string_view typeName() const override { return "Skill_ChouPai"; }

    // --- Template values
    std::string 子弹命中效果;
    std::string 子弹;
    std::string 抽牌特效;
    float 子弹存活距离 = 0;
    float 施法距离 = 0;
    float J晕眩时间 = 0;
    int 伤害量 = 0;
    float maxRange = 0.5f;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

    /// The buffs of the latest throw, cloned onto each unit a card strikes.
    const std::vector<std::shared_ptr<BuffBase>>& 子弹附带debuff() const { return debuffs_; }
    /// The latest card drawn.
    PokerCard lastCard() const { return lastCard_; }

private:
    void showDraw(GameObject& caster, const PokerDraw& draw) const;
    void throwCard(const Ref<GameObject>& caster, glm::vec3 aim, const PokerDraw& draw);

    std::vector<std::shared_ptr<BuffBase>> debuffs_;
    PokerCard lastCard_ = PokerCard::Three;
};

/// One thrown card on a fixed line.
class SO_ChouPai : public LineShot {
public:
    static constexpr float kSpeed = 4;

    SO_ChouPai() : LineShot(kSpeed) {}
    std::string_view typeName() const override { return "SO_ChouPai"; }
    void Setup(Skill_ChouPai& manage, Ref<GameObject> caster, glm::vec3 aim);

protected:
    void onFrame() override;

private:
    float maxRange = 0.5f;
};

} // namespace zorvak
