#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The bake tool scene's figure: a flat strip on two bones, bound while straight along x and then bent at its
// middle joint. Its first half is drawn in one colour and its second in another, so a bend shows.
class SkinnedStrip {
public:
    static constexpr const char* kName = "SkinnedStrip";
    static constexpr engine::Color kRootColor{0.93f, 0.76f, 0.33f, 1};
    static constexpr engine::Color kJointColor{0.29f, 0.55f, 0.85f, 1};

    struct Shape {
        float length = 160;
        float width = 24;
        float bendDegrees = 90;
    };

    // The strip's object, with its root bone "Root" and the joint "Root/Joint" below it, on the layer.
    static engine::GameObject& Create(const Shape& shape, int layer);
    static engine::Transform& JointOf(engine::GameObject& strip);
};
