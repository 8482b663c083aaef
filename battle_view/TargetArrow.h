#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

// The aiming arrow of a held magic card: a band from the card to the pointer with a head at its end. It never
// points behind its start.
class TargetArrow : public engine::Behaviour {
public:
    static constexpr float kWidth = 16;

    void Awake() override;
    void ShowArrow(engine::Vector3 start);
    void UpdateLength(engine::Vector3 pointer);
    void Hide();
    bool IsShown() const;
    engine::Vector3 GetEnd() const { return mEnd; }

private:
    engine::LineRenderer* mLine = nullptr;
    engine::SpriteRenderer* mHead = nullptr;
    engine::Vector3 mStart;
    engine::Vector3 mEnd;
};
