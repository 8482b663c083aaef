/*
 * Keeps entries in a vector for their order and a map from name to vector position for lookup;
 * positions stay valid because entries are replaced in place and removed only all together.
 */
#include "services/BundleCatalogue.h"

#include <utility>

#include "services/BundleManifest.h"

std::shared_ptr<BundleHash> BundleCatalogue::Find(std::string_view name) const {
    const auto found = mPositions.find(std::string(name));
    return found == mPositions.end() ? nullptr : mOrder[found->second];
}

void BundleCatalogue::Put(std::shared_ptr<BundleHash> entry) {
    const auto [position, added] = mPositions.try_emplace(entry->name, mOrder.size());
    if (added)
        mOrder.push_back(std::move(entry));
    else
        mOrder[position->second] = std::move(entry);
}

void BundleCatalogue::Clear() {
    mOrder.clear();
    mPositions.clear();
}
