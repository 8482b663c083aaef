#pragma once

#include "battle_view/UICardItem3D.h"
#include "engine/core/GameObject.h"

// The full card view of the upgrade screen's target and resource slots.
class UpgradeCardView {
public:
    // The view built under the holder, which keeps it in its window's order; null without a holder or a
    // template.
    static UICardItem3D* BuildUnder(engine::GameObject* holder);
};
