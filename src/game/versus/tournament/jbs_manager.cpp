/*
 * Keeps one tournament state alive across scenes and refills it for each new tournament. The first
 * Instance call makes the object, registers it and runs InitJBS. Later calls return the state as
 * it stands, so a new tournament needs its own InitJBS call.
 */
#include "game/versus/tournament/jbs_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"

namespace zorvak {
namespace {

constexpr std::size_t kShortUnits = 3;

/// The bytes of the UTF-8 sequence that starts with `lead`.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

JBSManager& JBSManager::Instance()
{
    if (instance_)
        return *instance_;
    GameObject& object = world().createObject("JBSManager");
    world().keepAcrossScenes(object);
    JBSManager& created = object.add<JBSManager>();
    instance_ = Ref<JBSManager>(created);
    created.InitJBS();
    return created;
}

void JBSManager::onCreate()
{
    // The first object created holds the slot; a second one does not displace it, and onDestroy
    // clears the slot only for its holder.
    if (!instance_)
        instance_ = Ref<JBSManager>(this);
}

void JBSManager::onDestroy()
{
    if (instance_.get() == this)
        instance_ = {};
}

void JBSManager::InitJBS()
{
    curRoundNo = 0;
    playerDataList.clear();
    dealDataList.clear();
    // A fresh record instead of a reset one: whoever still holds the old pointer keeps the old
    // values.
    meData = std::make_shared<JBSPlayerData>();
    meData->isMe = true;
    if (const GameMan* game = GameMan::Existing(); game && game->playData) {
        meData->ladder.UserName = game->playData->name;
        meData->ladder.Score = game->playData->score;
    }
    meData->shortName = GetShortName(meData->ladder.UserName);
    mapPosList.clear();
    for (int map = 0; map < kMaps; ++map)
        mapPosList.emplace_back(kMapSpacing * static_cast<float>(map), 0, 0);
}

std::string JBSManager::GetShortName(std::string_view name)
{
    // Counted in UTF-16 units: a character beyond the basic plane takes two.
    std::size_t units = 0;
    std::size_t cut = 0;
    for (std::size_t at = 0; at < name.size();) {
        // The minimum keeps a sequence cut off at the end of the name from running past it.
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(name[at])), name.size() - at);
        units += length == 4 ? 2 : 1;
        at += length;
        // "石头广场" has three bytes a character, so cut stops at 9 and the fourth character is
        // dropped. Two letters and an emoji count 2 + 2 = 4 units, which leaves just the letters.
        if (units <= kShortUnits)
            cut = at;
    }
    if (units <= kShortUnits)
        return std::string(name);
    return std::string(name.substr(0, cut));
}

} // namespace zorvak
