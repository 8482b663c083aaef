/*
 * Holds the battle constants as plain typed members and declares the field list that ties them to
 * table text. A freshly made object has every number at zero and an empty list of replay versions,
 * so a constant that nothing fills in reads as zero.
 */
#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <vector>

// Battle constants, from the keyword/value file "config_BE.csv" (times in seconds).
struct BEConfiguration {
    std::int32_t playerAgi = 0;
    std::int32_t turnOver = 0;
    std::int32_t turnLimit = 0;
    std::int32_t emptyCardDmg = 0;
    std::int32_t maxMana = 0;
    std::int32_t maxCardOnHand = 0;
    std::int32_t maxCard = 0;
    std::int32_t mulliganCount = 0;
    std::int64_t mulliganTime = 0;
    std::int32_t slotMax = 0;
    float aiKillWeight = 0.0f;
    float aiMyKillWeight = 0.0f;
    std::int32_t baseHPLow = 0;
    // An integer time holds whole seconds only, so a value such as 0.5 needs one of the float
    // members.
    std::int32_t turnBoringTime = 0;
    std::int32_t reconnectExpireTime = 0;
    std::int32_t disconnectDetectTime = 0;
    std::int32_t unstableDetectTime = 0;
    std::int32_t deckSameCardLimit = 0;
    float unitActionDelay = 0.0f;
    float unitActionDelayBuff = 0.0f;
    float unitActionDelayDeath = 0.0f;
    float unitActionDelayDeffenderBuff = 0.0f;
    float unitAttackStrongMotion = 0.0f;
    float unitAttackMoveTime = 0.0f;
    float unitAttackReturnTime = 0.0f;
    float unitAttackEndTime = 0.0f;
    float playerActionDelay = 0.0f;
    float userCardDelay = 0.0f;
    std::int32_t matchingExpandInterval = 0;
    std::int32_t matchingExpandLimit = 0;
    std::int32_t matchingFailTime = 0;
    std::int32_t nonGradeCardSN = 0;
    std::int64_t exchangeRateCBT = 0;
    std::int64_t potRewardCBT = 0;
    // The only member that can be empty, so check its size before taking an element.
    std::vector<std::int32_t> replayVersion;
    float replayActionDelay = 0.0f;
    float unitEndTurnDelay = 0.0f;
    float cardHandToDeckDelay = 0.0f;
    float cardDeckToHandDelay = 0.0f;
    float passTurnDelay = 0.0f;
    float actionCompleteDeley = 0.0f;
    float systemEffectStartDeley = 0.0f;
    float systemEffectStartEndDeley = 0.0f;
    float unitEndRoundDelay = 0.0f;
    float syncRetryTime = 0.0f;

    // Static, so the list belongs to the type and can be asked for without an object.
    static const RowFields<BEConfiguration>& Fields();
};
