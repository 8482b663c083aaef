/*
 * Puts the custom pivot at the local origin: a 100 x 40 sprite with pivot (0.5, 0) spans -50 to 50
 * across and 0 to 40 up.
 */
#include "ui/UISpritePivot.h"

engine::ui::LocalRect UISpritePivot::GetPictureRect() const {
    const float w = GetWidth();
    const float h = GetHeight();
    const float left = -mPivotCustom.x * w;
    const float bottom = -mPivotCustom.y * h;
    return {left, bottom, left + w, bottom + h};
}
