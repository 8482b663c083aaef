#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct BundleHash;

// Manifest entries by name, walked in the order the names were first added; a replaced entry keeps its
// place. Holds the manifests' own entries, not copies.
class BundleCatalogue {
public:
    std::shared_ptr<BundleHash> Find(std::string_view name) const;
    // Adds the entry under its name, or replaces the entry already there in place.
    void Put(std::shared_ptr<BundleHash> entry);
    void Clear();

    bool Empty() const { return mOrder.empty(); }
    std::size_t Size() const { return mOrder.size(); }
    const std::vector<std::shared_ptr<BundleHash>>& Entries() const { return mOrder; }

private:
    std::vector<std::shared_ptr<BundleHash>> mOrder;
    std::unordered_map<std::string, std::size_t> mPositions;
};
