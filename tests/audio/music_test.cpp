/*
 * Checks how tunes become cached recordings and how a player keeps time over them. The fixture
 * holds three short tunes, a library that records into a folder of the test's own, and a player
 * without a device. Tests take clips from the library by style, then play them or ask for their
 * file, and read recorded() to learn how many recordings that cost. The last fixture test repeats
 * the playing with a real mixer on SDL's dummy driver and is skipped where no device opens.
 */
#include "engine/audio/music_library.h"
#include "engine/audio/music_player.h"
#include "engine/audio/music_style.h"
#include "engine/audio/sound_effects.h"
#include "engine/audio/synthesizer.h"
#include "engine/audio/tunes/instruments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace zorvak::audio {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Music : ::testing::Test {
    // Named after the running test, so that tests do not find each other's recordings.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<Tune> tunes = {
        {.name = "short",
         .style = "Country",
         .tempo = 120,
         .parts = {{.instrument = &instruments::kWalkBass, .notes = "c3 e3 g3 c4"}}},
        {.name = "other",
         .style = "Country",
         .tempo = 120,
         .parts = {{.instrument = &instruments::kWalkBass, .notes = "c3:4"}}},
        {.name = "loud",
         .style = "Energetic",
         .tempo = 120,
         .parts = {{.instrument = &instruments::kArpSaw, .notes = "a3:2"}}},
    };
    // Members are built in the order they are declared: the library needs the folder and the
    // tunes, and the player needs the library. The cache test edits tunes later and expects the
    // library to notice.
    MusicLibrary library{folder, tunes};
    MusicPlayer player{nullptr, library};

    // Clears what an aborted run may have left. The library is already built by now, so it cannot
    // count on a folder made in its constructor.
    void SetUp() override { std::filesystem::remove_all(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int framesPlaying()
    {
        int frames = 0;
        // The cap, about 1667 seconds of playing, turns a player that does not stop into a failed
        // expectation instead of a hang.
        while (player.isPlaying() && frames < 100000) {
            player.step(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(Music, StylesListTheirClipsInOrder)
{
    const auto country = library.clips("Country");
    ASSERT_EQ(country.size(), 2u);
    EXPECT_EQ(country[0].name, "short");
    EXPECT_EQ(country[1].name, "other");
    // Four notes of one beat at 120 beats a minute take 2 seconds, and the tail comes on top.
    EXPECT_NEAR(country[0].seconds, 2 + kTuneTail, 1e-4f);
    EXPECT_TRUE(library.clips("Jazz").empty());
}

TEST_F(Music, SilentPlayerKeepsTheClipsTime)
{
    const MusicClip clip = library.clips("Country")[0];
    EXPECT_FALSE(player.isPlaying());
    player.play(clip);
    EXPECT_EQ(player.clipName(), "short");
    // Two frames of tolerance: the player can only stop on a whole step, and adding up 1/60
    // rounds.
    EXPECT_NEAR(static_cast<float>(framesPlaying()) * kFrame, clip.seconds, 2 * kFrame);
    player.play(clip);
    // Stops 0.01 s short of the end; the next step of 0.02 s passes it by as much. This also shows
    // that a finished clip starts over when played again.
    player.step(clip.seconds - 0.01f);
    EXPECT_TRUE(player.isPlaying());
    player.step(0.02f);
    EXPECT_FALSE(player.isPlaying());

    player.play(clip);
    player.step(1);
    // A second play without a stop replaces the running clip and starts from zero.
    player.play(library.clips("Country")[1]);
    EXPECT_EQ(player.position(), 0);
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(library.recorded(), 0); // nothing is recorded for a silent player
}

TEST_F(Music, VolumeStaysWithinRange)
{
    // Volume is clamped to 0 to 1, so -1 is kept as 0 and 3 as 1.
    for (auto [asked, kept] : {std::pair{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
        player.setVolume(asked);
        EXPECT_EQ(player.volume(), kept) << asked;
    }
}

TEST_F(Music, RecordingsAreCachedAndRemadeWhenCutShort)
{
    const MusicClip clip = library.clips("Country")[0];
    const std::filesystem::path file = library.file(clip);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The second request finds the recording of the first, so the count stays at 1.
    EXPECT_EQ(library.file(clip), file);
    EXPECT_EQ(library.recorded(), 1);

    // A cut file keeps its path, so existence alone is not enough to accept it; the library has to
    // notice the damage and record again.
    std::filesystem::resize_file(file, 1000);
    EXPECT_EQ(library.file(clip), file);
    EXPECT_EQ(library.recorded(), 2);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    tunes[0].tempo = 60; // other note data: a new recording, and the old one goes
    const std::filesystem::path changed = library.file(library.clips("Country")[0]);
    EXPECT_NE(changed, file);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Music, PreparingOnAnotherThreadLeavesOneGoodRecordingATune)
{
    std::thread early([&] { library.prepareAll(); });
    // Races with the other thread for the same tune. Both may record it at once, which is why up
    // to four recordings are allowed for three tunes.
    const std::filesystem::path file = library.file(library.clips("Energetic")[0]);
    early.join();
    library.prepareAll();
    EXPECT_LE(library.recorded(), 4);
    int recordings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        recordings += entry.path().extension() == ".wav";
    EXPECT_EQ(recordings, 3);
    // A 44-byte header, then 4 bytes a frame: two channels of 16-bit samples. The frame count is
    // cut to a whole number before multiplying.
    EXPECT_EQ(std::filesystem::file_size(file),
              44u + 4u * static_cast<std::uintmax_t>(tuneSeconds(tunes[2]) * static_cast<float>(kSampleRate)));
}

TEST(MusicStyle, LabelsNameTheThreeStyles)
{
    EXPECT_EQ(musicStyleByLabel("乡村布鲁斯")->key, "Country");
    EXPECT_EQ(musicStyleByLabel("迷幻电子")->key, "Energetic");
    EXPECT_EQ(musicStyleByLabel("摇滚电子")->key, "RockElectronic");
    // The lookup takes the label only; a key gives null.
    EXPECT_EQ(musicStyleByLabel("Country"), nullptr);
}

} // namespace
} // namespace zorvak::audio

namespace zorvak::audio {
namespace {

// Through the mixer, on the driver that plays into nothing, a clip loads from its recording and starts.
TEST_F(Music, DevicePlaysTheRecording)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = AudioDevice::open();
    if (!device)
        GTEST_SKIP() << "no mixer here";
    {
        // The player and the effects get a plain pointer to the device, and this block ends them
        // before the device closes.
        MusicPlayer sounding(device.get(), library);
        sounding.play(library.clips("Energetic")[0]);
        EXPECT_TRUE(sounding.isPlaying());
        // With a device, playing needs the file and so makes the recording that a silent player
        // does without.
        EXPECT_EQ(library.recorded(), 1);
        sounding.stop();
        EXPECT_FALSE(sounding.isPlaying());
        SoundEffects effects(device.get());
        effects.play(SoundEffect::Click);
        effects.play(SoundEffect::Hit);
    }
}

} // namespace
} // namespace zorvak::audio
