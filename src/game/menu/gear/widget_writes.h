#pragma once

// What the gear screens do to their widgets: write a text (which also shows it), set a picture, show or hide. A
// widget that the scene did not make is skipped, so a panel that lacks a part still works.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <string>

namespace zorvak::gear_ui {

inline void show(const Ref<GameObject>& object, bool shown)
{
    if (GameObject* target = object.get())
        target->setActive(shown);
}

template <typename Part>
void show(const Ref<Part>& part, bool shown)
{
    if (Part* target = part.get())
        target->object().setActive(shown);
}

inline void write(const Ref<Label>& label, std::string text)
{
    if (Label* target = label.get()) {
        target->text = std::move(text);
        target->object().setActive(true);
    }
}

/// Sets a picture; an empty path draws nothing rather than a plain rectangle.
inline void paint(const Ref<Image>& image, std::string picture)
{
    if (Image* target = image.get()) {
        target->color.a = picture.empty() ? 0.0f : 1.0f;
        target->picture = std::move(picture);
    }
}

/// Shows a picture fully opaque, or keeps its place with nothing drawn.
inline void paintIcon(const Ref<Image>& image, std::string picture, bool visible = true)
{
    if (Image* target = image.get()) {
        target->picture = std::move(picture);
        target->color = Color{1, 1, 1, visible ? 1.0f : 0.0f};
    }
}

} // namespace zorvak::gear_ui
