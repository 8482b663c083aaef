/*
 * Tests sound clips and the voices that play them, first on the output the fixture provides and
 * then on SDL2_mixer's. Clips are made from a wave file or from its bytes; a source that is given
 * a clip plays it through the installed output, and stepping the fixture's clock carries the voice
 * toward its end. The installed output is static state shared by the tests, so teardown replaces
 * it before the fixture itself is torn down.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MixerAudioOutput.h"
#include "engine/media/NullAudioOutput.h"
#include "tests/support/EngineFixture.h"

namespace {

const std::filesystem::path kSounds = CLIENT_SOUND_DIR;

// Throws rather than return an empty clip, so a sample that cannot be loaded ends the test with
// its path in the message.
engine::AudioClip SampleClip(const char* path) {
    std::optional<engine::AudioClip> clip = engine::AudioClip::LoadWave(kSounds / path);
    if (!clip)
        throw std::runtime_error(std::string("no sample sound ") + path);
    return *clip;
}

class AudioOutputTest : public engine::testing::EngineFixture {
protected:
    // Runs even when an assertion has ended the test early, so a mixer installed by one test does
    // not carry over into the next.
    void TearDown() override {
        engine::AudioOutput::Install(nullptr);
        EngineFixture::TearDown();
    }
    // The source is handed back before it plays, so a test can still set its volume or start
    // several together.
    engine::AudioSource& Source(const engine::AudioClip& clip, bool loop) {
        engine::AudioSource& source =
            engine::GameObject::Create("Source").AddComponent<engine::AudioSource>();
        source.SetClip(clip);
        source.SetLoop(loop);
        return source;
    }
};

TEST_F(AudioOutputTest, AClipIsNamedByItsStemAndTimedByItsData) {
    const engine::AudioClip clip = SampleClip("sounds/ui/ui_click.wav");
    EXPECT_EQ(clip.GetName(), "ui_click");
    EXPECT_NEAR(clip.GetLength(), 0.25f, 1e-3f);

    // Sixteen bytes: the RIFF and WAVE marks are in their places, but the data chunk's name has no
    // size after it and no format comes before it.
    const std::filesystem::path notWave = DataDir() / "noise.wav";
    std::ofstream(notWave) << "RIFF....WAVEdata";
    EXPECT_FALSE(engine::AudioClip::LoadWave(notWave));
    EXPECT_FALSE(engine::AudioClip::LoadWave(DataDir() / "missing.wav"));
}

// A bundle's sound arrives as bytes: timed like the file, shared rather than copied, and refused when its
// chunks do not add up.
TEST_F(AudioOutputTest, ClipBytesAreTimedLikeTheirFileAndMalformedOnesAreRefused) {
    std::ifstream in(kSounds / "sounds/ui/ui_click.wav", std::ios::binary);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>((std::istreambuf_iterator<char>(in)),
                                                             std::istreambuf_iterator<char>());
    const std::optional<engine::AudioClip> clip =
        engine::AudioClip::FromWaveBytes("assets/datas/sounds/ui/ui_click.wav", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "ui_click");
    EXPECT_NEAR(clip->GetLength(), 0.25f, 1e-3f);
    // Compares the shared pointers and not their contents, so an equal copy would fail here.
    EXPECT_EQ(clip->GetBytes(), bytes);

    // Puts the twelve-byte header in front of the given chunks. Its size field stays 0, and the
    // good cases below still load, so a wrong total there is no ground for refusal.
    const auto wave = [](std::vector<std::uint8_t> chunks) {
        std::vector<std::uint8_t> file{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
        file.insert(file.end(), chunks.begin(), chunks.end());
        return std::make_shared<const std::vector<std::uint8_t>>(std::move(file));
    };
    // A 16-byte format chunk at 100 bytes a second.
    const std::vector<std::uint8_t> format{'f', 'm', 't', ' ', 16,  0, 0, 0, 1, 0, 1,  0,
                                           50,  0,   0,   0,   100, 0, 0, 0, 2, 0, 16, 0};
    // The data chunk announces 50 bytes though none follow. At 100 bytes a second that gives 50 /
    // 100 = 0.5 seconds, so the length comes from the announced size.
    std::vector<std::uint8_t> timed = format;
    timed.insert(timed.end(), {'d', 'a', 't', 'a', 50, 0, 0, 0});
    EXPECT_FLOAT_EQ(engine::AudioClip::FromWaveBytes("timed.wav", wave(timed))->GetLength(), 0.5f);

    // The chunk announces 3 bytes and a zero pads it to 4. A reader that skipped only 3 would take
    // the padding for the first letter of the format chunk's name.
    std::vector<std::uint8_t> skipped{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    skipped.insert(skipped.end(), timed.begin(), timed.end());
    EXPECT_TRUE(engine::AudioClip::FromWaveBytes("padded.wav", wave(skipped))) << "odd chunks are padded";

    // The cut format holds its 8-byte chunk header and 6 of the 16 bytes it announces. The chunk
    // past the end announces 0xffffffff bytes, enough to wrap a 32-bit offset, and has one. A rate
    // of 0 bytes a second would leave the length a division by zero.
    const struct {
        const char* what;
        std::vector<std::uint8_t> chunks;
    } refused[] = {
        {"no chunks", {}},
        {"data before its format", {'d', 'a', 't', 'a', 50, 0, 0, 0}},
        {"format cut short", std::vector<std::uint8_t>(format.begin(), format.begin() + 14)},
        {"a chunk past the end", {'L', 'I', 'S', 'T', 0xff, 0xff, 0xff, 0xff, 'a'}},
        {"format of no rate", {'f', 'm', 't', ' ', 16, 0, 0,  0, 1,   0,   1,   0,   50, 0, 0, 0,
                               0,   0,   0,   0,   2,  0, 16, 0, 'd', 'a', 't', 'a', 50, 0, 0, 0}},
    };
    for (const auto& [what, chunks] : refused)
        EXPECT_FALSE(engine::AudioClip::FromWaveBytes("bad.wav", wave(chunks))) << what;
    EXPECT_FALSE(engine::AudioClip::FromWaveBytes("none.wav", nullptr));
}

TEST_F(AudioOutputTest, ASilentVoiceLastsItsLengthOnTheRealClockWithPausesHeldOut) {
    engine::Time::SetTimeScale(4);  // scaled time must not shorten a sound
    engine::AudioSource& once = Source(SampleClip("sounds/play/patch_complete.wav"), false);
    engine::AudioSource& looping = Source(SampleClip("sounds/ui/ui_click.wav"), true);
    once.Play();
    looping.Play();
    // The voice plays for 0.2 + 0.35 = 0.55 seconds with the pause left out. Counted at the time
    // scale of 4, the first step alone would be 0.8 seconds and the sound would have ended before
    // its pause.
    StepSeconds(0.2);
    once.Pause();
    StepSeconds(1);
    EXPECT_TRUE(once.IsPlaying()) << "paused time does not count";
    EXPECT_TRUE(once.IsPaused());
    once.UnPause();
    StepSeconds(0.35);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    // The loop was not paused, so it has run 0.2 + 1 + 0.35 = 1.55 seconds: six rounds of 0.25 and
    // about 0.05 of the seventh.
    EXPECT_LT(looping.GetTime(), 0.25f) << "a loop's position stays within the clip";
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
    engine::Time::SetTimeScale(1);
}

TEST_F(AudioOutputTest, TheMixerOnTheDummyDriverPlaysAClipToItsEndAndFreesTheChannel) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL chooses its driver when audio is opened, so the variable has to be set before this call.
    std::unique_ptr<engine::MixerAudioOutput> mixer = engine::MixerAudioOutput::Open();
    ASSERT_NE(mixer, nullptr);
    // Taken before ownership moves to Install; the object stays where it is, so the reference
    // holds until teardown installs another output.
    engine::MixerAudioOutput& output = *mixer;
    engine::AudioOutput::Install(std::move(mixer));

    engine::AudioSource& source = Source(SampleClip("sounds/ui/ui_click.wav"), false);
    source.SetVolume(0.5f);
    source.Play();
    const int channel = output.GetChannel(0);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    // Mix_Volume given -1 reads the volume without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

    // Just past the clip's 0.25 seconds. The channel number was kept from before, since the output
    // gives -1 for a voice that has ended.
    StepSeconds(0.3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(output.GetChannel(0), -1);
    EXPECT_EQ(Mix_Playing(channel), 0) << "the ended voice's channel is free again";
}

}  // namespace
