/*
 * Adds up frame time in each update and gives the object up once the sum reaches the lifetime;
 * enabling restarts the sum.
 */
#include "services/AutoKillEffect.h"

#include "engine/core/Time.h"
#include "foundation/ObjectPoolExtension.h"

void AutoKillEffect::OnEnable() {
    mTime = 0;
}

void AutoKillEffect::Update() {
    mTime += engine::Time::DeltaTime();
    if (mTime >= mLifeTime) {
        ObjectPoolExtension::ReturnOrDestroy(&GetGameObject());
    }
}
