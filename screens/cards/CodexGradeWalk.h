#pragma once

#include <cstdint>
#include <vector>

class GameTableManager;

// The card library's walk through one codex row's grades: the row lists one card per grade, by position.
// The arrows wrap between the lowest and the highest grade found.
class CodexGradeWalk {
public:
    // Walks the row's cards, skipping entries of 0 or below and cards the table lacks; false when none is
    // found, and the walk then keeps its previous values.
    bool Setting(const std::vector<int64_t>& cardList, const GameTableManager& tables);
    void Previous();
    void Next();

    int32_t GetSelectGrade() const { return mSelectGrade; }
    int32_t GetMinGrade() const { return mMinGrade; }
    int32_t GetMaxGrade() const { return mMaxGrade; }
    int64_t GetSelectCardID() const { return mSelectCardID; }

private:
    // A row shorter than the grade has no card there: card 0, which draws nothing.
    int64_t CardAtGrade(int32_t grade) const;
    bool IsGrade() const;

    std::vector<int64_t> mCardList;
    int32_t mMinGrade = 0;
    int32_t mMaxGrade = 0;
    int32_t mSelectGrade = 0;
    int64_t mSelectCardID = 0;
};
