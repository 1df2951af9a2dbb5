#pragma once

// Controllers hold their widgets by `Ref`, and a widget may be missing from a scene or gone by the time code writes
// to it. These write through such a reference and do nothing when it is empty.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <string>

namespace zorvak {

inline void setShown(GameObject* object, bool shown)
{
    if (object)
        object->setActive(shown);
}

inline void setShown(const Ref<GameObject>& object, bool shown)
{
    setShown(object.get(), shown);
}

inline void setText(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

inline void setPicture(const Ref<Image>& image, std::string picture)
{
    if (image)
        image->picture = std::move(picture);
}

} // namespace zorvak
