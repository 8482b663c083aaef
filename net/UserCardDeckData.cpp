/*
 * Resolves the serials of a saved deck in two steps: the owned-card list gives the card, then the
 * grade lookup gives the grade for its index. A serial that fails either step is skipped, so a
 * deck may name cards the player does not own. The grade lookup is a parameter, which lets a
 * caller replace the card table.
 */
#include "net/UserCardDeckData.h"

#include <algorithm>

#include "tables/GameTableManager.h"

std::optional<int16_t> UserCardDeckData::TableCardGrade(int64_t cardIndex) {
    const CardWappingTable* card = GameTableManager::Instance().GetCardWappingTable(cardIndex);
    if (!card) {
        return std::nullopt;
    }
    return card->table.grade;
}

int16_t UserCardDeckData::GetMinCardGrade(const CardDatas& userCardList,
                                          const CardGradeLookup& gradeOf) const {
    std::optional<int16_t> lowest;
    for (const int64_t serial : mDeckCardList) {
        const CardDatas::RecordPtr card = userCardList.GetData(serial);
        if (!card) {
            continue;
        }
        const std::optional<int16_t> grade = gradeOf(card->mIndex);
        if (!grade) {
            continue;
        }
        lowest = lowest ? std::min(*lowest, *grade) : *grade;
        // Zero is taken as the lowest grade, so the scan can stop: grades 3, 0, 2 give 0 without
        // looking at the last card.
        if (*lowest == 0) {
            break;
        }
    }
    return lowest.value_or(0);
}

int32_t UserCardDeckData::GetDeckCount(const CardDatas& userCardList, const CardGradeLookup& gradeOf) const {
    int32_t count = 0;
    for (const int64_t serial : mDeckCardList) {
        const CardDatas::RecordPtr card = userCardList.GetData(serial);
        if (card && gradeOf(card->mIndex)) {
            ++count;
        }
    }
    return count;
}

// Since 0 also means not held, a serial of 0 cannot be told from a miss.
int64_t UserCardDeckData::FindDeckCard(int64_t nCardSN) const {
    const bool held = std::find(mDeckCardList.begin(), mDeckCardList.end(), nCardSN) != mDeckCardList.end();
    return held ? nCardSN : 0;
}

int64_t UserCardDeckDatas::FindDeckCard(int64_t cardSN) const {
    for (const auto& [key, deck] : Datas) {
        if (const int64_t found = deck->FindDeckCard(cardSN); found != 0) {
            return found;
        }
    }
    return 0;
}
