#pragma once

// The badge store: per badge kind, the ids the player has already seen, so that a "new" mark, a one-time hint or a
// one-time reward shows once and never again. Each kind lives under its own preference key as the ids joined by ",".
// An id holding a comma is saved as it is, and comes back as two ids.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zorvak {

enum class TagType { HeroNew = 0, ToastNew = 1, StageNew = 2, FunctionNew = 3, ItemNew = 4, TaskNew = 5, MailNew = 6 };

inline constexpr std::array<TagType, 7> kAllTagTypes = {TagType::HeroNew,     TagType::ToastNew, TagType::StageNew,
                                                        TagType::FunctionNew, TagType::ItemNew,  TagType::TaskNew,
                                                        TagType::MailNew};

std::string_view tagTypeName(TagType type);

class TagManager final : public MonoBase {
public:
    static constexpr std::string_view SaveKeyPrefix = "TagManager_";

    /// The live store, or null.
    static TagManager* Instance() { return instance_.get(); }

    /// True while a non-empty id has not been seen.
    bool IsShowTag(TagType tagType, std::string_view targetId) const;
    bool IsShowTag(TagType tagType, int targetId) const;
    /// Marks a non-empty id as seen; saves the kind only when the id is new.
    void MarkAsViewed(TagType tagType, std::string_view targetId);
    void MarkAsViewed(TagType tagType, int targetId);
    /// No kind: forget everything. A kind and an empty id: forget the kind. A kind and an id: forget that id.
    void ResetTagState(std::optional<TagType> tagType, std::string_view targetId = {});
    void ResetTagState(TagType tagType, int targetId);
    void ClearAllTags();

    /// Forgets every id in memory and writes nothing: for a store that was wiped under it.
    void forgetAll();

    static std::string GetSaveKey(TagType tagType);

    std::string_view typeName() const override { return "TagManager"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    /// The seen ids of one kind, in the order they were seen.
    struct ViewedSet {
        std::vector<std::string> order;
        std::unordered_set<std::string> members;

        bool contains(std::string_view id) const { return members.contains(std::string(id)); }
        bool add(std::string id);
        void remove(std::string_view id);
        void clear();
    };

    void InitTagDic();
    void LoadTagStateFromLocal();
    void SaveTagStateToLocal(TagType tagType);
    ViewedSet& setOf(TagType type) { return viewed_[static_cast<std::size_t>(type)]; }
    const ViewedSet& setOf(TagType type) const { return viewed_[static_cast<std::size_t>(type)]; }

    static inline Ref<TagManager> instance_;

    std::array<ViewedSet, kAllTagTypes.size()> viewed_;
};

} // namespace zorvak
