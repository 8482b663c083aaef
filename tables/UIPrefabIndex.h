#pragma once

#include "tables/GoodsShowWidgetTable.h"
#include "tables/OrderedMap.h"
#include "tables/Table.h"
#include "tables/UIPrefabTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Window templates: the lists to load in advance per scene kind, the lookup of a template by id
// across the built-in and the downloaded table, and the top-widget switch per window.
class UIPrefabIndex {
public:
    // Rows are held as copies, so the lists stay valid while the downloaded tables are reloaded.
    using PrefabList = std::vector<std::shared_ptr<const iUIPrefab>>;

    static constexpr std::int32_t kFirstBundlePrefabId = 30000;

    // PreLoadingDataWrpping: the downloaded rows first, then the built-in ones.
    void Rebuild(const Table<UIPrefabTable>* bundleRows, const Table<ResourceUIPrefabTable>* builtInRows);
    const PrefabList* GetUIPreLoadingData(PreLoadType preLoad) const { return mUIPreLoading.Find(preLoad); }

    static std::shared_ptr<const iUIPrefab> GetPrefabData(std::int32_t index,
                                                          const Table<UIPrefabTable>* bundleRows,
                                                          const Table<ResourceUIPrefabTable>* builtInRows);

    // No load pass reads the widget switch file, so this answers empty until one does.
    std::optional<GoodsShowWidgetTable> GetWidgetSwitchTable(const std::string& prefabName) const;

private:
    OrderedMap<PreLoadType, PrefabList> mUIPreLoading;
    OrderedMap<std::string, GoodsShowWidgetTable> mGoodsShowWidget;
};
