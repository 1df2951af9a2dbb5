#include "content/scenes/menu/menu_views.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace zorvak {

Widget menuGroup(std::string name, glm::vec2 size)
{
    return Widget([name, size](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        rectTransformOf(made).setSizeDelta(size);
        return made;
    });
}

std::function<void(std::string_view)> labelSinkOf(GameObject& object)
{
    Ref<Label> label = object.get<Label>();
    return [label](std::string_view text) {
        if (label)
            label->text = std::string(text);
    };
}

} // namespace zorvak
