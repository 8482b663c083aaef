/*
 * Draws an aiming line with a box at its tip, both switched on and off together. Awake creates the
 * two renderers that the other methods use unchecked, so it must run first.
 */
#include "battle_view/TargetArrow.h"

#include <algorithm>

#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/LineRenderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"

void TargetArrow::Awake() {
    mLine = &GetGameObject().AddComponent<engine::LineRenderer>();
    mLine->SetWidth(kWidth);
    mLine->SetColor(BattleViewColors::kArrow);
    mLine->SetSortingOrder(BattleViewColors::kArrowOrder);
    mHead = &BoardShapes::AddBox(GetGameObject(), "Head", {}, {40, 40}, BattleViewColors::kArrow,
                                 BattleViewColors::kArrowOrder + 1);
    Hide();
}

void TargetArrow::ShowArrow(engine::Vector3 start) {
    mStart = start;
    // Starts with zero length until the pointer is passed in.
    UpdateLength(start);
}

void TargetArrow::UpdateLength(engine::Vector3 pointer) {
    // A pointer below the start is raised to its height: start (0, -300) and pointer (50, -400)
    // end at (50, -300).
    mEnd = {pointer.x, std::max(pointer.y, mStart.y), mStart.z};
    mLine->SetPositions({mStart, mEnd});
    mLine->SetEnabled(true);
    mHead->SetEnabled(true);
    mHead->GetTransform().SetPosition(mEnd);
}

void TargetArrow::Hide() {
    mLine->SetEnabled(false);
    mHead->SetEnabled(false);
}

bool TargetArrow::IsShown() const {
    return mLine->IsEnabled();
}
