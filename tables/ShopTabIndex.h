#pragma once

#include "tables/OrderedMap.h"
#include "tables/ShopTable.h"
#include "tables/Table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The products on sale per shop tab, sorted once when the shop table is loaded: products not sold out
// first, then the larger `sort`, then the smaller `index`.
class ShopTabIndex {
public:
    using SoldOutCheck = std::function<bool(const ShopTable&)>;

    void Rebuild(const Table<ShopTable>* table, const SoldOutCheck& isSoldOut);

    // The tab's sorted products; an empty list for a tab without products.
    const std::vector<ShopTable>& GetTabShopTableList(std::int32_t tab) const;
    std::optional<ShopTable> GetTabShopTable(std::int32_t tab, std::int32_t shopId) const;

    const OrderedMap<std::int16_t, std::vector<ShopTable>>& Tabs() const { return mTabs; }

private:
    OrderedMap<std::int16_t, std::vector<ShopTable>> mTabs;
};
