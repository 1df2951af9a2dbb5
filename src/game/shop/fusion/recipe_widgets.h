#pragma once

// The widgets that show fusion recipes: a recipe row (two or three ingredient icons and the product), the recipe
// table that lists every recipe or those of one card, the floating tip that names one recipe after a card was raised,
// and the pop-up that a versus fight shows after it fused a hero's cards. A row's icons open the skill detail of the
// screen of the current play mode.

#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/log/mono_base.h"
#include "game/skills/fusion/recipes/fusion_recipes.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace zorvak {

class CanvasGroup;
class GameObject;
class Image;
class Label;

class ItemRHTable final : public MonoBase {
public:
    /// The index of the product among the row's icon buttons.
    static constexpr int kProduct = 100;

    Ref<Image> Image1;
    Ref<Image> Image2;
    Ref<Image> Image3;
    Ref<Image> ImageRec;
    Ref<Image> ImageRecBG;
    /// The names under the ingredient icons and under the product, so that a row reads without a tap.
    Ref<Label> Name1;
    Ref<Label> Name2;
    Ref<Label> Name3;
    Ref<Label> NameRec;
    RongHeRec rongHeRec;

    void Setup(const RongHeRec& recipe);
    void Btn_ClickSkill(int index);

    std::string_view typeName() const override { return "ItemRHTable"; }
};

class Ma_Panel_RongHeBiao final : public MonoBase {
public:
    Ref<GameObject> itemList;
    /// Row templates with two and with three ingredients.
    std::string perfRHTableItem;
    std::string perfRHTableItem3Skill;

    void ShowList();
    /// The recipes that take a card of this name, at any level.
    void FindList(std::string_view skillName, int skillLv);

    std::string_view typeName() const override { return "Ma_Panel_RongHeBiao"; }

private:
    void addRow(const RongHeRec& recipe);
};

class Panel_RHTip final : public MonoBase {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/Panel_RHTip";
    /// The canvas height the tip rises to: 450 above the middle of the screen.
    static constexpr float kRiseTo = 540 + 450;
    static constexpr float kRiseSeconds = 1;
    static constexpr float kHoldSeconds = 2;

    Ref<GameObject> RHItem;
    Ref<GameObject> RHItem3Skill;

    void Setup(const RongHeRec& recipe);

    std::string_view typeName() const override { return "Panel_RHTip"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    glm::vec2 from_{0, 0};
    float elapsed_ = 0;
};

class RongHeShowManage final : public MonoBase {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/panel_融合show";
    static constexpr float kHoldSeconds = 3;
    static constexpr float kFadeSeconds = 3;

    Ref<Image> image_card1;
    Ref<Image> image_card2;
    Ref<Image> image_cardNew;
    Ref<CanvasGroup> canvasGroup;

    void Show(const SkillCard& card1, const SkillCard& card2, const SkillCard& cardNew);
    /// Full opacity, three seconds of rest, three of fading, then the pop-up removes itself.
    void AAA();
    void closePanel() {}

    std::string_view typeName() const override { return "RongHeShowManage"; }

protected:
    void onFrame() override;

private:
    bool fading_ = false;
    float elapsed_ = 0;
};

/// Makes the recipe tip under `parent` and fills it.
void showRecipeTip(const RongHeRec& recipe, GameObject& parent);

} // namespace zorvak
