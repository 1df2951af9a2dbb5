/*
 * Turns tunes into WAV files in a cache folder, rendering one only when no usable recording is
 * there. The file name carries a hash of what shapes the sound, so a changed tune gets a new name
 * and is recorded afresh. Clips handed out by clips() point back at their tunes, and file()
 * follows that pointer to find, check or make the recording. prepareAll() does the same for every
 * tune ahead of time.
 */
#include "engine/audio/music_library.h"

#include "engine/audio/synthesizer.h"
#include "engine/audio/tunes/tunes.h"
#include "engine/audio/wav_file.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <system_error>

namespace zorvak::audio {
namespace {

// Raised whenever the synthesiser's sound changes, so that older recordings are made again.
constexpr std::uint64_t kSynthesiserVersion = 1;
// This and the frame size must match what writeWavFile writes; otherwise the size check in file()
// would fail and each call would record again.
constexpr std::size_t kWavHeaderBytes = 44;
constexpr std::size_t kBytesPerFrame = 4;

// The 64-bit FNV-1a hash: each byte is XORed in before the multiplication, so the order of the
// added values matters.
class Fingerprint {
public:
    void add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= kPrime;
        }
    }

    void add(std::string_view text)
    {
        add(text.data(), text.size());
        // The separator keeps neighbouring texts apart: without it "ab" then "c" would hash the
        // same as "a" then "bc".
        add(&kSeparator, 1);
    }

    template <class Number>
    void addNumber(Number number)
    {
        add(&number, sizeof number);
    }

    std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t kPrime = 1099511628211u;
    static constexpr char kSeparator = 0;
    std::uint64_t value_ = 14695981039346656037u;
};

std::uint64_t fingerprint(const Tune& tune)
{
    Fingerprint print;
    print.addNumber(kSynthesiserVersion);
    print.addNumber(tune.tempo);
    print.addNumber(tune.swing);
    for (const Part& part : tune.parts) {
        // Hashes the instrument's raw bytes, which works while it holds plain numbers without
        // padding. A pointer or a gap between members could change the hash from run to run and
        // force new recordings.
        print.add(part.instrument, sizeof(Instrument));
        print.add(part.notes);
        print.add(part.beat);
        for (float number : {part.step, part.volume, part.pan, part.echo.beats, part.echo.feedback, part.echo.mix})
            print.addNumber(number);
        print.addNumber(part.transpose);
        print.addNumber(part.drumPitch);
    }
    return print.value();
}

// Cuts a part frame off, so the renderer has to arrive at the same count. A tune of 1000 frames
// should take 44 + 1000 * 4 = 4044 bytes.
std::uintmax_t expectedBytes(const Tune& tune)
{
    const auto frames = static_cast<std::uintmax_t>(tuneSeconds(tune) * static_cast<float>(kSampleRate));
    return kWavHeaderBytes + frames * kBytesPerFrame;
}

// Removes the recordings of earlier versions of a tune, which nothing will read again.
void removeOlderRecordings(const std::filesystem::path& current, std::string_view name)
{
    std::error_code error;
    const std::string prefix = fmt::format("{}-", name);
    // Paths are gathered first and removed afterwards, so the folder does not change under the
    // iterator. Errors end the search or are passed over, as leftover files do no harm to the
    // current recording.
    std::vector<std::filesystem::path> older;
    for (auto entry = std::filesystem::directory_iterator(current.parent_path(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        if (path != current && path.filename().string().starts_with(prefix) && path.extension() == ".wav")
            older.push_back(path);
    }
    for (const std::filesystem::path& path : older)
        std::filesystem::remove(path, error);
}

} // namespace

MusicLibrary::MusicLibrary(std::filesystem::path cacheFolder) : MusicLibrary(std::move(cacheFolder), allTunes()) {}

MusicLibrary::MusicLibrary(std::filesystem::path cacheFolder, const std::vector<Tune>& tunes)
    : cacheFolder_(std::move(cacheFolder)), tunes_(tunes)
{
}

// Each clip points at an element of tunes_, so it must not be used after those tunes are gone. An
// unknown style gives an empty list.
std::vector<MusicClip> MusicLibrary::clips(std::string_view style) const
{
    std::vector<MusicClip> list;
    for (const Tune& tune : tunes_)
        if (tune.style == style)
            list.push_back({std::string(tune.name), std::string(tune.style), tuneSeconds(tune), &tune});
    return list;
}

void MusicLibrary::prepareAll() const
{
    for (const Tune& tune : tunes_)
        file({std::string(tune.name), std::string(tune.style), tuneSeconds(tune), &tune});
}

std::filesystem::path MusicLibrary::cacheFile(const Tune& tune) const
{
    // The hash is padded to 16 hex digits, so names keep one form whatever its value.
    return cacheFolder_ / fmt::format("{}-{:016x}.wav", tune.name, fingerprint(tune));
}

// Gives the path of a ready recording, or an empty path when the clip has no tune or writing
// fails. The first call for a tune renders it whole before returning, so it can take a while.
std::filesystem::path MusicLibrary::file(const MusicClip& clip) const
{
    if (!clip.tune)
        return {};
    std::filesystem::path path = cacheFile(*clip.tune);
    std::error_code error;
    // A missing file sets the error and one cut short has the wrong size; both fall through to a
    // new recording.
    if (std::filesystem::file_size(path, error) == expectedBytes(*clip.tune) && !error)
        return path;
    logInfo("recording the tune {} into {}", clip.name, path.string());
    // Counts attempts, so a recording that then fails to be written is included.
    ++recorded_;
    if (!writeWavFile(path, renderTune(*clip.tune)))
        return {};
    // Runs only after a successful write, so a failed one leaves the older recordings in place.
    removeOlderRecordings(path, clip.name);
    return path;
}

} // namespace zorvak::audio
