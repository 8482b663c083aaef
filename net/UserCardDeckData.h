#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/CardData.h"
#include "net/KeyedDatas.h"

// A saved deck as the server sends it.
struct UserCardDeckData {
    int32_t mDeckKey = 0;  // the deck slot key
    std::string mDeckName;
    std::vector<int64_t> mDeckCardList;  // card serials

    // A card's grade by its card index; none when the card table has no such card.
    using CardGradeLookup = std::function<std::optional<int16_t>(int64_t cardIndex)>;
    // The grade of the card table's row, for the lookups below.
    static std::optional<int16_t> TableCardGrade(int64_t cardIndex);

    // The smallest grade of the deck's owned cards that have a card row; 0 when there are none.
    int16_t GetMinCardGrade(const CardDatas& userCardList,
                            const CardGradeLookup& gradeOf = TableCardGrade) const;
    // The number of the deck's serials that are owned and have a card row.
    int32_t GetDeckCount(const CardDatas& userCardList,
                         const CardGradeLookup& gradeOf = TableCardGrade) const;
    // The serial when the deck holds it, else 0.
    int64_t FindDeckCard(int64_t nCardSN) const;
};

template <>
struct engine::codec::Fields<UserCardDeckData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mDeckKey", &UserCardDeckData::mDeckKey),
                        engine::codec::Field("mDeckName", &UserCardDeckData::mDeckName),
                        engine::codec::Field("mDeckCardList", &UserCardDeckData::mDeckCardList));
};

// The saved decks by deck key.
class UserCardDeckDatas : public KeyedDatas<int32_t, UserCardDeckData, &UserCardDeckData::mDeckKey> {
public:
    // The serial when any deck holds it (decks in key order), else 0.
    int64_t FindDeckCard(int64_t cardSN) const;
};
