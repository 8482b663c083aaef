#pragma once

// The process-wide counters that hand out stencil references to card views and slots to render-texture
// cards. Each cycles through a fixed range with no record of what is still on screen, so a view drawn a
// whole range later shares its number with an earlier one.
class CardMaskReference {
public:
    static constexpr float kReferenceFirst = 100;
    static constexpr float kReferenceLast = 170;
    static constexpr float kInGameCardInfoFirst = 171;
    static constexpr float kInGameCardInfoLast = 200;
    static constexpr float kRanderTextureOffFirst = 1;
    static constexpr float kRanderTextureOffLast = 100;

    // Each advances its counter and answers the new value: 101..170, then 100, then 101 again.
    static float ExpedirReferenceID();
    // 172..200, then 171.
    static float ExpedirInGameCardInfoReferenceID();
    // 2..100, then 1.
    static float ExpedirRanderTextureOffID();

    // Back to the starting values (a fresh process).
    static void Reset();

private:
    static float Advance(float& counter, float first, float last);

    static float CurrentReference;
    static float CurrentInGameCardInfoReferenceReference;
    static float CurrentRanderTextureOffID;
};
