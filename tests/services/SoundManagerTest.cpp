/*
 * Plays sounds by table id and checks which channel answers, how long its play count is held, and
 * how volumes and mutes reach the audio source. The id selects a row of the sample sound table,
 * and the row's clip comes from the built-in files or from the sounds bundle. Effects take
 * channels from a pool that grows on demand, while music has a single channel of its own.
 * Recycling and fading happen as frames pass, so the tests step time forward before they look. The
 * table manager and the audio output are shared by the whole process and are reset after each
 * test.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MixerAudioOutput.h"
#include "foundation/LocalPrefs.h"
#include "services/AssetBundleManager.h"
#include "services/AudioInfo.h"
#include "services/EffectAniEvent.h"
#include "tables/SoundData.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

constexpr int32_t kClick = 110000000;  // built in, 0.25 s, once at a time
// The two music ids play under the names "bgm_title" and "bgm_lobby", which is how their play
// counts are asked for.
constexpr int32_t kTitleMusic = 110000010;
constexpr int32_t kLobbyMusic = 100;
constexpr int32_t kLaunch = 104;  // 0.5 s, twice at a time, row volume 0.8 here

// The build's data folder: the built-in sounds, and the packaged sounds bundle the bundle rows play from.
class SoundManagerTest : public engine::testing::EngineFixture {
protected:
    std::filesystem::path ResourcesDir() const override { return BuiltDataDir(); }

    void SetUp() override {
        EngineFixture::SetUp();
        // Lowers the volume of row 104 from 1 to 0.8 as the table text is loaded. At 1, a missing
        // multiplication by the row volume would go unnoticed.
        engine::testing::LoadSampleBundleTables([](std::string_view, std::string text) {
            // The 15 in the replacement is the length of the text searched for here, so the two
            // must change together. A text without this row passes through unchanged.
            if (const auto row = text.find("104,Play,1,2,1,"); row != std::string::npos)
                text.replace(row, 15, "104,Play,1,2,0.8,");
            return text;
        });
        GameTableManager::Instance().AddTableFromResources<ResourceSoundData>("sound.csv");
        // The result is not asserted, because the fixture without clips below inherits this SetUp
        // and has no bundle to open.
        AssetBundleManager::Instance()->LoadFileAssetBundle("sounds");
    }
    void TearDown() override {
        // Dropping the installed output returns later tests to the silent one. The steps run in
        // reverse of SetUp, with the base fixture last.
        engine::AudioOutput::Install(nullptr);
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    // Initialises the manager on first use, taking the existence of the music channel as the sign
    // that this has been done. A test that sets a preference or installs an output does so before
    // its first call here, so that the manager starts with it in place.
    static SoundManager& Sounds() {
        SoundManager& sounds = *SoundManager::Instance();
        if (!sounds.GetBGMChannel())
            sounds.Initialize();
        return sounds;
    }
    // Reads the volume that is actually heard, with the row volume multiplied in.
    // AudioInfo::GetVolume gives the user's part alone: 0.5 where this reads 0.4. The channel must
    // not be null.
    static float SourceVolume(const AudioInfo* channel) { return channel->GetAudio()->GetVolume(); }
};

TEST_F(SoundManagerTest, ARowsPlayCountHoldsUntilTheRecyclingCheckReturnsTheChannel) {
    SoundManager& sounds = Sounds();
    AudioInfo* first = sounds.PlaySound(kClick, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().GetName(), SoundManager::kEffectObjectName);
    EXPECT_EQ(sounds.GetPlayCount("ui_click"), 1);
    EXPECT_EQ(sounds.PlaySound(kClick, false), nullptr) << "its play count is 1";

    // The clip ends at 0.25 s, but the channel stays active and counted until about 0.35 s. The
    // next step reaches 0.4 s, past that point.
    StepSeconds(0.25);
    EXPECT_FALSE(first->GetAudio()->IsPlaying());
    EXPECT_TRUE(first->GetGameObject().IsActiveSelf()) << "recycled only 0.1 s after the clip's end";
    StepSeconds(0.15);
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    EXPECT_EQ(sounds.GetPlayCount("ui_click"), 0);

    EXPECT_EQ(sounds.PlaySound(kClick, false), first) << "the returned channel is reused";
    EXPECT_NE(sounds.PlaySound(kLaunch, false), nullptr);
    EXPECT_NE(sounds.PlaySound(kLaunch, false), nullptr);
    EXPECT_EQ(sounds.PlaySound(kLaunch, false), nullptr);
    // One click and two launches sound together, which makes three channels. The refused third
    // launch did not add a fourth.
    EXPECT_EQ(sounds.GetEffectChannelCount(), 3) << "the pool grows to the sounds heard at once";
}

TEST_F(SoundManagerTest, ALoopingEffectKeepsItsChannelUntilStopped) {
    SoundManager& sounds = Sounds();
    AudioInfo* loop = sounds.PlaySound(kClick, true);
    ASSERT_NE(loop, nullptr);
    // Two seconds is eight lengths of the 0.25 s clip, so a sound that was not looping would have
    // been recycled long before.
    StepSeconds(2);
    EXPECT_TRUE(loop->GetAudio()->IsPlaying());
    EXPECT_TRUE(loop->GetGameObject().IsActiveSelf());

    // Stopping returns the channel and its count at once; no frame has to pass for the recycling
    // check.
    sounds.AllEffectSoundStop();
    EXPECT_FALSE(loop->GetAudio()->IsPlaying());
    EXPECT_FALSE(loop->GetGameObject().IsActiveSelf());
    EXPECT_EQ(sounds.GetPlayCount("ui_click"), 0);
}

TEST_F(SoundManagerTest, TheSameMusicGoesOnAndOtherMusicTakesOverTheCount) {
    SoundManager& sounds = Sounds();
    AudioInfo* music = sounds.PlaySound(kTitleMusic, false);
    ASSERT_EQ(music, sounds.GetBGMChannel());
    EXPECT_TRUE(music->GetAudio()->IsLoop()) << "music always loops";
    StepSeconds(0.5);
    // Asking for the music already playing gives back the same channel and leaves it running.
    // After 0.5 s its position is above 0.4, where a restart would have put it near 0, and the
    // count stays at 1.
    EXPECT_EQ(sounds.PlaySound(kTitleMusic, false), music);
    EXPECT_GT(music->GetAudio()->GetTime(), 0.4f) << "not restarted";
    EXPECT_EQ(sounds.GetPlayCount("bgm_title"), 1);

    // Other music takes over the same channel, so the count has to move from the old name to the
    // new one.
    EXPECT_EQ(sounds.PlaySound(kLobbyMusic, false), music);
    EXPECT_EQ(sounds.GetPlayCount("bgm_title"), 0);
    EXPECT_EQ(sounds.GetPlayCount("bgm_lobby"), 1);

    sounds.StopBgmSound();
    // Stopping the music also takes the clip off the source, beyond merely halting it.
    EXPECT_FALSE(music->GetAudio()->GetClip());
    EXPECT_EQ(sounds.GetPlayCount("bgm_lobby"), 0);
}

TEST_F(SoundManagerTest, MutedMusicStartsPausedAndStaysPaused) {
    // Written before the first call to Sounds(), so the manager is muted from its start.
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_BGM_MUTE, 1);
    SoundManager& sounds = Sounds();
    ASSERT_NE(sounds.PlaySound(kTitleMusic, false), nullptr);
    EXPECT_TRUE(sounds.IsBGMPaused());
    // A request to resume gives way to the mute setting, so the music remains paused.
    sounds.PauseBGMSound(false);
    EXPECT_TRUE(sounds.IsBGMPaused());
}

TEST_F(SoundManagerTest, MutingEffectsRefusesThemAndStopsTheSoundingOnes) {
    SoundManager& sounds = Sounds();
    // The effect loops, so nothing but the mute can be what ends it. Muting stores the preference,
    // returns the sounding channel and refuses new effects, all without a frame passing.
    AudioInfo* launch = sounds.PlaySound(kLaunch, true);
    ASSERT_NE(launch, nullptr);
    sounds.SetEffectSoundMute(true);
    EXPECT_EQ(LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_FX_MUTE, 0), 1);
    EXPECT_FALSE(launch->GetAudio()->IsPlaying());
    EXPECT_FALSE(launch->GetGameObject().IsActiveSelf());
    EXPECT_EQ(sounds.PlaySound(kClick, false), nullptr);
    EXPECT_NE(sounds.PlaySound(kTitleMusic, false), nullptr) << "music has its own mute";
}

// Resources with the sound tables but neither sound files nor bundles.
class SoundManagerWithoutClipsTest : public SoundManagerTest {
protected:
    // Names EngineFixture directly to bypass the override in SoundManagerTest, which would bring
    // the real sound files back.
    std::filesystem::path ResourcesDir() const override { return EngineFixture::ResourcesDir(); }
};

TEST_F(SoundManagerWithoutClipsTest, NothingPlaysForAnIdWithoutRowOrClip) {
    EXPECT_EQ(Sounds().PlaySound(110999999, false), nullptr);
    EXPECT_EQ(Sounds().PlaySound(kClick, false), nullptr) << "no clip file";
    EXPECT_EQ(Sounds().PlaySound(kLaunch, false), nullptr) << "no bundle open";
    EXPECT_EQ(Sounds().PlaySound(kClick, false), nullptr) << "a missing clip is not remembered as found";
    // The refused requests, whether for want of a row or of a clip, leave no channel behind in the
    // pool.
    EXPECT_EQ(Sounds().GetEffectChannelCount(), 0);
}

TEST_F(SoundManagerTest, AnEffectPlaysAtItsRowVolumeTimesTheEffectVolume) {
    SoundManager& sounds = Sounds();
    AudioInfo* launch = sounds.PlaySound(kLaunch, true);
    ASSERT_NE(launch, nullptr);
    EXPECT_FLOAT_EQ(SourceVolume(launch), 0.8f);
    // The new volume reaches an effect that is already sounding, with no frame in between: 0.8
    // from the row times 0.5 gives 0.4.
    sounds.SetEffectVolume(0.5f);
    EXPECT_FLOAT_EQ(SourceVolume(launch), 0.4f);
    EXPECT_FLOAT_EQ(launch->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sounds.GetFXSoundVolume(), 0.5f);
}

TEST_F(SoundManagerTest, TheMusicVolumeFadesFrameByFrameToExactlyTheNewValue) {
    SoundManager& sounds = Sounds();
    AudioInfo* music = sounds.PlaySound(kTitleMusic, false);
    ASSERT_NE(music, nullptr);
    sounds.SetBGMVolume(0.2f);
    float previous = music->GetVolume();
    int changingFrames = 0;
    // Forty frames are more than twice the length of the fade, so the loop also shows that the
    // volume settles. It may never rise on the way down.
    for (int frame = 0; frame < 40; ++frame) {
        StepFrames(1);
        EXPECT_LE(music->GetVolume(), previous) << "frame " << frame;
        // The comparison adds 1 for a frame in which the volume moved and 0 otherwise. A fade of
        // 0.3 s at 60 frames a second makes 18 such frames, give or take one at the edges.
        changingFrames += music->GetVolume() != previous;
        previous = music->GetVolume();
    }
    EXPECT_NEAR(changingFrames, 18, 1) << "0.3 s at 60 frames a second";
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.2f);
    EXPECT_FLOAT_EQ(SourceVolume(music), 0.8f * 0.2f);
}

TEST_F(SoundManagerTest, AVolumeChangeBeforeAnyMusicLeavesNoNaNBehind) {
    SoundManager& sounds = Sounds();
    // No clip is on the music channel yet. A NaN arising here would spread through later
    // multiplications, so the source volume must stay finite. The half second outlasts the 0.3 s
    // fade, and the music then starts at 0.8 times 0.5, which is 0.4.
    sounds.SetBGMVolume(0.5f);
    StepSeconds(0.5);
    EXPECT_TRUE(std::isfinite(SourceVolume(sounds.GetBGMChannel())));
    AudioInfo* music = sounds.PlaySound(kTitleMusic, false);
    EXPECT_FLOAT_EQ(SourceVolume(music), 0.8f * 0.5f);
}

TEST_F(SoundManagerTest, AnAnimationSoundPlaysThroughTheMixer) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver has to be chosen before this call, because SDL reads the variable when
    // audio is initialised. It lets the mixer run on a machine without a sound device.
    std::unique_ptr<engine::MixerAudioOutput> mixer = engine::MixerAudioOutput::Open();
    ASSERT_NE(mixer, nullptr);
    // Taken before ownership passes to AudioOutput, so the test can still query the mixer. It
    // stays valid while that output is installed, which is until TearDown.
    engine::MixerAudioOutput& output = *mixer;
    engine::AudioOutput::Install(std::move(mixer));
    SoundManager& sounds = Sounds();

    engine::GameObject::Create("animated").AddComponent<EffectAniEvent>().PlaySound(kClick);
    EXPECT_EQ(sounds.GetPlayCount("ui_click"), 1);
    EXPECT_GE(output.GetChannel(0), 0) << "sounding on a mixer channel";
    // The clip's 0.25 s and the 0.1 s recycling delay are both over by 0.4 s, so the mixer channel
    // and the play count are free.
    StepSeconds(0.4);
    EXPECT_EQ(output.GetChannel(0), -1);
    EXPECT_EQ(sounds.GetPlayCount("ui_click"), 0);
}

// A bundle row's clip comes out of the open sounds bundle, held in memory, and sounds for its length on
// either output: the silent one, and the mixer on SDL's dummy driver, which frees its channel at the end.
TEST_F(SoundManagerTest, ABundlesClipPlaysForItsLengthOnTheSilentOutputAndTheMixer) {
    // The first round runs on the silent output and the second on the mixer, with the same
    // expectations for both.
    for (const bool mixed : {false, true}) {
        engine::MixerAudioOutput* output = nullptr;
        if (mixed) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::unique_ptr<engine::MixerAudioOutput> mixer = engine::MixerAudioOutput::Open();
            ASSERT_NE(mixer, nullptr);
            // A plain pointer kept for queries after the mixer is handed over. It is null in the
            // silent round, which skips the mixer checks.
            output = mixer.get();
            engine::AudioOutput::Install(std::move(mixer));
        }
        SoundManager& sounds = Sounds();
        AudioInfo* launch = sounds.PlaySound(kLaunch, false);
        ASSERT_NE(launch, nullptr) << "mixed " << mixed;
        const engine::AudioSource& audio = *launch->GetAudio();
        ASSERT_TRUE(audio.GetClip());
        EXPECT_NE(audio.GetClip()->GetBytes(), nullptr) << "read from the bundle in memory";
        EXPECT_EQ(audio.GetClip()->GetName(), "fx_launch");
        EXPECT_FLOAT_EQ(audio.GetClip()->GetLength(), 0.5f);
        if (output) {
            EXPECT_GE(output->GetChannel(0), 0) << "sounding on a mixer channel";
        }

        // At 0.45 s the 0.5 s clip still sounds. The next step reaches 0.65 s, past both the end
        // of the clip and the 0.1 s recycling delay.
        StepSeconds(0.45);
        EXPECT_TRUE(audio.IsPlaying()) << "mixed " << mixed;
        StepSeconds(0.2);
        EXPECT_FALSE(audio.IsPlaying()) << "mixed " << mixed;
        if (output) {
            EXPECT_EQ(output->GetChannel(0), -1) << "the channel is freed at the end";
        }
        EXPECT_EQ(sounds.GetPlayCount("fx_launch"), 0) << "recycled";
        EXPECT_FALSE(launch->GetGameObject().IsActiveSelf());
        // Ends the use of the mixer before the next test; output must not be used after this.
        engine::AudioOutput::Install(nullptr);
    }
}

}  // namespace
