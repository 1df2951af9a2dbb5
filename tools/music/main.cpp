// Renders the game's tunes to .wav files, to listen to them or measure them while writing music.
//   zorvak-music OUTPUT_FOLDER [TUNE_NAME...]

#include "engine/audio/synthesizer.h"
#include "engine/audio/tunes/tunes.h"
#include "engine/audio/wav_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

// Walks the game's tunes, skips those not asked for, renders each remaining one fully in memory,
// then writes it as a .wav file and reports how long rendering took. Exits with 0 once at least
// one file is written, 1 on a failed write or when nothing was written, and 2 on bad usage.
int main(int argc, char** argv)
{
    using namespace zorvak::audio;
    constexpr const char* kUsage = "usage: zorvak-music OUTPUT_FOLDER [TUNE_NAME...]\n"
                                   "Renders the game's tunes (or the named ones) to OUTPUT_FOLDER/NAME.wav.\n";
    const std::string_view first = argc >= 2 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        fmt::print("{}", kUsage);
        return 0;
    }
    if (argc < 2 || first.starts_with('-')) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // With only the folder given, argc is 2 and both pointers are equal, so the list is empty and
    // selects every tune.
    const std::vector<std::string_view> wanted(argv + 2, argv + argc);
    int written = 0;
    for (const Tune& tune : allTunes()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), tune.name) == wanted.end())
            continue;
        const auto start = std::chrono::steady_clock::now();
        const Pcm pcm = renderTune(tune);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        const std::filesystem::path path = folder / fmt::format("{}.wav", tune.name);
        // The first failed write ends the run; files written before it stay.
        if (!writeWavFile(path, pcm))
            return 1;
        fmt::print("{} ({}): {:.1f} s of sound in {:.2f} s\n", path.string(), tune.style, pcm.seconds(), took.count());
        ++written;
    }
    return written > 0 ? 0 : 1;
}
