/*
 * Creates one object on first request, keeps it across scene changes and fills it with round 0 and
 * a row of map origins along x.
 */
#include "game/versus/ladder/fight_1v1_dm.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace zorvak {

Fight1v1DM& Fight1v1DM::Instance()
{
    if (instance_)
        return *instance_;
    GameObject& object = world().createObject("Fight1v1DM");
    world().keepAcrossScenes(object);
    Fight1v1DM& created = object.add<Fight1v1DM>();
    instance_ = Ref<Fight1v1DM>(created);
    created.Init();
    return created;
}

void Fight1v1DM::onDestroy()
{
    // Destroying some other instance must not clear the reference to the registered one.
    if (instance_.get() == this)
        instance_ = {};
}

void Fight1v1DM::Init()
{
    curRoundNo = 0;
    mapPosList.clear();
    for (int i = 0; i < JBSManager::kMaps; ++i)
        mapPosList.push_back({JBSManager::kMapSpacing * static_cast<float>(i), 0, 0});
}

} // namespace zorvak
