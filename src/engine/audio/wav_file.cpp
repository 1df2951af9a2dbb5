/*
 * Turns sound samples into the bytes of a 16-bit PCM WAVE file and back, and moves whole files to
 * and from disk. Encoder and decoder share one fixed layout, a 44-byte header followed by the
 * samples, with numbers stored low byte first whatever the machine. Writing goes through a
 * temporary file that is renamed once complete. Failures are reported by return value.
 */
#include "engine/audio/wav_file.h"

#include "platform/log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace zorvak::audio {
namespace {

constexpr std::size_t kHeaderSize = 44;
// The types of these constants matter: put writes as many bytes as the type has, so a wider one
// would shift the rest of the header.
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFormatChunkSize = 16;

void putTag(std::vector<std::uint8_t>& out, std::string_view tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

// Writes the low byte first, so a 16-bit 0x1234 becomes 34 12. Number may be at most 32 bits wide,
// as the value passes through a uint32_t.
template <class Number>
void put(std::vector<std::uint8_t>& out, Number value)
{
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
}

// Needs four bytes from at on; the caller checks. The top byte is widened first, since shifting it
// by 24 as an int could reach the sign bit.
std::uint32_t read32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t read16(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view tag)
{
    return std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

// Each write gets a temporary name of its own, so that two threads writing the same file never mix their bytes.
std::filesystem::path temporaryName(const std::filesystem::path& path)
{
    static std::atomic<unsigned> counter = 0;
    // The name stays in the target's directory, so the rename does not cross file systems: a.wav
    // becomes a.wav.0.part, then a.wav.1.part.
    return path.string() + fmt::format(".{}.part", counter++);
}

} // namespace

std::vector<std::uint8_t> encodeWav(const Pcm& pcm)
{
    const auto dataSize = static_cast<std::uint32_t>(pcm.samples.size() * sizeof(std::int16_t));
    const auto channels = static_cast<std::uint16_t>(pcm.channels);
    // Bytes for one sample of every channel: stereo gives 2 * 16 / 8 = 4.
    const auto blockAlign = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + dataSize);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: with 8 bytes of samples it is 44 - 8 +
    // 8 = 44.
    put(out, static_cast<std::uint32_t>(kHeaderSize - 8 + dataSize));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, kFormatChunkSize);
    put(out, kPcmFormat);
    put(out, channels);
    put(out, static_cast<std::uint32_t>(pcm.sampleRate));
    put(out, static_cast<std::uint32_t>(pcm.sampleRate) * blockAlign);
    put(out, blockAlign);
    put(out, kBitsPerSample);
    putTag(out, "data");
    put(out, dataSize);
    for (std::int16_t sample : pcm.samples)
        put(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::optional<Pcm> decodeWav(const std::vector<std::uint8_t>& bytes)
{
    // The size test comes first, so the reads at fixed offsets below stay inside the header. A
    // file with another chunk before the data is turned down.
    if (bytes.size() < kHeaderSize || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE") ||
        !tagAt(bytes, 12, "fmt ") || !tagAt(bytes, 36, "data"))
        return std::nullopt;
    if (read16(bytes, 20) != kPcmFormat || read16(bytes, 34) != kBitsPerSample)
        return std::nullopt;
    const std::uint32_t dataSize = read32(bytes, 40);
    // The subtraction cannot wrap, as at least 44 bytes are present. Bytes after the samples are
    // ignored.
    if (dataSize > bytes.size() - kHeaderSize || dataSize % 2 != 0)
        return std::nullopt;
    Pcm pcm{.sampleRate = static_cast<int>(read32(bytes, 24)), .channels = read16(bytes, 22)};
    if (pcm.channels == 0 || pcm.sampleRate == 0)
        return std::nullopt;
    pcm.samples.resize(dataSize / 2);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<std::int16_t>(read16(bytes, kHeaderSize + 2 * i));
    return pcm;
}

bool writeWavFile(const std::filesystem::path& path, const Pcm& pcm)
{
    std::error_code error;
    // The error is not examined here; if the directory is missing, opening the file below fails.
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = temporaryName(path);
    const std::vector<std::uint8_t> bytes = encodeWav(pcm);
    {
        // The block closes the file before the rename, so that buffered bytes are written out
        // first.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            logWarning("cannot write {}", temporary.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Logged before the removal, which overwrites error.
        logWarning("cannot rename {}: {}", temporary.string(), error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Stream buffer iterators keep whitespace bytes. An empty file gives an empty vector, not
    // nullopt.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zorvak::audio
