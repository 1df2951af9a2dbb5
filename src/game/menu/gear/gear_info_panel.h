#pragma once

// The gear information panels. The plain one shows a piece (its icon in its rarity frame under a bar of the rarity's
// colour, its name, its tier and its four team stats) with one button: "装备" for a piece in the bag, "强化" for a
// worn one. The compare panel shows a bag piece beside the piece worn in its slot, and equips the new one.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <array>
#include <string>

namespace zorvak {

class GameObject;
class Image;
class Label;
struct Gear;

/// The parts that show one piece.
struct GearInfoView {
    static constexpr std::size_t kRows = 4;

    Ref<Image> image_Icon;
    Ref<Image> image_icon_品质底;
    Ref<Image> image_Top品质条;
    Ref<Label> text_name;
    Ref<Label> text_副标题;
    /// Each row: the stat's name on the left ("Text_left1"), its value on the right ("Text_right_1").
    std::array<Ref<Label>, kRows> left;
    std::array<Ref<Label>, kRows> right;

    void fill(const Gear& gear) const;
};

/// The rarity bar of a piece: "0UI/Fight/#通用弹窗/品质条@1" to "@5", empty for any other rarity.
std::string getTop品质条Path(const Gear& gear);

class Panel_GearInfo : public Behaviour {
public:
    GearInfoView view;
    Ref<Label> text_BtnText;

    void Setup(Gear& gear);
    void Btn_PutOn();
    void Btn_Close();

    std::string_view typeName() const override { return "Panel_GearInfo"; }

protected:
    void onCreate() override;

private:
    std::string uuid_;
    std::string buttonText_;
};

class Panel_GearInfo_Change : public Behaviour {
public:
    GearInfoView view;
    GearInfoView old;

    void Setup(Gear& gear, const Gear& old_Gear);
    void Btn_PutOn();
    void Btn_Close();

    std::string_view typeName() const override { return "Panel_GearInfo_Change"; }

private:
    std::string uuid_;
};

} // namespace zorvak
