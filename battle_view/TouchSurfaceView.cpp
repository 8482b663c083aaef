/*
 * Draws one slot's touch surface from a small state: mode, hover, range mark and arrows. The
 * setters change that state and end in Redraw, which derives the visibility and colours of the
 * panel and arrows from it. Init must run before any setter, because Redraw uses the boxes it
 * creates and the range mark reads its slot.
 */
#include "battle_view/TouchSurfaceView.h"

#include "battle/BoardSlotRegistry.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "engine/core/SpriteRenderer.h"

namespace {

constexpr engine::Vector2 kArrowSize{24, 40};
constexpr float kArrowStep = 60;

}  // namespace

void TouchSurfaceView::Init(BoardSlot& slot, engine::Vector3 position, engine::Vector2 size) {
    using namespace BattleViewColors;
    mSlot = &slot;
    mPosition = position;
    mSize = size;
    mPanel = &BoardShapes::AddBox(GetGameObject(), "Panel", position, size, kSurfaceDrop, kSurfaceOrder);
    // The arrows stand on the edge that faces the other team.
    const float edge = (slot.bIsMyTeam ? 1.0f : -1.0f) * (size.y / 2 + kArrowSize.y / 2);
    for (std::size_t k = 0; k < mArrowMarks.size(); ++k) {
        // The arrows sit at x -60, 0 and 60, in the order left, across, right; a surface 100 high
        // puts them 70 from its centre, up for the own team and down for the other.
        const engine::Vector3 at{(static_cast<float>(k) - 1) * kArrowStep, edge, 0};
        mArrowMarks[k] = &BoardShapes::AddBox(GetGameObject(), "HintArrow", position + at, kArrowSize, kArrow,
                                              kSurfaceOrder + 1);
    }
    Redraw();
}

void TouchSurfaceView::SetMode(Mode mode) {
    mMode = mode;
    // A new mode starts unhovered, so the caller has to set the hover again afterwards.
    mHover = false;
    Redraw();
}

void TouchSurfaceView::SetHover(bool hover) {
    // A hover in Hidden or Range mode is dropped, which also keeps the arrows off there.
    mHover = hover && (mMode == Mode::Drop || mMode == Mode::Target);
    Redraw();
}

void TouchSurfaceView::SetEnableAttackRangePanel(bool enable) {
    // Set before SetMode, whose Redraw already picks the range colour from it.
    mRangeRed = enable && mSlot->currentOnUnitBaseObject.Get() != nullptr;
    SetMode(enable ? Mode::Range : Mode::Hidden);
}

void TouchSurfaceView::SetHoverArrows(const std::array<TouchPointHints::ArrowPair, 3>& arrows) {
    mArrows = arrows;
    Redraw();
}

bool TouchSurfaceView::Contains(engine::Vector3 world) const {
    return (mMode == Mode::Drop || mMode == Mode::Target) &&
           BoardShapes::BoxContains(mPosition, mSize, world);
}

void TouchSurfaceView::Redraw() {
    using namespace BattleViewColors;
    mPanel->SetEnabled(mMode != Mode::Hidden);
    if (mMode == Mode::Range) {
        mPanel->SetColor(mRangeRed ? kRangeOccupied : kRangeEmpty);
    } else {
        mPanel->SetColor(mHover ? kSurfaceHover : mMode == Mode::Target ? kSurfaceTarget : kSurfaceDrop);
    }
    for (std::size_t k = 0; k < mArrowMarks.size(); ++k) {
        const TouchPointHints::ArrowPair& arrow = mArrows[k];
        mArrowMarks[k]->SetEnabled(mHover && (arrow.normal || arrow.target));
        mArrowMarks[k]->SetColor(arrow.target ? kSurfaceTarget : kArrow);
    }
}
