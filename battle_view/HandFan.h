#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

// A side's hand fan: one pivot per hand place around a centre behind the hand; fewer cards make a wider and
// more open fan. Places rise in world x on both sides, so the fan's order is the hand's order.
class HandFan {
public:
    struct Settings {
        std::int32_t pivotCount = 10;
        float posLength = 30;     // fan radius
        float posRound = 1;       // radius added per place left empty
        float angleLength = 6;    // degrees between neighbouring places
        float angleRound = 0.5f;  // degrees added per place left empty
        float cardAngle = 0;      // tilt of each card about its forward axis
        float worldScale = 1;     // world units per fan unit
    };

    // Where one card of the fan stands, relative to the hand anchor.
    struct Place {
        float angleDegrees = 0;
        engine::Vector3 offset;
        float tiltDegrees = 0;
    };

    explicit HandFan(Settings settings) : mSettings(settings) {}

    float Radius(std::int32_t cardCount) const;
    float StepAngle(std::int32_t cardCount) const;
    // The places of cardCount cards (clamped to the pivots), first place first.
    std::vector<Place> Layout(std::int32_t cardCount) const;

private:
    std::int32_t Clamped(std::int32_t cardCount) const;

    Settings mSettings;
};
