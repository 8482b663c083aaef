#pragma once

#include "engine/core/Math.h"
#include "engine/ui/AtlasSprite.h"

// An atlas sprite whose quad and world corners sit around a pivot of its own, as fractions of its size from
// its bottom-left corner, whatever the widget's pivot.
class UISpritePivot : public engine::ui::AtlasSprite {
public:
    engine::Vector2 mPivotCustom{0.5f, 0.5f};

    engine::ui::LocalRect GetCornerRect() const override { return GetPictureRect(); }

protected:
    engine::ui::LocalRect GetPictureRect() const override;
};
