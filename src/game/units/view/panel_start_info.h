#pragma once

// The preview of a stored line-up before a versus fight or a tower choice: a row per opponent hero with its icon,
// its evolution mark and its first three skill cards, each on the frame of its level. A hero name that the
// catalogue lacks (the server may send one) shows its row without an icon.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;
class Image;
class Label;
struct StageHero;

/// The level frame of a skill card: levels 1 to 3, with "S" for a super card; any other level has none.
std::string skillLevelFrame(int level, bool isSuper);

class Pref_Item_StartInfo : public Behaviour {
public:
    static constexpr std::size_t kShownCards = 3;

    Ref<Image> icon_hero;
    Ref<GameObject> icon英雄天赋;
    std::array<Ref<Image>, kShownCards> icon_skill;
    std::array<Ref<Image>, kShownCards> icon_skill_lv;
    std::array<Ref<GameObject>, kShownCards> icon_skill_super;

    void Setup(const StageHero& stageHero);

    std::string_view typeName() const override { return "Pref_Item_StartInfo"; }
};

class Panel_StartInfo : public Behaviour {
public:
    static constexpr std::string_view kRowTemplate = "Prefabs/UI/Pref_Item_StartInfo";

    Ref<GameObject> itemList;
    Ref<Label> text_playerName;
    /// What the panel says while it holds no rows, for instance while a line-up is still on its way.
    Ref<GameObject> emptyNote;
    std::string pref_item{kRowTemplate};

    void Setup(const std::vector<StageHero>& heroBaseList, std::string_view playerName);
    void Btn_ClickClose() {}

    std::string_view typeName() const override { return "Panel_StartInfo"; }
};

} // namespace zorvak
