#pragma once

// One cell of the gear or totem bag: a piece in its rarity frame, or an empty cell. It keeps the piece by uuid.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string>
#include <string_view>

namespace zorvak {

class Image;
class Label;
struct Gear;

class PrefGearItem : public Behaviour {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Item/PrefGearItem";

    Ref<Image> image_bg;
    Ref<Image> image_icon;
    Ref<Label> text_name;
    Ref<Label> text_count;

    /// A piece, or an empty cell for none.
    void Setup(const Gear* item);
    Gear* item() const;
    void Btn_Click();

    std::string_view typeName() const override { return "PrefGearItem"; }

private:
    std::string uuid_;
};

} // namespace zorvak
