/*
 * Remembers which ids were seen, per tag kind, in memory and in the preferences. onCreate empties
 * the sets and fills them from the saved text; after that IsShowTag reads memory alone, while
 * MarkAsViewed and ResetTagState change memory first and then the kind's key. Each ViewedSet pairs
 * a hash set for lookup with a vector that fixes the order of saving, and both must hold the same
 * ids.
 */
#include "game/core/services/tag_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "platform/machine.h"
#include "platform/preference_store.h"

#include <fmt/format.h>

namespace zorvak {

namespace {
constexpr char kSeparator = ',';
} // namespace

std::string_view tagTypeName(TagType type)
{
    // Indexed by the enum's value, so the order must follow TagType. The names are part of the
    // preference keys: renaming one cuts its kind off from the ids already saved.
    static constexpr std::array<std::string_view, kAllTagTypes.size()> names = {
        "HeroNew", "ToastNew", "StageNew", "FunctionNew", "ItemNew", "TaskNew", "MailNew"};
    return names[static_cast<std::size_t>(type)];
}

bool TagManager::ViewedSet::add(std::string id)
{
    // The set refuses a duplicate, which keeps the vector free of repeats. It takes a copy, so the
    // id can still be moved into the vector afterwards.
    if (!members.insert(id).second)
        return false;
    order.push_back(std::move(id));
    return true;
}

void TagManager::ViewedSet::remove(std::string_view id)
{
    if (members.erase(std::string(id)) == 0)
        return;
    std::erase(order, id);
}

void TagManager::ViewedSet::clear()
{
    order.clear();
    members.clear();
}

std::string TagManager::GetSaveKey(TagType tagType)
{
    // HeroNew, for example, is saved under "TagManager_HeroNew".
    return fmt::format("{}{}", SaveKeyPrefix, tagTypeName(tagType));
}

void TagManager::onCreate()
{
    if (instance_ && instance_.get() != this) {
        object().destroy();
        return;
    }
    instance_ = Ref<TagManager>(this);
    if (object().parent() == nullptr)
        world().keepAcrossScenes(object());
    // Loading only adds ids, so the sets are emptied first.
    InitTagDic();
    LoadTagStateFromLocal();
}

void TagManager::onDestroy()
{
    if (instance_.get() == this)
        instance_.reset();
}

void TagManager::InitTagDic()
{
    for (ViewedSet& set : viewed_)
        set.clear();
}

void TagManager::LoadTagStateFromLocal()
{
    const PreferenceStore& store = preferences();
    for (TagType type : kAllTagTypes) {
        const std::string key = GetSaveKey(type);
        if (!store.hasKey(key))
            continue;
        const std::string text = store.getString(key);
        std::size_t begin = 0;
        // Empty pieces are skipped. With "3,,7" the pass at 0 adds "3", the one at 2 finds
        // nothing, the one at 3 adds "7", and begin becomes 5, past the size of 4, which ends the
        // loop.
        while (begin <= text.size()) {
            std::size_t end = text.find(kSeparator, begin);
            if (end == std::string::npos)
                end = text.size();
            if (end > begin)
                setOf(type).add(text.substr(begin, end - begin));
            begin = end + 1;
        }
    }
}

void TagManager::SaveTagStateToLocal(TagType tagType)
{
    std::string joined;
    for (const std::string& id : setOf(tagType).order) {
        if (!joined.empty())
            joined += kSeparator;
        joined += id;
    }
    preferences().setString(GetSaveKey(tagType), joined);
    preferences().commitIfChanged();
}

bool TagManager::IsShowTag(TagType tagType, std::string_view targetId) const
{
    if (targetId.empty())
        return false;
    const bool show = !setOf(tagType).contains(targetId);
    writeConsoleLine(fmt::format("IsShowTag {} - {} - {}", tagTypeName(tagType), targetId, show ? "True" : "False"));
    return show;
}

bool TagManager::IsShowTag(TagType tagType, int targetId) const
{
    // Numbers are kept as text, so 12 and "12" are the same id.
    return IsShowTag(tagType, std::to_string(targetId));
}

void TagManager::MarkAsViewed(TagType tagType, std::string_view targetId)
{
    if (targetId.empty())
        return;
    // A repeated view changes nothing and costs no write.
    if (setOf(tagType).add(std::string(targetId)))
        SaveTagStateToLocal(tagType);
}

void TagManager::MarkAsViewed(TagType tagType, int targetId)
{
    MarkAsViewed(tagType, std::to_string(targetId));
}

void TagManager::ResetTagState(std::optional<TagType> tagType, std::string_view targetId)
{
    // Forgetting a kind deletes its key, while forgetting one id saves the rest again. If that was
    // the last id, the key stays with an empty text, which loads as no ids.
    if (!tagType) {
        for (TagType type : kAllTagTypes) {
            setOf(type).clear();
            preferences().deleteKey(GetSaveKey(type));
        }
    } else if (targetId.empty()) {
        setOf(*tagType).clear();
        preferences().deleteKey(GetSaveKey(*tagType));
    } else {
        setOf(*tagType).remove(targetId);
        SaveTagStateToLocal(*tagType);
    }
    // One commit covers all the keys deleted above.
    preferences().commitIfChanged();
}

void TagManager::ResetTagState(TagType tagType, int targetId)
{
    ResetTagState(tagType, std::to_string(targetId));
}

void TagManager::ClearAllTags()
{
    ResetTagState(std::nullopt);
    writeConsoleLine("[TagManager] 所有标签状态已清空（内存+本地），测试环境已重置");
}

void TagManager::forgetAll()
{
    InitTagDic();
}

} // namespace zorvak
