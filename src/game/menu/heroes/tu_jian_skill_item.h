#pragma once

// A card row of the collection's squad page: the card's icon and name. A tap opens the card's skill detail.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <memory>
#include <string_view>

namespace zorvak {

class Image;
class Label;
struct SkillCardModel;

class TuJianSkillItem : public Behaviour {
public:
    Ref<Image> image_skillIcon;
    Ref<Label> text_SkillName;
    std::shared_ptr<const SkillCardModel> skillModel;

    void Setup(std::shared_ptr<const SkillCardModel> model);
    void Btn_ItemClick();

    std::string_view typeName() const override { return "TuJianSkillItem"; }
};

} // namespace zorvak
