#pragma once

#include <cstdint>
#include <string>

// The deck rules and slot prices of the configuration tables, read each time they are used.
class DeckRules {
public:
    static int32_t MaxCard();
    static int32_t SameCardLimit();
    static int32_t SlotMax();
    static int32_t SlotAddCost();
    // "{count}/{max}" in the complete-deck look when the count equals the deck size.
    static std::string CountText(int32_t count);
};
