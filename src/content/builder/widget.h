#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zorvak {

class GameObject;

/// A recipe for a widget: it makes its object, with children and behaviours, under a given parent. Scenes read as a
/// picture of the screen because they place recipes (`primaryButton("开始冒险", ...)`) instead of wiring objects one
/// by one. Recipes are values: they can be kept, wrapped (`hidden(...)`, `named(...)`) and placed more than once.
class Widget {
public:
    using Build = std::function<GameObject&(GameObject& parent)>;

    explicit Widget(Build build) : build_(std::move(build)) {}

    GameObject& buildUnder(GameObject& parent) const;

    /// Something to do to the made object once it is made: the wrappers add these.
    Widget then(std::function<void(GameObject&)> step) const;

private:
    Build build_;
};

/// The same widget, shown only when code shows it.
Widget hidden(const Widget& widget);
/// The same widget under another object name (scripts and code find objects by name).
Widget named(std::string name, const Widget& widget);

} // namespace zorvak
