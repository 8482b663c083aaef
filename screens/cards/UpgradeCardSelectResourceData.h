#pragma once

#include <cstdint>
#include <vector>

// The upgrade screen's choice, which the grid reads to filter and to show its buttons. Serials only, so a
// card record replaced by a reply is looked up afresh.
struct UpgradeCardSelectResourceData {
    static constexpr int kMaxResourceCount = 3;

    int64_t sUpgradeTargetCardSN = 0;  // 0 = no target
    std::vector<int64_t> mResourceCardList;

    bool HasTarget() const { return sUpgradeTargetCardSN != 0; }
    bool HasResource(int64_t cardSN) const;
};
