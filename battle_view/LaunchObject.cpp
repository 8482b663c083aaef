/*
 * Moves a bullet in a straight line and switches its parts on and off by elapsed time. Init
 * rewinds the clock and the landed flags, Launch fixes the end points and the callback, and Update
 * then feeds frame time to Advance, which moves, lands and ends the trail. Launch does not rewind
 * anything itself, so Init has to come before a repeated flight.
 */
#include "battle_view/LaunchObject.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void LaunchObject::SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.Get()) {
        object->SetActive(shown);
    }
}

void LaunchObject::Init(float flightTime) {
    mFlightTime = flightTime;
    mElapsed = 0;
    mLanded = false;
    mTrailDone = false;
    SetShown(sObject, true);
    SetShown(sHitParticle, false);
    SetShown(sParticle, true);
}

void LaunchObject::Launch(engine::Vector3 to, float flightTime, std::function<void()> onArrive) {
    mFrom = GetTransform().GetPosition();
    mTo = to;
    mFlightTime = flightTime;
    mOnArrive = std::move(onArrive);
    mLaunched = true;
    // Turned along its flight on the board's plane.
    const engine::Vector3 along = to - mFrom;
    if (along.x != 0 || along.y != 0) {
        const float degrees = std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>;
        GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, degrees}));
    }
    // A zero step after Init: with a flight time of 0 the bullet lands and onArrive runs inside
    // this call.
    Advance(0);
}

void LaunchObject::Update() {
    Advance(engine::Time::DeltaTime());
}

void LaunchObject::OnDisable() {
    // A pooled bullet shown again stands still until it is launched again.
    mLaunched = false;
}

void LaunchObject::Advance(float deltaSeconds) {
    if (!mLaunched || mTrailDone) {
        return;
    }
    mElapsed += deltaSeconds;
    if (!mLanded) {
        const float t = mFlightTime > 0 ? engine::Mathf::Clamp01(mElapsed / mFlightTime) : 1.0f;
        GetTransform().SetPosition(mFrom + (mTo - mFrom) * t);
    }
    if (!mLanded && mElapsed >= mFlightTime) {
        mLanded = true;
        SetShown(sObject, false);
        SetShown(sHitParticle, true);
        // Emptied before the call, so a callback that launches again keeps its new onArrive.
        if (auto arrive = std::exchange(mOnArrive, nullptr)) {
            arrive();
        }
    }
    // A flight of 0.5 with the default 0.3 ends the trail at 0.8.
    if (mLanded && mElapsed >= mFlightTime + nDelayParticleLifeTime) {
        mTrailDone = true;
        SetShown(sParticle, false);
        SetShown(sHitParticle, false);
    }
}
