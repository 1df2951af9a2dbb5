/*
 * Generates a small pool of line-ups once and then fills the store from it in batches, copying
 * each upload and giving the copy a new score. The seeds are fixed, so the same starting count and
 * target lead to the same uploads.
 */
#include "load/stored_lineups.h"

#include "server/lineup_generator.h"

#include <random>

namespace zorvak::bench {
namespace {

constexpr int distinctLineups = 200;
constexpr int loadBatch = 5000;

} // namespace

server::LadderUpload ladderUpload(std::uint64_t seed, int score)
{
    server::LineupGenerator generator(seed);
    server::GeneratedLadder made = generator.ladder(score);
    return {.userName = made.player.playName,
            .score = score,
            .playPos = made.side,
            .mapName = made.mapName,
            .json = server::writeLineup(made.player.stageData),
            .playable = true};
}

void fillLadders(server::ServerStore& store, int lineups)
{
    std::vector<server::LadderUpload> uploads;
    // Scores climb evenly over the pool: index 0 gets seed 1 and score 0, index 199 gets seed 200
    // and score 4975.
    for (int index = 0; index < distinctLineups; ++index)
        uploads.push_back(
            ladderUpload(static_cast<std::uint64_t>(index) + 1, index * highestBenchScore / distinctLineups));
    std::mt19937 random(2);
    std::uniform_int_distribution<int> score(0, highestBenchScore);
    // Counts on from what the store already holds, so a full one gets nothing. From 0 to 12000 the
    // batches are 5000, 5000 and 2000.
    for (int stored = store.counts().ladders; stored < lineups;) {
        std::vector<server::LadderUpload> batch;
        for (; stored < lineups && static_cast<int>(batch.size()) < loadBatch; ++stored) {
            batch.push_back(uploads[static_cast<std::size_t>(stored % distinctLineups)]);
            batch.back().score = score(random);
        }
        store.addLadders(batch);
    }
}

} // namespace zorvak::bench
