#pragma once

#include <utility>
#include <vector>

class UnitBase;

// A target list lent for one resolution and handed back cleared, its room kept for the next one: passives
// resolve on every attack, and a list of their own cost each of them an allocation or two. Resolutions nest
// (a passive's effect sets off another), so every loan takes a list of its own off the shelf.
class LentUnitList {
public:
    using List = std::vector<UnitBase*>;

    LentUnitList() {
        if (!tShelf.empty()) {
            mList = std::move(tShelf.back());
            tShelf.pop_back();
        }
    }
    ~LentUnitList() {
        mList.clear();
        tShelf.push_back(std::move(mList));
    }
    LentUnitList(const LentUnitList&) = delete;
    LentUnitList& operator=(const LentUnitList&) = delete;

    List& Get() { return mList; }

private:
    static inline thread_local std::vector<List> tShelf;
    List mList;
};
