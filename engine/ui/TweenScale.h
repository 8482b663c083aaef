#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Tweener.h"

namespace engine::ui {

// Scales its object's transform (local scale) from one scale to another.
class TweenScale : public Tweener {
public:
    Vector3 from = Vector3::One();
    Vector3 to = Vector3::One();

    Vector3 GetValue() const;
    void SetValue(Vector3 scale);

    void SetStartToCurrentValue() override { from = GetValue(); }
    void SetEndToCurrentValue() override { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
