#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// The chance and price of upgrading a card of one grade.
struct UpgradeCardProbabilityData {
    int32_t id = 0;           // the card grade it applies to
    int32_t probability = 0;  // success chance per mille
    int32_t price = 0;        // upgrade fee
};

template <>
struct engine::codec::Fields<UpgradeCardProbabilityData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("id", &UpgradeCardProbabilityData::id),
                        engine::codec::Field("probability", &UpgradeCardProbabilityData::probability),
                        engine::codec::Field("price", &UpgradeCardProbabilityData::price));
};

using UpgradeCardProbabilityDatas =
    KeyedDatas<int32_t, UpgradeCardProbabilityData, &UpgradeCardProbabilityData::id>;
