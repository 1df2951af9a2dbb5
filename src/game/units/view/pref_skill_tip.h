#pragma once

// The tip that shows a skill card's icon, name and the description of its level, on the collection screens; and the
// plain dialog of the fight settings, which its OK button closes.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zorvak {

class Image;
class Label;
struct SkillCard;

class Pref_SkillTip : public Behaviour {
public:
    Ref<Label> Text_skilName;
    Ref<Label> Text_skilInfo;
    Ref<Image> skill_icon;

    /// Levels 0 to 3 show their own description, level -1 that of level 1; any other leaves it as it was.
    void Setup(const SkillCard& model);

    std::string_view typeName() const override { return "Pref_SkillTip"; }
};

class Panel_FightSetting : public Behaviour {
public:
    void Btn_Ok();
    void Btn_Quit() {}

    std::string_view typeName() const override { return "Panel_FightSetting"; }
};

} // namespace zorvak
