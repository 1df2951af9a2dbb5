#include "content/builder/widget.h"

#include "engine/scene/game_object.h"

namespace zorvak {

GameObject& Widget::buildUnder(GameObject& parent) const
{
    return build_(parent);
}

Widget Widget::then(std::function<void(GameObject&)> step) const
{
    Build inner = build_;
    return Widget([inner, step](GameObject& parent) -> GameObject& {
        GameObject& made = inner(parent);
        step(made);
        return made;
    });
}

Widget hidden(Widget widget)
{
    return widget.then([](GameObject& made) { made.setActive(false); });
}

Widget named(std::string name, Widget widget)
{
    return widget.then([name](GameObject& made) { made.setName(name); });
}

} // namespace zorvak
