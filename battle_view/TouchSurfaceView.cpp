#include "battle_view/TouchSurfaceView.h"

#include <cmath>

#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "engine/core/SpriteRenderer.h"

void TouchSurfaceView::Init(BoardSlot& slot, engine::Vector3 position, engine::Vector2 size) {
    mSlot = &slot;
    mPosition = position;
    mSize = size;
    mPanel = &BoardShapes::AddBox(GetGameObject(), "Panel", position, size, BattleViewColors::kSurfaceDrop,
                                  BattleViewColors::kSurfaceOrder);
    Redraw();
}

void TouchSurfaceView::SetMode(Mode mode) {
    mMode = mode;
    mHover = false;
    Redraw();
}

void TouchSurfaceView::SetHover(bool hover) {
    mHover = hover && mMode != Mode::Hidden;
    Redraw();
}

bool TouchSurfaceView::Contains(engine::Vector3 world) const {
    return mMode != Mode::Hidden && std::fabs(world.x - mPosition.x) <= mSize.x / 2 &&
           std::fabs(world.y - mPosition.y) <= mSize.y / 2;
}

void TouchSurfaceView::Redraw() {
    using namespace BattleViewColors;
    mPanel->SetEnabled(mMode != Mode::Hidden);
    mPanel->SetColor(mHover ? kSurfaceHover : mMode == Mode::Target ? kSurfaceTarget : kSurfaceDrop);
}
