#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace Duelframe {
class Player;
}

// The sides of a battle in their fixed order, held in place: a battle has its own side and the other one,
// and the look-ups that list them run on every action.
class BattleSides {
public:
    static constexpr std::size_t kMaxSides = 2;

    void Add(Duelframe::Player* side) {
        if (mCount == kMaxSides) {
            throw std::length_error("a battle has two sides");
        }
        mSides[mCount++] = side;
    }

    std::size_t size() const { return mCount; }
    bool empty() const { return mCount == 0; }
    Duelframe::Player* operator[](std::size_t index) const { return mSides[index]; }
    Duelframe::Player* const* begin() const { return mSides.data(); }
    Duelframe::Player* const* end() const { return mSides.data() + mCount; }

private:
    std::array<Duelframe::Player*, kMaxSides> mSides{};
    std::size_t mCount = 0;
};
