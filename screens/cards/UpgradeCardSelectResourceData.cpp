/*
 * Tells whether a serial is among the chosen resources, by a linear search.
 */
#include "screens/cards/UpgradeCardSelectResourceData.h"

#include <algorithm>

bool UpgradeCardSelectResourceData::HasResource(int64_t cardSN) const {
    return std::find(mResourceCardList.begin(), mResourceCardList.end(), cardSN) != mResourceCardList.end();
}
