/*
 * Checks SkeletonAnimation timing by stepping frames and collecting the names passed to its
 * completion callback. The fixture makes one skeleton with a 1 second idle and a 0.5 second
 * attack. At 60 frames a second those take 60 and 30 frames at normal scale.
 */
#include "engine/core/SkeletonAnimation.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SkeletonAnimationTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        skeleton = &GameObject::Create("art").AddComponent<SkeletonAnimation>();
        skeleton->AddAnimation("idle", 1);
        skeleton->AddAnimation("attack", 0.5f);
        skeleton->AddOnComplete([this](const std::string& name) { completed.push_back(name); });
    }

    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> completed;
};

TEST_F(SkeletonAnimationTest, PlaysForItsLengthOnceOrLooping) {
    ASSERT_TRUE(skeleton->SetAnimation("attack", false));
    StepFrames(29);
    EXPECT_TRUE(completed.empty());
    StepFrames(1);
    EXPECT_THAT(completed, ElementsAre("attack"));
    EXPECT_FALSE(skeleton->IsPlaying());
    StepFrames(60);
    // A finished one-shot does not report again, however long it is left.
    EXPECT_EQ(completed.size(), 1u);

    skeleton->SetAnimation("idle", true);
    StepFrames(150);
    // The 150 frames are 2.5 loops of the 60-frame idle: two more completions, with a third loop
    // under way.
    EXPECT_THAT(completed, ElementsAre("attack", "idle", "idle"));
    EXPECT_TRUE(skeleton->IsPlaying());
}

TEST_F(SkeletonAnimationTest, TimeScalesStretchTheAnimation) {
    struct Case {
        float skeletonScale;
        float gameScale;
        int framesToComplete;
    };
    // The two scales multiply: the 0.5 s attack at 2 x 1 takes 0.25 s, or 15 frames, and at 0.5 x
    // 1 it takes 1 s, or 60 frames.
    for (const Case& c : {Case{2, 1, 15}, Case{1, 2, 15}, Case{0.5f, 1, 60}}) {
        SCOPED_TRACE(c.framesToComplete);
        completed.clear();
        skeleton->SetTimeScale(c.skeletonScale);
        Time::SetTimeScale(c.gameScale);
        skeleton->SetAnimation("attack", false);
        // Stopping one frame short pins the completion to the exact frame.
        StepFrames(c.framesToComplete - 1);
        EXPECT_TRUE(completed.empty());
        StepFrames(1);
        EXPECT_EQ(completed.size(), 1u);
    }
    Time::SetTimeScale(1);
    // Stopped: the pose holds.
    skeleton->SetTimeScale(0);
    skeleton->SetAnimation("idle", false);
    StepFrames(600);
    // Ten seconds' worth of frames leaves the track time at exactly 0.
    EXPECT_EQ(skeleton->GetTrackTime(), 0);
}

TEST_F(SkeletonAnimationTest, UnknownNameKeepsTheCurrentAnimationWarnedOnce) {
    skeleton->SetAnimation("idle", true);
    EXPECT_FALSE(skeleton->SetAnimation("dance", false));
    EXPECT_FALSE(skeleton->SetAnimation("dance", false));
    EXPECT_EQ(skeleton->GetAnimationName(), "idle");
    EXPECT_EQ(Log().Count(LogType::Warning), 1u);
}

}  // namespace
}  // namespace engine
