/*
 * Groups copies of the products on sale by tab, sorts each group once in `Rebuild`, and serves
 * lookups from the sorted lists. A change in sold-out state shows only after the next `Rebuild`.
 */
#include "tables/ShopTabIndex.h"

#include <algorithm>
#include <limits>

void ShopTabIndex::Rebuild(const Table<ShopTable>* table, const SoldOutCheck& isSoldOut) {
    mTabs.Clear();
    if (table == nullptr)
        return;
    for (const auto& [key, product] : *table) {
        if (product.onSale >= 1)
            mTabs.GetOrAdd(product.tab).push_back(product);
    }
    mTabs.ForEachValue([&](std::vector<ShopTable>& products) {
        std::stable_sort(products.begin(), products.end(), [&](const ShopTable& x, const ShopTable& y) {
            // An empty check function counts every product as not sold out. It is asked again on
            // each comparison, so its answers must not change during the sort.
            const bool xSoldOut = isSoldOut && isSoldOut(x);
            const bool ySoldOut = isSoldOut && isSoldOut(y);
            // Only one of the two is sold out here: `x` goes first exactly when that one is `y`.
            if (xSoldOut != ySoldOut)
                return ySoldOut;
            if (x.sort != y.sort)
                return x.sort > y.sort;
            return x.index < y.index;
        });
    });
}

const std::vector<ShopTable>& ShopTabIndex::GetTabShopTableList(std::int32_t tab) const {
    static const std::vector<ShopTable> kNone;
    // Tabs are keyed by 16 bits; without this check 65537 would be narrowed to 1 and return that
    // tab's products.
    if (tab < std::numeric_limits<std::int16_t>::min() || tab > std::numeric_limits<std::int16_t>::max())
        return kNone;
    const auto* products = mTabs.Find(static_cast<std::int16_t>(tab));
    return products ? *products : kNone;
}

std::optional<ShopTable> ShopTabIndex::GetTabShopTable(std::int32_t tab, std::int32_t shopId) const {
    for (const ShopTable& product : GetTabShopTableList(tab)) {
        if (product.index == shopId)
            return product;
    }
    return std::nullopt;
}
