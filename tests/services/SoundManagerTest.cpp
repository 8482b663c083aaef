#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include "foundation/LocalPrefs.h"
#include "services/SoundChannel.h"
#include "tables/GameTableManager.h"
#include "tables/SoundData.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr int32_t kClickSound = 110000000;  // a built-in sound that may sound once at a time

class SoundManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameTableManager::DestroyInstanceForTests();
        GameTableManager::Instance().AddTableFromResources<ResourceSoundData>("sound.csv");
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    static SoundManager& Sounds() {
        SoundManager& sounds = *SoundManager::Instance();
        sounds.Initialize();
        return sounds;
    }
};

TEST_F(SoundManagerTest, ASoundPlaysAsOftenAsItsRowAllowsAtOnce) {
    SoundManager& sounds = Sounds();
    SoundChannel* first = sounds.PlaySound(kClickSound, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSoundName(), "ui_click");
    EXPECT_EQ(sounds.PlaySound(kClickSound, false), nullptr) << "its play count is 1";

    StepFrames(2);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(sounds.PlaySound(kClickSound, true), first) << "the ended channel is reused";
    StepFrames(5);
    EXPECT_TRUE(first->IsPlaying()) << "a looping sound goes on";
}

TEST_F(SoundManagerTest, NothingPlaysForAnUnknownIdOrWhileEffectsAreMuted) {
    EXPECT_EQ(Sounds().PlaySound(110999999, false), nullptr);
    EXPECT_EQ(Sounds().PlaySound(12345, false), nullptr) << "no downloaded sound table";

    GameCore::Utils::LocalPrefs::SetIntFromKey(GameCore::Utils::PrefsKey::PREFS_SETTING_SOUND_FX_MUTE, 1);
    EXPECT_EQ(Sounds().PlaySound(kClickSound, false), nullptr);
}

}  // namespace
