/*
 * Checks camera shakes at two levels. The strength curve of a single shake is tested with plain
 * time steps. The component that moves a transform is tested on fixture frames: its offsets stay
 * bounded, repeat with equal seeds, add up and leave the transform at rest.
 */
#include "engine/core/CameraShaker.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Strength rises from 0 to 1 during the fade-in and falls back to 0 during the fade-out; a
// sustained shake stays at 1.
TEST(CameraShakeInstanceTest, EnvelopeFadesInHoldsAndFadesOut) {
    struct Point {
        double time;
        float strength;
    };
    struct Case {
        const char* name;
        CameraShakeInstance shake;
        std::vector<Point> points;  // in rising time
    };
    // The last two numbers are the fade-in and fade-out in seconds. With 0.5 and 1, full strength
    // comes at 0.5 s, half is left at 1 s and nothing at 1.5 s.
    std::vector<Case> cases = {
        {"fade in, then out",
         CameraShakeInstance(3, 5, 0.5f, 1),
         {{0, 0}, {0.25, 0.5f}, {0.5, 1}, {1, 0.5f}, {1.5, 0}}},
        {"no fade-in starts full and fades at once",
         CameraShakeInstance(2, 5, 0, 2),
         {{0, 1}, {0.5, 0.75f}, {2, 0}}},
        {"sustained holds", CameraShakeInstance::Sustained(4, 5, 0.5f), {{0.25, 0.5f}, {0.5, 1}, {60, 1}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        double now = 0;
        for (const Point& point : c.points) {
            // Advance takes a step while the table holds absolute times, so the difference is
            // passed; the points must therefore be in rising order.
            c.shake.Advance(static_cast<float>(point.time - now));
            now = point.time;
            EXPECT_NEAR(c.shake.GetStrength(), point.strength, 1e-5f) << "at " << point.time;
            // At time 0 a shake that fades in also has strength 0, but it has not run yet and must
            // not count as finished.
            EXPECT_EQ(c.shake.IsFinished(), point.strength == 0 && point.time > 0);
        }
    }
    // A sustained shake told to fade out goes from where it stands to nothing.
    CameraShakeInstance sustained = CameraShakeInstance::Sustained(4, 5, 1);
    sustained.Advance(0.5f);
    sustained.StartFadeOut(2);
    sustained.Advance(1);
    // Half of the one-second fade-in gives 0.5, and half of the two-second fade-out leaves half of
    // that, 0.25.
    EXPECT_NEAR(sustained.GetStrength(), 0.25f, 1e-5f);
    sustained.Advance(1);
    EXPECT_TRUE(sustained.IsFinished());
}

class CameraShakerTest : public engine::testing::EngineFixture {
protected:
    // Places the object before adding the shaker, so the rest pose is already there when the
    // component starts.
    CameraShaker& MakeShaker(const char* name, std::uint64_t seed) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetLocalPosition(kRest);
        object.GetTransform().SetLocalRotation(kRestRotation);
        auto& shaker = object.AddComponent<CameraShaker>();
        shaker.SetSeed(seed);
        return shaker;
    }

    // Gives the distance from the rest position, which is the shake alone.
    static Vector3 Offset(const CameraShaker& shaker) {
        return shaker.GetTransform().GetLocalPosition() - kRest;
    }

    static constexpr Vector3 kRest{1, 2, 3};
    const Quaternion kRestRotation = Quaternion::Euler({0, 30, 0});
};

TEST_F(CameraShakerTest, ShakeStaysWithinItsInfluenceAndEndsExactlyAtRest) {
    CameraShaker& shaker = MakeShaker("camera", 7);
    // The battle's player-attack shake: sideways and up only, no rotation.
    shaker.ShakeOnce(3, 5, 0.1f, 0.8f, {0.45f, 0.45f, 0}, {0, 0, 0});
    // Keeps the largest movement seen, because a shaker that never moved would pass the bounds in
    // the loop.
    float largest = 0;
    // The shake lasts 0.1 + 0.8 = 0.9 s, or 54 frames, so it is still running after 53.
    for (int frame = 0; frame < 53; ++frame) {
        StepFrames(1);
        const Vector3 offset = Offset(shaker);
        EXPECT_EQ(offset.z, 0);
        // The magnitude 3 times the influence 0.45 limits each axis to 1.35.
        EXPECT_LE(std::fabs(offset.x), 3 * 0.45f);
        EXPECT_LE(std::fabs(offset.y), 3 * 0.45f);
        EXPECT_EQ(shaker.GetTransform().GetLocalRotation(), kRestRotation);
        largest = std::fmax(largest, offset.Magnitude());
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_TRUE(shaker.IsShaking());
    StepFrames(1);  // 54 frames = 0.9 s
    EXPECT_FALSE(shaker.IsShaking());
    // An exact comparison: a remainder from adding and removing offsets would fail here.
    EXPECT_EQ(shaker.GetTransform().GetLocalPosition(), kRest);
    EXPECT_EQ(shaker.GetTransform().GetLocalRotation(), kRestRotation);
}

// The sum matches only if the second shake of a shaker seeded 40 moves like the first shake of one
// seeded 41, so each new shake must take the next seed.
TEST_F(CameraShakerTest, EqualSeedsRepeatAndShakesAddUp) {
    CameraShaker& both = MakeShaker("both", 40);
    CameraShaker& repeat = MakeShaker("repeat", 40);
    CameraShaker& first = MakeShaker("first", 40);
    CameraShaker& second = MakeShaker("second", 41);
    CameraShaker& other = MakeShaker("other", 99);
    for (CameraShaker* shaker : {&both, &repeat, &first, &other}) {
        shaker->ShakeOnce(2, 5, 0, 1.5f);
    }
    for (CameraShaker* shaker : {&both, &repeat, &second}) {
        shaker->ShakeOnce(4, 10, 0.2f, 1);
    }
    bool differs = false;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        EXPECT_EQ(both.GetTransform().GetLocalPosition(), repeat.GetTransform().GetLocalPosition());
        const Vector3 sum = Offset(first) + Offset(second);
        // Adding floats in a different order can round differently, hence the tolerance; the
        // shakers with equal seeds are compared exactly.
        EXPECT_NEAR(Offset(both).x, sum.x, 1e-4f);
        EXPECT_NEAR(Offset(both).y, sum.y, 1e-4f);
        EXPECT_NEAR(Offset(both).z, sum.z, 1e-4f);
        differs = differs || !(Offset(first) == Offset(other));
    }
    EXPECT_TRUE(differs);
    // The longer shake lasts 1.5 s, or 90 frames, so after 120 frames in total both kinds have
    // ended.
    StepFrames(60);
    for (CameraShaker* shaker : {&both, &repeat, &first, &second, &other}) {
        EXPECT_EQ(shaker->GetTransform().GetLocalPosition(), kRest);
    }
}

TEST_F(CameraShakerTest, SharedInstanceIsTheLatestEnabledShaker) {
    EXPECT_EQ(CameraShaker::GetInstance(), nullptr);
    CameraShaker& first = MakeShaker("first", 1);
    CameraShaker& second = MakeShaker("second", 1);
    EXPECT_EQ(CameraShaker::GetInstance(), &second);
    // Disabling the latest shaker hands the shared instance back to the earlier one, which is
    // still enabled.
    second.SetEnabled(false);
    EXPECT_EQ(CameraShaker::GetInstance(), &first);
}

}  // namespace
}  // namespace engine
