#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class Beacon : public Behaviour {
public:
    void Awake() override {
        RegisterMessage("Blink", [this] { blinks.push_back(Time::FrameCount()); });
        RegisterMessage("Stop", [this] { CancelInvoke("Blink"); });
    }
    std::vector<std::int64_t> blinks;
};

class InvokeTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mBeacon = &GameObject::Create("beacon").AddComponent<Beacon>();
    }
    Beacon* mBeacon = nullptr;
};

TEST_F(InvokeTest, InvokeRunsOnceAfterTheDelay) {
    mBeacon->Invoke("Blink", 0.5f);
    EXPECT_TRUE(mBeacon->IsInvoking("Blink"));
    StepFrames(120);
    EXPECT_EQ(mBeacon->blinks, (std::vector<std::int64_t>{30}));
    EXPECT_FALSE(mBeacon->IsInvoking());
}

TEST_F(InvokeTest, InvokeRepeatingRunsUntilCancelled) {
    mBeacon->InvokeRepeating("Blink", 0, 0.25f);
    mBeacon->Invoke("Stop", 0.6f);
    StepFrames(120);
    EXPECT_EQ(mBeacon->blinks, (std::vector<std::int64_t>{0, 15, 30}));
    EXPECT_FALSE(mBeacon->IsInvoking("Blink"));
}

TEST_F(InvokeTest, CancelByNameLeavesOtherInvokesAndDestroyCancelsAll) {
    mBeacon->Invoke("Blink", 0.1f);
    mBeacon->Invoke("Stop", 0.1f);
    mBeacon->CancelInvoke("Blink");
    EXPECT_FALSE(mBeacon->IsInvoking("Blink"));
    EXPECT_TRUE(mBeacon->IsInvoking("Stop"));
    mBeacon->InvokeRepeating("Blink", 1, 1);
    Destroy(&mBeacon->GetGameObject());
    StepFrames(120);  // would crash under the sanitizers if an invoke reached the destroyed beacon
}

TEST_F(InvokeTest, AnUnknownNameOrABadRateIsAnErrorAndSchedulesNothing) {
    mBeacon->Invoke("Missing", 0);
    mBeacon->InvokeRepeating("Blink", 0, 0);
    EXPECT_FALSE(mBeacon->IsInvoking());
    EXPECT_EQ(Log().Count(LogType::Error), 2u);
}

}  // namespace
}  // namespace engine
