#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A card's bullet: its body flies to the target in the flight time on the scaled clock, its trail outlives
// the flight a little, and its impact particle shows where the body stops.
class LaunchObject : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> sObject;
    engine::Ref<engine::GameObject> sParticle;
    engine::Ref<engine::GameObject> sHitParticle;
    float nDelayParticleLifeTime = 0.3f;

    // Shows the body and the trail and times when they and the impact particle go.
    void Init(float flightTime);
    // Flies from where the bullet stands to the point; onArrive runs once, on arrival.
    void Launch(engine::Vector3 to, float flightTime, std::function<void()> onArrive);

    bool HasLanded() const { return mLanded; }

    void Update() override;
    void OnDisable() override;

private:
    static void SetShown(const engine::Ref<engine::GameObject>& part, bool shown);
    void Advance(float deltaSeconds);

    engine::Vector3 mFrom{};
    engine::Vector3 mTo{};
    float mFlightTime = 0;
    float mElapsed = 0;
    bool mLanded = false;
    bool mTrailDone = false;
    bool mLaunched = false;
    std::function<void()> mOnArrive;
};
