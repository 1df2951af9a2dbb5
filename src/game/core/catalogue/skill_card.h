#pragma once

// Skill cards. A `SkillCardModel` is the catalogue's template of a card: its name, display name, price, pictures and
// the texts of card levels 0 to 3. A `SkillCard` is one card a hero holds or a shop offers: a copy of a template with
// its own `CardID`, its level and its super flag. Templates are shared and never change once the catalogue is built;
// a card at another level is a new `SkillCard`.

#include <memory>
#include <string>

namespace zorvak {

/// How a skill is cast: on its own cooldown, on a trigger, or as a lasting change of its holder.
enum class SkillActionType { 主动 = 0, 被动释放 = 1, 被动属性 = 2 };

/// What a hit does: `基本攻击` is the basic attack.
enum class DemageType { 物理 = 0, 魔法 = 1, 神圣 = 2, 治疗 = 3, 基本攻击 = 4 };

/// What a skill class says about its card: the texts of card levels 0 to 3 and how it acts.
struct CardTexts {
    std::string lv0Info;
    std::string lv1Info;
    std::string lv2Info;
    std::string lv3Info;
    SkillActionType skillActionType = SkillActionType::主动;
    DemageType skillDemageType = DemageType::物理;
};

struct SkillCard {
    std::string CardID;
    std::string CardName;
    std::string CardNickName;
    std::string IconPath;
    std::string CardDescription;
    std::string SkillName;
    std::string PrefabPath;
    int CardLv = 1;
    bool isSuper = false;
    SkillActionType skillActionType = SkillActionType::主动;
    DemageType skillDemageType = DemageType::物理;
    float CardPrice = 0;
    std::string lv0Info;
    std::string lv1Info;
    std::string lv2Info;
    std::string lv3Info;
    int lvUpMax = 3;

    /// A card of a stored line-up: name, pictures, text and types, at level 1 with a new `CardID`; price, nickname and
    /// level texts stay empty. The caller sets the stored level and super flag.
    static std::shared_ptr<SkillCard> CreateSkillCardModel(std::string name, std::string iconPath,
                                                           std::string description, std::string prefabPath,
                                                           SkillActionType actionType, DemageType demageType);
};

struct SkillCardModel {
    std::string CardName;
    std::string CardNickName;
    std::string IconPath;
    std::string CardDescription;
    int CardLv = 1;
    std::string SkillName;
    SkillActionType skillActionType = SkillActionType::主动;
    DemageType skillDemageType = DemageType::物理;
    std::string PrefabPath;
    float CardPrice = 0;
    std::string lv0Info;
    std::string lv1Info;
    std::string lv2Info;
    std::string lv3Info;
    int LvUpMax = 3;

    /// A new template at level 1 that merges up to level 3, with the skill's texts and types; its description is the
    /// level-1 text.
    static SkillCardModel CreateSkillCardModel(std::string skillName, std::string nickName, float price,
                                               std::string iconPath, const CardTexts& skill, std::string prefabPath);

    /// A copy of this template, field by field.
    std::shared_ptr<SkillCardModel> Clone() const { return std::make_shared<SkillCardModel>(*this); }

    /// A new card of this template at the template's level, with a new `CardID`.
    std::shared_ptr<SkillCard> ToSkillCard() const;

    /// A new card of this template at the given level; the template keeps its own level.
    std::shared_ptr<SkillCard> ToSkillCard(int cardLv) const;
};

} // namespace zorvak
