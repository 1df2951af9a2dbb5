#pragma once

#include "engine/base/orientation.h"
#include "engine/scene/game_object.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

/// One loaded scene: its name, its orientation and the root objects it owns, in the order they were made.
class Scene {
public:
    Scene(std::string name, Orientation orientation) : name_(std::move(name)), orientation_(orientation) {}

    const std::string& name() const { return name_; }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    /// Takes an object as a new root, at the end.
    GameObject& adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> release(GameObject& root);
    void destroyAll();

private:
    std::string name_;
    Orientation orientation_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace zorvak
