/*
 * Keeps a run's upgrade pool and its taken ids in two static lists. AddHasItem turns a skill name
 * into catalogue items through the upgrade table, RandomItems draws from the pool, and ChooseItem
 * moves an id over to the taken list. Two namespace-scope constants do their work while being
 * initialised: one registers the resets with the run hooks, the other makes skillUpgradeQuery
 * answer from has.
 */
#include "game/campaign/skill_up_man.h"

#include "game/campaign/camp_reward_man.h"
#include "game/core/state/game_man.h"
#include "game/core/state/run_hooks.h"
#include "game/data/item_catalogue.h"
#include "game/data/pick_pools.h"
#include "game/skills/frame/skill_upgrades.h"
#include "game/units/common/common.h"

#include <algorithm>
#include <utility>

namespace zorvak {

namespace {

using UpgradeRow = std::pair<std::string_view, std::vector<std::string_view>>;

const std::vector<UpgradeRow>& upgradeTable()
{
    static const std::vector<UpgradeRow> table{
        {"弹弹乐", {"弹弹乐无限弹射", "弹弹乐无限距离", "弹弹乐毒球"}},
        {"暗夜之刃", {"暗夜之刃三支箭"}},
        {"燃烧路径", {"燃烧路径更大范围"}},
        {"治疗", {"治疗加护盾", "治疗清毒素"}},
        {"狙击箭", {"狙击箭击杀刷新"}},
    };
    return table;
}

// Without a game or player data the level is 1, below kOpeningShieldLevel, so the pool then starts
// empty.
int playerLevel()
{
    GameMan* game = GameMan::Existing();
    return game && game->playData ? game->playData->PlayerLv : 1;
}

// The level is read when the hook runs, not at registration, so a new run sees the current one.
const RunHookRegistration kResetSkillUps{[] { SkillUpMan::Init(); }, [] { SkillUpMan::InitNewFight(playerLevel()); }};

// The skills of the player's side read the picks of this run, and only these.
const bool kSkillsReadThePicks = [] {
    skillUpgradeQuery() = [](std::string_view id) { return SkillUpMan::has(id); };
    return true;
}();

void addFromCatalogue(std::string_view id)
{
    if (const auto item = findItem(id))
        SkillUpMan::rogueSkillUpItems.push_back(*item);
}

} // namespace

const std::vector<std::string_view>& SkillUpMan::upgradesOf(std::string_view skillName)
{
    static const std::vector<std::string_view> none;
    for (const auto& [skill, upgrades] : upgradeTable())
        if (skill == skillName)
            return upgrades;
    return none;
}

void SkillUpMan::Init()
{
    rogueSkillUpItems.clear();
}

void SkillUpMan::InitNewFight(int playerLv)
{
    chooseItem.clear();
    rogueSkillUpItems.clear();
    if (playerLv >= kOpeningShieldLevel)
        addFromCatalogue(kOpeningShield);
}

// An upgrade must be both in rogueItemList and in the catalogue to enter: with only 治疗清毒素
// unlocked, 治疗 adds one item, not two.
void SkillUpMan::AddHasItem(std::string_view skillName)
{
    const std::vector<std::string>& unlocked = pickPools().rogueItemList;
    for (std::string_view upgrade : upgradesOf(skillName))
        if (std::find(unlocked.begin(), unlocked.end(), upgrade) != unlocked.end())
            addFromCatalogue(upgrade);
}

std::vector<Item> SkillUpMan::RandomItems(int count)
{
    return Common::GetRandomUniqueElements(rogueSkillUpItems, count);
}

void SkillUpMan::ChooseItem(const RewardItem& rewardItem)
{
    const std::string& id = rewardItem.skillUpCode;
    // Repeated AddHasItem calls can leave several copies, so all matches go, not just the first.
    std::erase_if(rogueSkillUpItems, [&](const Item& item) { return item.id == id; });
    chooseItem.push_back(id);
}

bool SkillUpMan::has(std::string_view id)
{
    return std::find(chooseItem.begin(), chooseItem.end(), id) != chooseItem.end();
}

} // namespace zorvak
