/*
 * Hands out numbers from three independent counters that wrap within fixed ranges. Each Expedir
 * call steps its own static counter through Advance, and Reset puts all three back to their first
 * values.
 */
#include "battle_view/CardMaskReference.h"

float CardMaskReference::CurrentReference = kReferenceFirst;
float CardMaskReference::CurrentInGameCardInfoReferenceReference = kInGameCardInfoFirst;
float CardMaskReference::CurrentRanderTextureOffID = kRanderTextureOffFirst;

float CardMaskReference::Advance(float& counter, float first, float last) {
    // Both ends belong to the range: with 100 and 170, 169 goes to 170 and 170 goes back to 100.
    counter = counter + 1 > last ? first : counter + 1;
    return counter;
}

float CardMaskReference::ExpedirReferenceID() {
    return Advance(CurrentReference, kReferenceFirst, kReferenceLast);
}

float CardMaskReference::ExpedirInGameCardInfoReferenceID() {
    return Advance(CurrentInGameCardInfoReferenceReference, kInGameCardInfoFirst, kInGameCardInfoLast);
}

float CardMaskReference::ExpedirRanderTextureOffID() {
    return Advance(CurrentRanderTextureOffID, kRanderTextureOffFirst, kRanderTextureOffLast);
}

void CardMaskReference::Reset() {
    CurrentReference = kReferenceFirst;
    CurrentInGameCardInfoReferenceReference = kInGameCardInfoFirst;
    CurrentRanderTextureOffID = kRanderTextureOffFirst;
}
