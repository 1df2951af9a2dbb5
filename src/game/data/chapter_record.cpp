/*
 * Builds the shrine chapter's record from constant tables and picks out the boss's lines for a
 * given number of wins. The rows hold string views so that the tables can be constexpr;
 * shrineChapter copies the talk into strings and turns each drop id into an entry through
 * BossDropItem::Create. Each call builds a new record, so a caller may change its own.
 */
#include "game/data/chapter_record.h"

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

struct TalkRow {
    int winCount;
    int talkTime;
    std::string_view talk;
};

struct DropRow {
    std::string_view id;
    int count;
    int per;
};

// clang-format off
constexpr std::array<TalkRow, 10> shrineTalk = {{
    {.winCount = 0, .talkTime = 1, .talk = "兄弟, 你也是来领补给的吗?"},
    {.winCount = 1, .talkTime = 1, .talk = "这里啥都有.仓库还有一些奇奇怪怪的玩意"},
    {.winCount = 1, .talkTime = 4, .talk = "有罐罐一些苦苦的,还有一些甜滋滋"},
    {.winCount = 2, .talkTime = 1, .talk = "俺这仓库原来没这些玩意"},
    {.winCount = 2, .talkTime = 4, .talk = "是一个朋友说留在这给后来人分点"},
    {.winCount = 3, .talkTime = 1, .talk = "俺也喝了,讲真,喝不惯"},
    {.winCount = 3, .talkTime = 4, .talk = "那个家伙突然抱了抱我,跟我说"},
    {.winCount = 3, .talkTime = 7, .talk = "在他们家乡,牛马都喝这个"},
    {.winCount = 4, .talkTime = 1, .talk = "说起来俺还怪想他的,那家伙叫小满"},
    {.winCount = 4, .talkTime = 4, .talk = "以上要是在路上遇到,帮我给他带个好"},
}};

// An id may stand in more than one row: "咖啡" is listed once with count 1 at 100 percent and again
// with count 2 at 25. The rows become separate entries and are not merged.
constexpr std::array<DropRow, 7> shrineDrops = {{
    {.id = "咖啡", .count = 1, .per = 100},
    {.id = "苹果", .count = 2, .per = 25},
    {.id = "榴莲", .count = 2, .per = 25},
    {.id = "橙子", .count = 2, .per = 25},
    {.id = "咖啡", .count = 2, .per = 25},
    {.id = "可乐", .count = 2, .per = 25},
    {.id = "金币", .count = 5, .per = 100},
}};
// clang-format on

constexpr int shrineStageCount = 20;

} // namespace

ZhanYiData shrineChapter()
{
    ZhanYiData chapter;
    chapter.Code = "林中神社";
    chapter.Name = "第一章";
    chapter.Content = "掉落: 大量食物";
    chapter.ImagePath = "Icon/ZhanYi/林中神社";
    chapter.StageCount = shrineStageCount;
    chapter.bossTalkInfo.lostTalk = "兄弟,加油,俺在这里等你";
    for (const auto& row : shrineTalk)
        chapter.bossTalkInfo.winTalkList.push_back(
            {.winCount = row.winCount, .talk = std::string(row.talk), .talkTime = row.talkTime});
    for (const auto& row : shrineDrops)
        chapter.bossDropItems.push_back(BossDropItem::Create(row.id, row.count, row.per));
    return chapter;
}

// Copies the matching lines in list order, so the table must keep the lines of one win count in
// the order they are spoken. For 3 wins the shrine gives three lines, with talkTime 1, 4 and 7;
// for 5 it gives an empty list.
std::vector<winTalk> winLinesFor(const ZhanYiData& chapter, int winCount)
{
    std::vector<winTalk> lines;
    std::ranges::copy_if(chapter.bossTalkInfo.winTalkList, std::back_inserter(lines),
                         [winCount](const winTalk& line) { return line.winCount == winCount; });
    return lines;
}

} // namespace zorvak
