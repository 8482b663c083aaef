/*
 * Shifts sorting orders by the difference between bases, so relative orders survive: going from
 * 100 to 250 adds 150.
 */
#include "battle_view/SortingBand.h"

#include "battle_view/CardShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SortingBand::SetBase(int base) {
    CardShapes::ShiftSortingOrders(GetGameObject(), base - mBase);
    mBase = base;
}

void SortingBand::Join(engine::GameObject& built) {
    const engine::Transform* parent = built.GetTransform().GetParent();
    // The search starts at the parent, leaving out a band on the built object itself.
    const SortingBand* band = parent ? parent->GetGameObject().GetComponentInParent<SortingBand>() : nullptr;
    if (band) {
        CardShapes::ShiftSortingOrders(built, band->GetBase());
    }
}
