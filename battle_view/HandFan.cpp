/*
 * Spreads cards evenly along a circle, symmetric about the hand anchor. Layout clamps the count
 * first, then takes the radius and the step for it.
 */
#include "battle_view/HandFan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::int32_t HandFan::Clamped(std::int32_t cardCount) const {
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    return std::clamp(cardCount, 0, std::max(mSettings.pivotCount, 0));
}

float HandFan::Radius(std::int32_t cardCount) const {
    // With the default settings 4 cards leave 6 places empty: the radius is 30 + 6 = 36 and the
    // step 6 + 3 = 9 degrees.
    return mSettings.posLength +
           mSettings.posRound * static_cast<float>(mSettings.pivotCount - Clamped(cardCount));
}

float HandFan::StepAngle(std::int32_t cardCount) const {
    return mSettings.angleLength +
           mSettings.angleRound * static_cast<float>(mSettings.pivotCount - Clamped(cardCount));
}

std::vector<HandFan::Place> HandFan::Layout(std::int32_t cardCount) const {
    const std::int32_t count = Clamped(cardCount);
    const float radius = Radius(count);
    const float step = StepAngle(count);
    std::vector<Place> places;
    places.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 1; i <= count; ++i) {
        // Centres the fan: 4 cards at a step of 9 stand at -13.5, -4.5, 4.5 and 13.5 degrees.
        const float angle = step * (static_cast<float>(i) - 0.5f - static_cast<float>(count) / 2.0f);
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        // The card sits on the circle around a centre one radius below the anchor.
        const float scaled = radius * mSettings.worldScale;
        Place place;
        place.angleDegrees = angle;
        place.offset = {scaled * std::sin(radians), scaled * std::cos(radians) - scaled, 0};
        place.tiltDegrees = mSettings.cardAngle - angle;
        places.push_back(place);
    }
    return places;
}
