// What the end of a frame costs when the player record changed: one commit of the store.
#include "platform/number_text.h"
#include "platform/preference_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace zorvak {
namespace {

constexpr std::size_t kRecordBytes = 20'000;

void commitChangedRecord(benchmark::State& state)
{
    // The process id in the name keeps two runs of the program at the same time from sharing a
    // database.
    const auto file = std::filesystem::temp_directory_path() / ("zorvak-bench-" + std::to_string(::getpid()) + ".db");
    {
        // The inner block destroys the store before its file is removed.
        PreferenceStore store(file);
        std::string record(kRecordBytes, 'r');
        int change = 0;
        for (auto _ : state) {
            // Changes one byte per pass, so the text always differs from the one set before: pass
            // 0 writes 'a', pass 25 'z', pass 26 'a' again.
            record[0] = static_cast<char>('a' + change++ % 26);
            store.setString("PCPlayerData5", record);
            benchmark::DoNotOptimize(store.commitIfChanged());
        }
    }
    std::filesystem::remove(file);
}
BENCHMARK(commitChangedRecord)->Unit(benchmark::kMicrosecond);

void unchangedFrame(benchmark::State& state)
{
    const auto file = std::filesystem::temp_directory_path() / ("zorvak-bench-" + std::to_string(::getpid()) + ".db");
    {
        PreferenceStore store(file);
        // Nothing is set on this store, so the loop times the call a frame makes when it has no
        // change to save.
        for (auto _ : state)
            benchmark::DoNotOptimize(store.commitIfChanged());
    }
    std::filesystem::remove(file);
}
BENCHMARK(unchangedFrame);

void numberTexts(benchmark::State& state)
{
    float value = 1.25f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixedText(value, 1));
        benchmark::DoNotOptimize(plainText(value));
        // Moves the value on so that successive passes format different numbers, 1.25 first and
        // then about 1.35.
        value += 0.1f;
    }
}
BENCHMARK(numberTexts);

} // namespace
} // namespace zorvak
