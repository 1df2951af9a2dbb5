#include "app/drive/autoplay_steps.h"

#include "app/drive/script_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"

#include <fmt/core.h>

#include <string>

namespace zorvak {

ScriptCommand tapPath(std::string_view path)
{
    return ScriptCommand{.verb = "tap", .arguments = {std::string(path)}, .quoted = {false}};
}

ScriptCommand tapText(std::string_view text)
{
    return ScriptCommand{.verb = "tap", .arguments = {std::string(text)}, .quoted = {true}};
}

ScriptCommand dragPath(std::string_view from, std::string_view to)
{
    return ScriptCommand{.verb = "drag", .arguments = {std::string(from), std::string(to)}, .quoted = {false, false}};
}

GameObject* shownObject(std::string_view path)
{
    GameObject* object = world().find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

bool pressable(std::string_view path)
{
    GameObject* object = shownObject(path);
    if (!object)
        return false;
    const Selectable* control = object->get<Selectable>();
    return !control || control->isInteractable();
}

void waitForScene(ScriptDriver& driver, std::string_view name, float seconds)
{
    if (!driver.stepUntil([name] { return world().scene().name() == name; }, seconds))
        ScriptDriver::fail(fmt::format("scene \"{}\" did not come", name));
}

} // namespace zorvak
