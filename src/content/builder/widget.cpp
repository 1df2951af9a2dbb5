/*
 * Runs recipes and wraps them: then() copies the present recipe into a new one that builds first
 * and applies its step after, so wrappers nest, run inside out and leave the wrapped widget
 * unchanged.
 */
#include "content/builder/widget.h"

#include "engine/scene/game_object.h"

#include <utility>

namespace zorvak {

GameObject& Widget::buildUnder(GameObject& parent) const
{
    return build_(parent);
}

Widget Widget::then(std::function<void(GameObject&)> step) const
{
    return Widget([inner = build_, step = std::move(step)](GameObject& parent) -> GameObject& {
        GameObject& made = inner(parent);
        step(made);
        return made;
    });
}

Widget hidden(const Widget& widget)
{
    return widget.then([](GameObject& made) { made.setActive(false); });
}

Widget named(std::string name, const Widget& widget)
{
    return widget.then([name = std::move(name)](GameObject& made) { made.setName(name); });
}

} // namespace zorvak
