#include "ui/UISpritePivot.h"

#include "engine/core/Transform.h"

engine::ui::LocalRect UISpritePivot::GetPictureRect() const {
    const float w = GetWidth();
    const float h = GetHeight();
    const float left = -mPivotCustom.x * w;
    const float bottom = -mPivotCustom.y * h;
    return {left, bottom, left + w, bottom + h};
}

std::array<engine::Vector3, 4> UISpritePivot::GetWorldCorners() const {
    const engine::ui::LocalRect rect = GetPictureRect();
    const engine::Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.left, rect.bottom, 0}),
            transform.TransformPoint({rect.left, rect.top, 0}),
            transform.TransformPoint({rect.right, rect.top, 0}),
            transform.TransformPoint({rect.right, rect.bottom, 0})};
}
