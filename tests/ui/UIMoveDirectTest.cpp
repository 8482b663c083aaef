/*
 * Checks a flight that waits, moves along a bent path to its goal and then switches its object
 * off. The flight starts when its object is activated, and its state and position are read as time
 * is stepped. It runs on real time, so the game's time scale must not change the result.
 */
#include "ui/UIMoveDirect.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class UIMoveDirectTest : public engine::testing::EngineFixture {
protected:
    // A flight from (0, 0) to the goal, waiting 0.5 s and flying 1 s, inactive until started.
    UIMoveDirect& MakeFlight(engine::Vector3 goal) {
        engine::GameObject& object = engine::GameObject::Create("Flight");
        // Switched off before the component is added, so the flight cannot start until its
        // durations, goal and curve are set.
        object.SetActive(false);
        auto& flight = object.AddComponent<UIMoveDirect>();
        flight.mDurationAppear = 0.5f;
        flight.mDuration_Move = 1;
        flight.mVecGoal = goal;
        // Half a sine wave: 0 at both ends and 1 halfway, so the bend is gone when the flight
        // reaches its goal.
        flight.mAniCurve = [](float t) { return std::sin(t * 3.14159265f); };
        return flight;
    }

    static engine::Vector3 At(const UIMoveDirect& flight) { return flight.GetTransform().GetLocalPosition(); }
};

TEST_F(UIMoveDirectTest, WaitsThenFliesInRealTimeAndSwitchesOffAtTheGoal) {
    // The same checkpoints must hold at a quarter of normal speed, which they would miss if the
    // flight used scaled time.
    for (const float timeScale : {1.0f, 0.25f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        UIMoveDirect& flight = MakeFlight({300, 0, 0});
        engine::GameObject& object = flight.GetGameObject();
        object.SetActive(true);
        StepSeconds(0.45);
        EXPECT_EQ(At(flight), engine::Vector3{}) << "still while appearing";
        EXPECT_EQ(flight.GetState(), UIMoveDirect::State::Appear);
        // Now at 1.0 s: 0.5 s of waiting and half of the flight, where the curve bends most.
        // Either side is accepted.
        StepSeconds(0.55);
        EXPECT_EQ(flight.GetState(), UIMoveDirect::State::Move);
        EXPECT_GT(At(flight).x, 0);
        EXPECT_GT(std::fabs(At(flight).y), 10) << "bent to one side";
        StepSeconds(0.45);
        EXPECT_TRUE(object.IsActiveSelf()) << "before 1.5 s";
        // Ninety float steps sum to just under 1.5 s: the next frame is the first at or after it.
        StepSeconds(0.05);
        StepFrames(1);
        EXPECT_FALSE(object.IsActiveSelf()) << "at 1.5 s";
        EXPECT_EQ(At(flight), (engine::Vector3{300, 0, 0}));
    }
    // The scale is shared by the whole program, so it is put back for later tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(UIMoveDirectTest, ACoincidentStartAndGoalNeitherBendsNorMoves) {
    UIMoveDirect& flight = MakeFlight({});
    flight.GetGameObject().SetActive(true);
    // With no direction between start and goal, the perpendicular has to be zero and not the
    // result of dividing by a zero length, which would spoil the position.
    EXPECT_EQ(flight.GetVecPerp(), engine::Vector2{});
    StepSeconds(1);
    EXPECT_EQ(At(flight), engine::Vector3{});
}

}  // namespace
