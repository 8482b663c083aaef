#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// How often the player has bought one product.
struct PurchaseApiData {
    int32_t productId = 0;
    int32_t date = 0;
    int16_t count = 0;  // times bought
    int64_t available = 0;
    bool isCash = false;

    // True when other is a cash purchase, else when product, date and count match.
    bool Equals(const PurchaseApiData& other) const;
    // Copies every field but isCash.
    void CopyTo(PurchaseApiData& other) const;
};

template <>
struct engine::codec::Fields<PurchaseApiData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("productId", &PurchaseApiData::productId),
                        engine::codec::Field("date", &PurchaseApiData::date),
                        engine::codec::Field("count", &PurchaseApiData::count),
                        engine::codec::Field("available", &PurchaseApiData::available),
                        engine::codec::Field("isCash", &PurchaseApiData::isCash));
};

// The player's purchase records by product.
class PurchaseApiDatas : public KeyedDatas<int32_t, PurchaseApiData, &PurchaseApiData::productId> {
public:
    using KeyedDatas::SetData;
    // Adds or replaces; the flag changes nothing.
    void SetData(RecordPtr sData, bool bAddValue);
    // How often the product was bought; 0 when never.
    int16_t GetBuyCount(int32_t productId) const;
};
