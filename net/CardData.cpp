/*
 * Copies wire cards into the player's keyed records and updates or sums them there; a null card or
 * an unknown serial changes nothing.
 */
#include "net/CardData.h"

#include <memory>

void CardData::CopyValue(const WebCardData* web) {
    if (web == nullptr) {
        return;
    }
    static_cast<WebCardData&>(*this) = *web;
}

void CardDatas::SetData(const WebCardData* web) {
    if (web == nullptr) {
        return;
    }
    auto card = std::make_shared<CardData>();
    card->CopyValue(web);
    SetData(std::move(card));
}

void CardDatas::SetCardLockData(int64_t cardSN, bool bLock) {
    if (const RecordPtr card = GetData(cardSN)) {
        card->mCardLock = bLock;
    }
}

int64_t CardDatas::GetAllCardPrice() const {
    // Summed in 64 bits, since a few large 32-bit prices could overflow an int32_t.
    int64_t total = 0;
    for (const auto& [serial, card] : Datas) {
        total += card->mPrice;
    }
    return total;
}
