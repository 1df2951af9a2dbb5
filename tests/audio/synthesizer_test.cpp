/*
 * Renders tunes to 16-bit samples and judges them by measurement, then sends samples through the
 * WAV encoder and back in memory. measure boils a rendering down to peak, average level and a
 * count of samples at the limits, which the tests on whole tunes and single sounds compare with
 * bounds. The timing tests use tiny tunes whose beats can be worked out by hand.
 */
#include "engine/audio/synthesizer.h"
#include "engine/audio/tunes/instruments.h"
#include "engine/audio/tunes/tunes.h"
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace zorvak::audio {
namespace {

struct Levels {
    float peak = 0; ///< of full scale
    float rms = 0;
    std::size_t fullScale = 0; ///< samples at the limits, which would be clipped
};

Levels measure(const Pcm& pcm)
{
    Levels levels;
    // Summed in double, since a float total over a minute of samples would swallow the small
    // squares.
    double sum = 0;
    for (std::int16_t sample : pcm.samples) {
        const float value = static_cast<float>(sample) / 32767;
        levels.peak = std::max(levels.peak, std::abs(value));
        sum += double(value) * value;
        levels.fullScale += sample >= 32767 || sample <= -32767;
    }
    // The lower bound of 1 keeps an empty rendering from dividing zero by zero; its level comes
    // out as 0.
    levels.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, pcm.samples.size()))));
    return levels;
}

// Every tune, rendered, is loud enough to hear, never clipped, and of a length that suits a background clip.
TEST(Synthesizer, EveryTuneIsAudibleUnclippedAndOfClipLength)
{
    std::map<std::string, int> perStyle;
    for (const Tune& tune : allTunes()) {
        const Pcm pcm = renderTune(tune);
        const Levels levels = measure(pcm);
        EXPECT_GT(levels.rms, 0.1f) << tune.name;
        EXPECT_LT(levels.peak, 0.99f) << tune.name;
        EXPECT_EQ(levels.fullScale, 0u) << tune.name;
        EXPECT_NEAR(pcm.seconds(), tuneSeconds(tune), 0.01f) << tune.name;
        EXPECT_GT(pcm.seconds(), 40) << tune.name;
        EXPECT_LT(pcm.seconds(), 120) << tune.name;
        ++perStyle[std::string(tune.style)];
    }
    // Looking up a style without tunes adds it with a count of 0, so a missing style fails here
    // too.
    for (std::string style : {"Country", "Energetic", "RockElectronic"})
        EXPECT_GE(perStyle[style], 2) << style;
}

// A tune's first beat lands where its tempo says, and its parts sit where they are panned.
TEST(Synthesizer, NotesSoundAtTheirBeatAndSide)
{
    // At 60 beats a minute a beat is a second: silence until 1 s, then the note until 2 s, all on
    // the left.
    const Tune tune{.tempo = 60, .parts = {{.instrument = &instruments::kWalkBass, .notes = "r:1 a3:1", .pan = -1}}};
    const Pcm pcm = renderTune(tune, 8000);
    // Left and right samples alternate. At 1.2 s the frame is 9600, so the left sample is at 19200
    // and the right at 19201.
    const auto sampleAt = [&](float seconds, int channel) {
        return pcm.samples[static_cast<std::size_t>(seconds * 8000) * 2 + static_cast<std::size_t>(channel)];
    };
    float before = 0;
    float during = 0;
    float right = 0;
    // 400 frames are 50 ms, about eleven periods of a3 at 220 Hz, so the window catches a peak
    // wherever the wave stands.
    for (int i = 0; i < 400; ++i) {
        before = std::max(before, std::abs(static_cast<float>(sampleAt(0.5f + i / 8000.0f, 0))));
        during = std::max(during, std::abs(static_cast<float>(sampleAt(1.2f + i / 8000.0f, 0))));
        right = std::max(right, std::abs(static_cast<float>(sampleAt(1.2f + i / 8000.0f, 1))));
    }
    EXPECT_EQ(before, 0);
    EXPECT_GT(during, 3000);
    EXPECT_LT(right, during / 100);
}

TEST(Synthesizer, SoundsReachTheirPeakAndEndWithTheirRelease)
{
    const Tune tune{.tempo = 600, .parts = {{.instrument = &instruments::kHat, .notes = "c6:.5"}}};
    const Pcm pcm = renderSound(tune, 0.5f);
    EXPECT_NEAR(measure(pcm).peak, 0.5f, 0.01f);
    // At 600 beats a minute half a beat is 0.05 s, and the sound lasts only the instrument's
    // release beyond that.
    EXPECT_NEAR(pcm.seconds(), 0.05f + instruments::kHat.release, 0.002f);
}

TEST(WavFile, RoundTripsAndRejectsWhatItDidNotWrite)
{
    // Two stereo frames, 8 bytes of samples, with both ends of the 16-bit range to catch a lost
    // sign.
    const Pcm pcm{.sampleRate = 22050, .channels = 2, .samples = {1, -2, 32767, -32768}};
    const auto bytes = encodeWav(pcm);
    ASSERT_EQ(bytes.size(), 44u + 8u);
    const auto back = decodeWav(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->samples, pcm.samples);
    // Two bytes short, the samples no longer fill the length the header gives. The next case ends
    // inside the header itself.
    EXPECT_FALSE(decodeWav(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 2)));
    EXPECT_FALSE(decodeWav(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20)));
}

} // namespace
} // namespace zorvak::audio
