/*
 * Builds the hub's notices from two sources: a fixed tutorial table, gated by progress and viewed
 * tags, and the two static queues of WaitToDoMan. Both take functions consume what they read, so a
 * caller that drops the result loses the notice. Hero and skill names come from the loaded models,
 * with the raw code standing in when the game, the model or its nickname is missing.
 */
#include "game/menu/hub/unlock_notice.h"

#include "game/campaign/wait_to_do_man.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/game_man.h"

#include <array>

namespace zorvak {

namespace {

std::string heroName(const std::string& code)
{
    GameMan* game = GameMan::Existing();
    const auto model = game ? game->heroModel_dic.find(code) : nullptr;
    return model && !model->Nickname.empty() ? model->Nickname : code;
}

std::string skillName(const std::string& code)
{
    GameMan* game = GameMan::Existing();
    const auto model = game ? game->GetCardModel_dic().find(code) : nullptr;
    return model && !model->CardNickName.empty() ? model->CardNickName : code;
}

struct Tutorial {
    int progress;
    const char* tag;
    const char* title;
    const char* content;
};

// The order decides which notice wins. At progress 6 with neither tag seen, both entries are due,
// both get marked, and the second is returned.
constexpr std::array<Tutorial, 2> kTutorials{{
    {.progress = 2, .tag = "教程-英雄升级", .title = "英雄", .content = "查看与升级您的英雄"},
    {.progress = 6, .tag = "教程-英雄解锁", .title = "解锁英雄", .content = "10个碎片可以解锁英雄"},
}};

} // namespace

std::optional<UnlockNotice> takeTutorialNotice(int progress)
{
    TagManager* tags = TagManager::Instance();
    if (!tags)
        return std::nullopt;
    std::optional<UnlockNotice> notice;
    for (const Tutorial& tutorial : kTutorials) {
        if (progress < tutorial.progress || !tags->IsShowTag(TagType::TaskNew, tutorial.tag))
            continue;
        notice = UnlockNotice{.type = "功能", .code = "英雄", .title = tutorial.title, .content = tutorial.content};
        tags->MarkAsViewed(TagType::TaskNew, tutorial.tag);
    }
    return notice;
}

bool noticeLeadsToHeroes(const UnlockNotice& notice)
{
    return (notice.type == "功能" && notice.code == "英雄") || notice.type == "解锁英雄";
}

std::optional<UnlockNotice> takeUnlockNotice()
{
    std::optional<UnlockNotice> notice;
    if (!WaitToDoMan::unlockHeroList.empty()) {
        // Copied rather than referenced, because the clear on the next line destroys the list's
        // strings.
        const std::string code = WaitToDoMan::unlockHeroList.front();
        WaitToDoMan::unlockHeroList.clear();
        notice = UnlockNotice{.type = "解锁英雄", .code = code, .title = "解锁英雄", .content = heroName(code)};
    }
    // Not an alternative to the hero branch: both queues are emptied in one call. With two heroes
    // and one skill waiting, only the skill's notice comes back and no hero is left for the next
    // call.
    if (!WaitToDoMan::unlock肉鸽SkillList.empty()) {
        const std::string code = WaitToDoMan::unlock肉鸽SkillList.front();
        WaitToDoMan::unlock肉鸽SkillList.clear();
        notice = UnlockNotice{.type = "解锁自由技能",
                              .code = code,
                              .title = "自由技能",
                              .content = skillName(code) + "\r\n局内可给英雄，组合技能构筑多变玩法。"};
    }
    return notice;
}

} // namespace zorvak
