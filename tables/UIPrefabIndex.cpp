#include "tables/UIPrefabIndex.h"

namespace {
template <class Row>
void AppendPreloads(const Table<Row>* rows, OrderedMap<PreLoadType, UIPrefabIndex::PrefabList>& lists) {
    if (rows == nullptr)
        return;
    for (const auto& [key, row] : *rows) {
        if (row.GetPreloadState() == PreLoadType::None)
            continue;
        lists.GetOrAdd(row.GetPreloadState()).push_back(std::make_shared<Row>(row));
    }
}

template <class Row>
std::shared_ptr<const iUIPrefab> Copy(const Table<Row>* rows, std::int32_t index) {
    const Row* row = rows ? rows->Find(index) : nullptr;
    return row ? std::make_shared<Row>(*row) : nullptr;
}
}  // namespace

void UIPrefabIndex::Rebuild(const Table<UIPrefabTable>* bundleRows,
                            const Table<ResourceUIPrefabTable>* builtInRows) {
    mUIPreLoading.Clear();
    AppendPreloads(bundleRows, mUIPreLoading);
    AppendPreloads(builtInRows, mUIPreLoading);
}

std::shared_ptr<const iUIPrefab> UIPrefabIndex::GetPrefabData(
    std::int32_t index, const Table<UIPrefabTable>* bundleRows,
    const Table<ResourceUIPrefabTable>* builtInRows) {
    return index < kFirstBundlePrefabId ? Copy(builtInRows, index) : Copy(bundleRows, index);
}

std::optional<GoodsShowWidgetTable> UIPrefabIndex::GetWidgetSwitchTable(const std::string& prefabName) const {
    const GoodsShowWidgetTable* row = mGoodsShowWidget.Find(prefabName);
    return row ? std::optional<GoodsShowWidgetTable>(*row) : std::nullopt;
}
