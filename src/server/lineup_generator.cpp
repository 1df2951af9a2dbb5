#include "server/lineup_generator.h"

#include "server/roster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace zorvak::server {
namespace {

constexpr std::array<int, ladderRounds> heroesInRound = {1, 2, 3, 3, 4, 4, 5, 5, 5, 5};
constexpr int heroesOnFloor = 5;
constexpr int cardsOfHero = 3;
constexpr float coinsOfRound = 10.0f;

/// How a computer player shops, from a beginner's habits to an expert's.
struct Habits {
    /// Coins worth of cards a round, as a share of the round's coins: a beginner wastes half on refreshes, on cards
    /// that find no free slot and on pairs that never become three; an expert gets more than their worth from merges
    /// and fusions.
    float thrift;
    /// How often a shop visit raises a card that could be raised, rather than buying a new one. A beginner places
    /// what it buys and seldom gathers three equal cards.
    float raising;
};

// Computer players at the score where new players start are beginners; they grow into experts on the way up.
constexpr float beginnerScore = 1000.0f;
constexpr float expertScore = 3600.0f;
constexpr Habits beginner{.thrift = 0.5f, .raising = 0.1f};
constexpr Habits expert{.thrift = 1.15f, .raising = 0.6f};

// The half of the map where a side's heroes stand, measured from the middle line.
constexpr double nearestX = 5.5;
constexpr double farthestX = 8.0;
constexpr double farthestY = 3.5;
constexpr double smallestY = 0.1;
constexpr double spacing = 1.5;
constexpr int placementTries = 200;

constexpr std::array<std::string_view, 2> sides = {"左", "右"};

constexpr std::array<std::string_view, 24> namePrefixes = {
    "青衫", "橘子", "咸鱼", "暴躁", "沉默", "闪电", "小小", "无敌", "快乐", "糯米", "星河", "铁锅",
    "月下", "山海", "芝士", "北风", "江湖", "夜猫", "云端", "布丁", "老街", "火锅", "白鹭", "森林",
};
constexpr std::array<std::string_view, 24> nameSuffixes = {
    "阿飞", "团子", "剑客", "老王", "星星", "大侠", "小七", "菜菜", "胖虎", "喵喵", "木头", "豆豆",
    "阿杰", "行者", "少年", "掌柜", "萌新", "书生", "船长", "阿远", "二狗", "小鹿", "铁柱", "十三",
};

/// One hero of a computer player during its match, with the cards it holds.
struct GrowingHero {
    const RosterHero* hero;
    std::vector<stageHeroSkill> cards;
};

float cardPrice(std::string_view name)
{
    const SkillCardModel* card = findShopCard(name);
    return card ? card->CardPrice : 0.0f;
}

int highestLevel(std::string_view name)
{
    const SkillCardModel* card = findShopCard(name);
    return card ? card->LvUpMax : 0;
}

/// Coins that raise a card one level: three equal cards make one of the next level.
float upgradeCost(const stageHeroSkill& card)
{
    return cardPrice(card.CardName) * 2.0f * std::pow(3.0f, static_cast<float>(card.CardLv - 1));
}

bool holdsAtLevel(const GrowingHero& hero, std::string_view name, int level, int count = 1)
{
    auto matches = [&](const stageHeroSkill& card) { return card.CardName == name && card.CardLv == level; };
    return std::count_if(hero.cards.begin(), hero.cards.end(), matches) >= count;
}

bool canFuse(const GrowingHero& hero, const FusionRecipe& recipe)
{
    constexpr int ingredientLevel = 2;
    if (recipe.first == recipe.second)
        return holdsAtLevel(hero, recipe.first, ingredientLevel, 2) &&
               holdsAtLevel(hero, recipe.third, ingredientLevel);
    return holdsAtLevel(hero, recipe.first, ingredientLevel) && holdsAtLevel(hero, recipe.second, ingredientLevel) &&
           (recipe.third.empty() || holdsAtLevel(hero, recipe.third, ingredientLevel));
}

/// The game fuses the first recipe that a hero's cards make, before the fight; an uploaded line-up holds the product.
void fuse(GrowingHero& hero)
{
    auto recipes = fusionRecipes();
    auto recipe = std::find_if(recipes.begin(), recipes.end(), [&](auto& r) { return canFuse(hero, r); });
    if (recipe == recipes.end())
        return;
    auto isIngredient = [&](const stageHeroSkill& card) {
        return card.CardLv == 2 &&
               (card.CardName == recipe->first || card.CardName == recipe->second || card.CardName == recipe->third);
    };
    std::erase_if(hero.cards, isIngredient);
    hero.cards.push_back({.CardName = std::string(recipe->product), .CardLv = recipe->productLevel});
}

/// A card that makes a recipe with one the hero holds, or none.
std::string_view fusionPartner(const GrowingHero& hero, Random& random)
{
    std::vector<std::string_view> partners;
    for (const FusionRecipe& recipe : fusionRecipes()) {
        if (!recipe.third.empty())
            continue;
        if (holdsAtLevel(hero, recipe.first, 1) || holdsAtLevel(hero, recipe.first, 2))
            partners.push_back(recipe.second);
        if (holdsAtLevel(hero, recipe.second, 1) || holdsAtLevel(hero, recipe.second, 2))
            partners.push_back(recipe.first);
    }
    return partners.empty() ? std::string_view() : random.pick(partners);
}

/// A computer player's match: its heroes grow round by round on the round's coins.
class ComputerPlayer {
public:
    ComputerPlayer(int score, Random& random) : random_(random)
    {
        float progress = (static_cast<float>(score) - beginnerScore) / (expertScore - beginnerScore);
        skill_ = std::clamp(progress, 0.0f, 1.0f);
        heroOrder_.assign(lineupHeroes().begin(), lineupHeroes().end());
        random_.shuffle(heroOrder_);
    }

    const std::vector<GrowingHero>& heroes() const { return heroes_; }

    void playRound(int heroCount)
    {
        while (static_cast<int>(heroes_.size()) < heroCount)
            recruit();
        coins_ += coinsOfRound * habit(&Habits::thrift);
        shop();
        for (GrowingHero& hero : heroes_)
            fuse(hero);
    }

private:
    float habit(float Habits::*trait) const { return beginner.*trait + (expert.*trait - beginner.*trait) * skill_; }

    void recruit()
    {
        const RosterHero* hero = &heroOrder_[heroes_.size()];
        GrowingHero recruit{.hero = hero};
        recruit.cards.push_back({.CardName = hero->firstCard, .CardLv = ownCardLevel(hero->firstCard, 0.0f)});
        if (random_.value() < skill_)
            recruit.cards.push_back({.CardName = hero->secondCard, .CardLv = ownCardLevel(hero->secondCard, 0.3f)});
        heroes_.push_back(std::move(recruit));
    }

    /// The level of a hero's own card grows with the hero's level, which grows with the player's experience.
    int ownCardLevel(std::string_view card, float lag)
    {
        int level = 1;
        if (random_.value() < skill_ - lag)
            ++level;
        if (random_.value() < skill_ * skill_ - lag)
            ++level;
        return std::min(level, highestLevel(card));
    }

    void shop()
    {
        constexpr int attempts = 12;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            GrowingHero& hero = random_.pick(heroes_);
            if (!upgrade(hero))
                buy(hero);
        }
    }

    bool upgrade(GrowingHero& hero)
    {
        std::vector<stageHeroSkill*> upgradable;
        for (stageHeroSkill& card : hero.cards)
            if (card.CardLv < highestLevel(card.CardName) && upgradeCost(card) <= coins_)
                upgradable.push_back(&card);
        if (upgradable.empty() || random_.value() >= habit(&Habits::raising))
            return false;
        stageHeroSkill& card = *random_.pick(upgradable);
        coins_ -= upgradeCost(card);
        ++card.CardLv;
        return true;
    }

    void buy(GrowingHero& hero)
    {
        if (static_cast<int>(hero.cards.size()) >= cardsOfHero)
            return;
        std::string_view name = random_.value() < skill_ ? fusionPartner(hero, random_) : std::string_view();
        if (name.empty()) {
            auto cards = shopCards();
            name = random_.pick(cards)->CardName;
        }
        if (cardPrice(name) > coins_ || holdsAtLevel(hero, name, 1))
            return;
        coins_ -= cardPrice(name);
        hero.cards.push_back({.CardName = std::string(name), .CardLv = 1});
    }

    Random& random_;
    float skill_ = 0.0f;
    float coins_ = 0.0f;
    std::vector<RosterHero> heroOrder_;
    std::vector<GrowingHero> heroes_;
};

double hundredths(double value)
{
    return std::round(value * 100.0) / 100.0;
}

/// Spots on one half of the map, far enough apart that no two heroes overlap.
std::vector<std::pair<double, double>> spots(int count, std::string_view side, Random& random)
{
    double sign = side == "左" ? -1.0 : 1.0;
    for (;;) {
        std::vector<std::pair<double, double>> placed;
        for (int tries = 0; tries < placementTries && static_cast<int>(placed.size()) < count; ++tries) {
            double x = sign * hundredths(random.range(static_cast<float>(nearestX), static_cast<float>(farthestX)));
            double y = hundredths(random.range(static_cast<float>(-farthestY), static_cast<float>(farthestY)));
            auto tooNear = [&](auto& spot) { return std::hypot(spot.first - x, spot.second - y) < spacing; };
            if (std::abs(y) >= smallestY && std::none_of(placed.begin(), placed.end(), tooNear))
                placed.emplace_back(x, y);
        }
        if (static_cast<int>(placed.size()) == count)
            return placed;
    }
}

std::vector<StageHero> heroesOf(const std::vector<GrowingHero>& heroes, int count,
                                const std::vector<std::pair<double, double>>& places)
{
    std::vector<StageHero> placed;
    for (int index = 0; index < count; ++index) {
        const GrowingHero& hero = heroes[index];
        placed.push_back({.heroName = hero.hero->name,
                          .skillList = hero.cards,
                          .pos_x = static_cast<float>(places[index].first),
                          .pos_y = static_cast<float>(places[index].second)});
    }
    return placed;
}

} // namespace

GeneratedLadder LineupGenerator::ladder(int score)
{
    auto maps = ladderMapNames();
    GeneratedLadder made{.player = {.playName = playerName(), .score = score},
                         .side = std::string(random_.pick(sides)),
                         .mapName = std::string(random_.pick(maps))};
    ComputerPlayer player(score, random_);
    auto places = spots(heroesOnFloor, made.side, random_);
    for (int count : heroesInRound) {
        player.playRound(count);
        made.player.stageData.push_back({.curHeroList = heroesOf(player.heroes(), count, places)});
    }
    return made;
}

GeneratedClimb LineupGenerator::climb(int score, bool isMaster)
{
    GeneratedClimb made{.player = {.playName = playerName(), .score = score}, .isMaster = isMaster};
    ComputerPlayer player(score, random_);
    auto maps = towerMapNames();
    for (int count : heroesInRound)
        player.playRound(count);
    for (int floor = 0; floor < towerFloors; ++floor) {
        player.playRound(heroesOnFloor);
        std::string_view side = random_.pick(sides);
        std::vector<StageHero> heroes = heroesOf(player.heroes(), heroesOnFloor, spots(heroesOnFloor, side, random_));
        made.player.towerRoundData.push_back({.mapName = std::string(random_.pick(maps)),
                                              .playerPos = std::string(side),
                                              .curHeroList = std::move(heroes)});
    }
    return made;
}

std::string LineupGenerator::playerName()
{
    return std::string(random_.pick(namePrefixes)) + std::string(random_.pick(nameSuffixes));
}

} // namespace zorvak::server
