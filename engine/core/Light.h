#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// A light's settings. The 2D backends do no lighting; the game reads and animates these values.
class Light : public Behaviour {
public:
    enum class Type { Directional, Point, Spot };

    Type GetType() const { return mType; }
    void SetType(Type type) { mType = type; }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float GetIntensity() const { return mIntensity; }
    void SetIntensity(float intensity) { mIntensity = intensity; }
    // Reach of point and spot lights in world units.
    float GetRange() const { return mRange; }
    void SetRange(float range) { mRange = range; }

private:
    Type mType = Type::Directional;
    Color mColor = Color::White();
    float mIntensity = 1;
    float mRange = 10;
};

}  // namespace engine
