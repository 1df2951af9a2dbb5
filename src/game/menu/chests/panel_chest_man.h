#pragma once

// One chest cell of the camp home's chest row: the chest, a lock while it is locked, a red dot while it can be
// claimed, and a check mark over a dimmed chest once claimed. A tap on a locked chest shows what it holds; on a
// claimable one it opens it.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/data/chest_catalogue.h"

#include <memory>
#include <string>

namespace zorvak {

class GameObject;
class Image;

class Panel_ChestMan final : public MonoBase {
public:
    Ref<Image> img_chest;
    Ref<GameObject> rightObj;
    Ref<GameObject> redObj;
    Ref<GameObject> lockObj;
    std::shared_ptr<const Chest> chest;
    std::string type;

    void Setup(std::shared_ptr<const Chest> shown, const std::string& state);
    void Btn_Click();

    std::string_view typeName() const override { return "Panel_ChestMan"; }
};

} // namespace zorvak
