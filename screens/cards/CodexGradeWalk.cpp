/*
 * Setting finds the grade range and first card of a row; Previous and Next then step the grade and
 * look up its card by position.
 */
#include "screens/cards/CodexGradeWalk.h"

#include "shell/CardFilterData.h"
#include "tables/GameTableManager.h"

bool CodexGradeWalk::Setting(const std::vector<int64_t>& cardList, const GameTableManager& tables) {
    bool found = false;
    for (const int64_t card : cardList) {
        const CardWappingTable* row = card > 0 ? tables.GetCardWappingTable(card) : nullptr;
        if (!row)
            continue;
        // The first card found sets the minimum and the last one the maximum, so the row must list
        // its grades in ascending order.
        if (!found) {
            mMinGrade = row->table.grade;
            mSelectCardID = card;
        }
        mMaxGrade = row->table.grade;
        found = true;
    }
    if (!found)
        return false;
    // Skipped entries are kept too, so that a position still equals its grade.
    mCardList = cardList;
    mSelectGrade = mMinGrade;
    return true;
}

bool CodexGradeWalk::IsGrade() const {
    return mSelectGrade >= static_cast<int32_t>(CardGradeType::Grade_0) &&
           mSelectGrade <= static_cast<int32_t>(CardGradeType::ALL);
}

int64_t CodexGradeWalk::CardAtGrade(int32_t grade) const {
    return grade >= 0 && grade < static_cast<int32_t>(mCardList.size()) ? mCardList[grade] : 0;
}

void CodexGradeWalk::Previous() {
    if (!IsGrade())
        return;
    mSelectGrade = mSelectGrade > mMinGrade ? mSelectGrade - 1 : mMaxGrade;
    mSelectCardID = CardAtGrade(mSelectGrade);
}

void CodexGradeWalk::Next() {
    if (!IsGrade())
        return;
    // With grades 0 to 3, Next goes from 3 to 0, and Previous from 0 to 3.
    mSelectGrade = mSelectGrade < mMaxGrade ? mSelectGrade + 1 : mMinGrade;
    mSelectCardID = CardAtGrade(mSelectGrade);
}
