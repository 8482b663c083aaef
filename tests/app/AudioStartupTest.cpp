#include "app/AudioStartup.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/MixerAudioOutput.h"
#include "tests/support/EngineFixture.h"

namespace {

class AudioStartupTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineFixture::SetUp();
    }
    void TearDown() override {
        client::AudioStartup::Release();
        EngineFixture::TearDown();
    }
    static bool IsMixer() { return dynamic_cast<engine::MixerAudioOutput*>(&engine::AudioOutput::Current()); }
};

TEST_F(AudioStartupTest, AWindowedRunSoundsThroughTheMixerAndAHeadlessOneStaysSilent) {
    client::AudioStartup::Install(false);
    ASSERT_TRUE(IsMixer());
    const std::optional<engine::AudioClip> clip =
        engine::AudioClip::LoadWave(std::string(CLIENT_SOUND_DIR) + "/sounds/ui/ui_click.wav");
    ASSERT_TRUE(clip);
    engine::AudioOutput& output = engine::AudioOutput::Current();
    const engine::AudioOutput::VoiceId voice = output.Play(*clip, 1, false);
    EXPECT_TRUE(output.IsPlaying(voice));
    EXPECT_GE(static_cast<engine::MixerAudioOutput&>(output).GetChannel(voice), 0) << "on a mixer channel";

    client::AudioStartup::Release();
    EXPECT_FALSE(IsMixer());
    client::AudioStartup::Install(true);
    EXPECT_FALSE(IsMixer());
}

}  // namespace
