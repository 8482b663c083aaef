#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// An owned card as the server sends it.
struct WebCardData {
    int64_t mCardSN = 0;  // the owned card's serial
    int64_t mIndex = 0;   // its card table index
    int32_t mAtk = 0;
    int32_t mHP = 0;
    bool mNFT = false;
    int32_t mPrice = 0;
    int64_t mLimitedTime = 0;  // 0 for none; a server time until which the card is not playable
    bool mCardLock = false;    // locked by the player
    bool mOnSale = false;

    WebCardData Clone() const { return *this; }
};

template <>
struct engine::codec::Fields<WebCardData> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("mCardSN", &WebCardData::mCardSN),
        engine::codec::Field("mIndex", &WebCardData::mIndex),
        engine::codec::Field("mAtk", &WebCardData::mAtk), engine::codec::Field("mHP", &WebCardData::mHP),
        engine::codec::Field("mNFT", &WebCardData::mNFT),
        engine::codec::Field("mPrice", &WebCardData::mPrice),
        engine::codec::Field("mLimitedTime", &WebCardData::mLimitedTime),
        engine::codec::Field("mCardLock", &WebCardData::mCardLock),
        engine::codec::Field("mOnSale", &WebCardData::mOnSale));
};

// An owned card as the player's state keeps it, or one made from the card table for a battle
// (serial 0): the wire record's fields, read and written under the same names.
struct CardData : WebCardData {
    // Copies every field of the wire form; nothing when there is none.
    void CopyValue(const WebCardData* web);
    CardData Clone() const { return *this; }
};

template <>
struct engine::codec::Fields<CardData> : engine::codec::Fields<WebCardData> {};

// The owned cards by serial.
class CardDatas : public KeyedDatas<int64_t, CardData, &CardData::mCardSN> {
public:
    using KeyedDatas::SetData;
    // Stores a wire card as a new record under its serial; nothing for none.
    void SetData(const WebCardData* web);
    // Nothing when no card of that serial is owned.
    void SetCardLockData(int64_t cardSN, bool bLock);
    int64_t GetAllCardPrice() const;
};
