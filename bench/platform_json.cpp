// What saving and loading the player record costs: it is converted whole after every change.
#include "platform/json_record.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

// The default values are the test data: BenchPlayer fills its gear list with default-constructed
// pieces, so changing a default here changes the text that both the writing and the reading
// benchmarks work on.
struct BenchGear {
    std::string id = "Gear_0012";
    std::string nickName = "青铜剑";
    std::string bigType = "装备";
    int Enhancement = 3;
    bool IsEquipped = false;
    int itemRarity = 2;
    std::string uuid = "5f0c2d6e-8a3b-4c1d-9e7f-0a1b2c3d4e5f";
    int Base生命 = 120;
    int Base攻击 = 35;
    int 团队生命 = 10;
    int 团队攻击 = 4;
    float dropChance = 0.35f;

    static constexpr auto fields()
    {
        // Pairs each JSON key with the member that holds its value. The keys mix ASCII and
        // Chinese, so the text contains multi-byte characters in names as well as in values. A new
        // member needs its own entry here to take part in the conversion.
        return std::tuple{jsonField("id", &BenchGear::id),
                          jsonField("nickName", &BenchGear::nickName),
                          jsonField("bigType", &BenchGear::bigType),
                          jsonField("Enhancement", &BenchGear::Enhancement),
                          jsonField("IsEquipped", &BenchGear::IsEquipped),
                          jsonField("itemRarity", &BenchGear::itemRarity),
                          jsonField("uuid", &BenchGear::uuid),
                          jsonField("Base生命", &BenchGear::Base生命),
                          jsonField("Base攻击", &BenchGear::Base攻击),
                          jsonField("团队生命", &BenchGear::团队生命),
                          jsonField("团队攻击", &BenchGear::团队攻击),
                          jsonField("dropChance", &BenchGear::dropChance)};
    }
};

struct BenchHero {
    std::string HeroCode = "Hero_017";
    int Lv = 12;
    int 碎片Count = 40;
    bool HasEvolution1 = true;
    int MaxExp = 100;

    static constexpr auto fields()
    {
        return std::tuple{jsonField("HeroCode", &BenchHero::HeroCode), jsonField("Lv", &BenchHero::Lv),
                          jsonField("碎片Count", &BenchHero::碎片Count),
                          jsonField("HasEvolution1", &BenchHero::HasEvolution1),
                          jsonField("MaxExp", &BenchHero::MaxExp)};
    }
};

/// A well-played player record: forty heroes, sixty pieces of gear.
struct BenchPlayer {
    int PlayerLv = 30;
    int diamond = 12000;
    int gold = 54000;
    std::string name = "玩家";
    std::vector<std::string> HeroNames = std::vector<std::string>(40, "Hero_001");
    // Gear makes up most of the record: 60 pieces with 12 fields each give 720 values, against 40
    // heroes with 5 fields each, which give 200.
    std::vector<BenchGear> gear = std::vector<BenchGear>(60);
    std::vector<BenchHero> heroDataList = std::vector<BenchHero>(40);

    static constexpr auto fields()
    {
        return std::tuple{jsonField("PlayerLv", &BenchPlayer::PlayerLv),
                          jsonField("diamond", &BenchPlayer::diamond),
                          jsonField("gold", &BenchPlayer::gold),
                          jsonField("name", &BenchPlayer::name),
                          jsonField("HeroNames", &BenchPlayer::HeroNames),
                          jsonField("gear", &BenchPlayer::gear),
                          jsonField("heroDataList", &BenchPlayer::heroDataList)};
    }
};

void writePlayerRecord(benchmark::State& state)
{
    const BenchPlayer player;
    // The record is built once before the loop, so the timing covers the conversion to text and
    // the release of the result, not the filling of the lists.
    for (auto _ : state)
        benchmark::DoNotOptimize(writeRecord(player));
    // Converts once more after the timed loop to learn the text's length. The player is const, so
    // this length holds for every pass.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * writeRecord(player).size()));
}
BENCHMARK(writePlayerRecord);

void readPlayerRecord(benchmark::State& state)
{
    const std::string text = writeRecord(BenchPlayer{});
    for (auto _ : state) {
        // A fresh player for each pass keeps one read from seeing what the last one left. Its
        // construction, with 40 heroes and 60 pieces of gear already in place, is part of the
        // measured time.
        BenchPlayer player;
        benchmark::DoNotOptimize(readRecord(text, player).ok());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(readPlayerRecord);

void readPlayerRecordIgnoringCase(benchmark::State& state)
{
    std::string text = writeRecord(BenchPlayer{});
    for (char& character : text) {
        // Lowers ASCII capitals in keys and values alike: "PlayerLv" becomes "playerlv" and
        // "Hero_017" becomes "hero_017". The bytes of Chinese characters lie outside A to Z and
        // stay as they are, so the text keeps its length and remains valid UTF-8.
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    for (auto _ : state) {
        BenchPlayer player;
        // Goes through readWire rather than readRecord, since the lowered keys no longer equal the
        // names given in fields().
        benchmark::DoNotOptimize(readWire(text, player).ok());
    }
}
BENCHMARK(readPlayerRecordIgnoringCase);

} // namespace
} // namespace zorvak
