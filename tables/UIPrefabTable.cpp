#include "tables/UIPrefabTable.h"

namespace {
template <class Row>
RowFields<Row> UIPrefabFields() {
    return {ROW_FIELD(Row, index), ROW_FIELD(Row, bundle), ROW_FIELD(Row, preloadstate),
            ROW_FIELD(Row, path)};
}
}  // namespace

const RowFields<UIPrefabTable>& UIPrefabTable::Fields() {
    static const RowFields<UIPrefabTable> fields = UIPrefabFields<UIPrefabTable>();
    return fields;
}

const RowFields<ResourceUIPrefabTable>& ResourceUIPrefabTable::Fields() {
    static const RowFields<ResourceUIPrefabTable> fields = UIPrefabFields<ResourceUIPrefabTable>();
    return fields;
}
