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
    {0, 1, "兄弟, 你也是来领补给的吗?"},
    {1, 1, "这里啥都有.仓库还有一些奇奇怪怪的玩意"},
    {1, 4, "有罐罐一些苦苦的,还有一些甜滋滋"},
    {2, 1, "俺这仓库原来没这些玩意"},
    {2, 4, "是一个朋友说留在这给后来人分点"},
    {3, 1, "俺也喝了,讲真,喝不惯"},
    {3, 4, "那个家伙突然抱了抱我,跟我说"},
    {3, 7, "在他们家乡,牛马都喝这个"},
    {4, 1, "说起来俺还怪想他的,那家伙叫小满"},
    {4, 4, "以上要是在路上遇到,帮我给他带个好"},
}};

constexpr std::array<DropRow, 7> shrineDrops = {{
    {"咖啡", 1, 100}, {"苹果", 2, 25}, {"榴莲", 2, 25}, {"橙子", 2, 25}, {"咖啡", 2, 25}, {"可乐", 2, 25}, {"金币", 5, 100},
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

std::vector<winTalk> winLinesFor(const ZhanYiData& chapter, int winCount)
{
    std::vector<winTalk> lines;
    std::ranges::copy_if(chapter.bossTalkInfo.winTalkList, std::back_inserter(lines),
                         [winCount](const winTalk& line) { return line.winCount == winCount; });
    return lines;
}

} // namespace zorvak
