/*
 * Adds up frame time and gives the object away once the sum reaches the limit, equality included.
 */
#include "foundation/AutoKillPooled.h"

#include "engine/core/Time.h"
#include "foundation/ObjectPoolExtension.h"

void AutoKillPooled::OnEnable() {
    elapsedTime = 0;
}

void AutoKillPooled::Update() {
    if (!onUpdate) {
        return;
    }
    elapsedTime += engine::Time::DeltaTime();
    if (elapsedTime >= time) {
        ObjectPoolExtension::ReturnOrDestroy(&GetGameObject());
    }
}
