#pragma once

// A chapter of the older campaign flow as its list shows it: code, title, stage count, description, picture, the
// lines its boss says after a fight and its drop list. Only the shrine chapter is built.

#include "game/data/boss_drop_item.h"

#include <string>
#include <vector>

namespace zorvak {

struct winTalk {
    int winCount = 0;
    std::string talk;
    int talkTime = 0;
};

struct BossTalkInfo {
    std::string lostTalk;
    std::vector<winTalk> winTalkList;
};

struct ZhanYiData {
    std::string Name;
    std::string NickName;
    int StageCount = 0;
    std::string Code;
    std::string Content;
    std::string ImagePath;
    BossTalkInfo bossTalkInfo;
    std::vector<BossDropItem> bossDropItems;
};

/// A new record of the shrine chapter, "林中神社".
ZhanYiData shrineChapter();

/// The lines the boss says when `winCount` stages are won, in the order he says them.
std::vector<winTalk> winLinesFor(const ZhanYiData& chapter, int winCount);

} // namespace zorvak
