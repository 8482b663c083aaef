#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/Player.h"
#include "battle/StatManager.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/NullAudioOutput.h"
#include "services/AssetBundleManager.h"
#include "services/SoundManager.h"
#include "services/VibrationManager.h"
#include "tests/battle_view/BattleViewFixture.h"

using namespace play_test;

namespace {

struct Heard {
    std::int64_t frame;
    std::string clip;
};

// Keeps the time of the silent output and writes down every clip it is asked to play.
class RecordingAudioOutput final : public engine::NullAudioOutput {
public:
    explicit RecordingAudioOutput(std::vector<Heard>& heard) : mHeard(heard) {}
    VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override {
        mHeard.push_back({engine::Time::FrameCount(), clip.GetName()});
        return NullAudioOutput::Play(clip, volume, loop);
    }

private:
    std::vector<Heard>& mHeard;
};

// The packaged sounds, as the shipped client plays them, into a recording output.
class BattleSoundTest : public battle_view_test::BattleViewFixture {
protected:
    std::filesystem::path ResourcesDir() const override { return BuiltDataDir(); }

    void SetUp() override {
        BattleViewFixture::SetUp();
        AssetBundleManager::Instance()->LoadFileAssetBundle("sounds");
        SoundManager::Instance()->Initialize();
        engine::AudioOutput::Install(std::make_unique<RecordingAudioOutput>(heard));
    }
    void TearDown() override {
        engine::AudioOutput::Install(nullptr);
        BattleViewFixture::TearDown();
    }

    std::vector<Heard> Named(const std::string& prefix) const {
        std::vector<Heard> found;
        std::copy_if(heard.begin(), heard.end(), std::back_inserter(found),
                     [&](const Heard& h) { return h.clip.rfind(prefix, 0) == 0; });
        return found;
    }
    std::size_t IndexOf(const std::string& prefix) const {
        const auto at = std::find_if(heard.begin(), heard.end(),
                                     [&](const Heard& h) { return h.clip.rfind(prefix, 0) == 0; });
        return static_cast<std::size_t>(at - heard.begin());
    }

    std::vector<Heard> heard;
};

// A local turn as heard: the battle's start, the my-turn cue, a card lifted and put back, a bolt launched
// and hitting when it lands, then the last five seconds of the turn ticking once a second.
TEST_F(BattleSoundTest, ATurnSoundsInOrder) {
    EnterLocalTurnOnScreen();
    ASSERT_EQ(Named("battle_start_").size(), 1u);
    ASSERT_EQ(Named("ui_my_turn").size(), 1u);
    EXPECT_LT(IndexOf("battle_start_"), IndexOf("ui_my_turn"));

    const RuntimeCardPtr scout = AddToHand(Local(), kScout);
    StepSeconds(1);
    DragUp(*screen->HandView(true)->Find(*scout), 40);
    MoveToScreen({1, 1});
    Release();
    StepFrames(2);
    ASSERT_EQ(Named("ui_card_lift").size(), 1u);
    ASSERT_EQ(Named("ui_card_reset").size(), 1u);
    EXPECT_LT(IndexOf("ui_card_lift"), IndexOf("ui_card_reset"));

    PlaceUnit(Computer(), kShieldBearer, 2);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    StepSeconds(1);
    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Unit_Slot, false, 2));
    StepSeconds(3);
    // The launch is the direction row's sound and the bullet effect's own, in one frame.
    ASSERT_FALSE(Named("fx_launch").empty());
    EXPECT_EQ(Named("fx_launch").front().frame, Named("fx_launch").back().frame);
    ASSERT_FALSE(Named("fx_hit").empty());
    // The 0.3 s flight: the hit sounds the frame the bullet lands.
    EXPECT_EQ(Named("fx_hit").front().frame - Named("fx_launch").front().frame, 18);

    const std::size_t before = Named("ui_timer_tick").size();
    StepSeconds(BattleTables::GetSystemConf().turnOver);
    const std::vector<Heard> ticks = Named("ui_timer_tick");
    ASSERT_EQ(ticks.size() - before, 5u);
    for (std::size_t i = before + 1; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].frame - ticks[i - 1].frame, 60) << i;
    }
}

// A sound the tables lack plays nothing and is warned about once.
TEST_F(BattleSoundTest, AMissingSoundIsWarnedOnce) {
    SoundManager& sounds = *SoundManager::Instance();
    EXPECT_EQ(sounds.PlaySound(987654, false), nullptr);
    EXPECT_EQ(sounds.PlaySound(987654, false), nullptr);
    std::size_t warnings = 0;
    for (const auto& entry : Log().Entries()) {
        warnings += entry.message.find("no sound row 987654") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(heard.empty());
}

// A side that falls shakes the device when the player's switch is on, and only then.
class BattleVibrationTest : public battle_view_test::BattleViewFixture,
                            public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        VibrationManager::Instance()->SetRumble(nullptr);
        BattleViewFixture::TearDown();
    }
};

TEST_P(BattleVibrationTest, AFallingSideVibratesWhenTheSwitchIsOn) {
    int rumbles = 0;
    VibrationManager::Instance()->SetRumble([&rumbles] { ++rumbles; });
    VibrationManager::Instance()->SetVibrate(GetParam());
    EnterLocalTurnOnScreen();
    Computer().playerInfo->statManager.AddHP(nullptr, -100, SystemEffectType::none);
    EXPECT_EQ(rumbles > 0, GetParam()) << rumbles;
}

INSTANTIATE_TEST_SUITE_P(Switch, BattleVibrationTest, ::testing::Bool());

}  // namespace
