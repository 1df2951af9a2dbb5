#pragma once

// One equipment slot of the gear tab: the worn piece in its rarity frame with the slot's strengthening level, or the
// slot's name when nothing is worn. The slot keeps the worn piece by its uuid, so that pieces leaving the inventory
// never leave it pointing at nothing.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string>

namespace zorvak {

class GameObject;
class Image;
class Label;
struct Gear;

class PutOnGearItem : public Behaviour {
public:
    Ref<Image> image_bg;
    Ref<Image> image_icon;
    Ref<Label> defaultText;
    Ref<Label> text_lv;
    /// The use type of the pieces this slot takes.
    std::string useType;

    /// Wears a piece in this slot; the piece it held before is no longer worn.
    void Setup(Gear& item);
    /// Shows the slot empty, leaving the pieces' flags alone.
    void clear();
    /// The worn piece, or null.
    Gear* gear() const;
    int getStrengLv() const;
    void itemRarityBG(const Gear& shown, const Ref<Image>& image);
    void Btn_Click();

    std::string_view typeName() const override { return "PutOnGearItem"; }

private:
    std::string uuid_;
};

} // namespace zorvak
