/*
 * Checks that the one current shake player is whatever was last set, and that it goes back to null
 * both when cleared and when its object is destroyed.
 */
#include "services/CameraShakePlayer.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tests/support/EngineFixture.h"

namespace {

class RecordingShakePlayer : public CameraShakePlayer {
public:
    void PlayCameraShake(int shakeType) override { played.push_back(shakeType); }
    std::vector<int> played;
};

class CameraShakePlayerTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // The current player is static and outlives a test, so it is cleared before the engine is
        // torn down.
        CameraShakePlayer::SetCurrent(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(CameraShakePlayerTest, TheRegisteredPlayerIsCurrentUntilUnregisteredOrDestroyed) {
    EXPECT_EQ(CameraShakePlayer::GetCurrent(), nullptr);
    auto& first = engine::GameObject::Create("CameraRoot").AddComponent<RecordingShakePlayer>();
    CameraShakePlayer::SetCurrent(&first);
    EXPECT_EQ(CameraShakePlayer::GetCurrent(), &first);
    CameraShakePlayer::SetCurrent(nullptr);
    EXPECT_EQ(CameraShakePlayer::GetCurrent(), nullptr);

    CameraShakePlayer::SetCurrent(&first);
    // Nothing calls SetCurrent(nullptr) this time: destroying the object must clear the pointer by
    // itself, or it would be left dangling.
    engine::Destroy(&first.GetGameObject());
    StepFrames(1);
    EXPECT_EQ(CameraShakePlayer::GetCurrent(), nullptr);
}

}  // namespace
