/*
 * Provides the field lists for the two kinds of text row. Both have the same two columns, so one
 * template builds the list, and each row type keeps its own static instance.
 */
#include "tables/TextTable.h"

namespace {
// Row is the derived type, because RowFields is typed by the row it fills; the members themselves
// come from the shared base TextRow.
template <class Row>
RowFields<Row> TextFields() {
    return {ROW_FIELD(Row, index), ROW_FIELD(Row, text)};
}
}  // namespace

// The template runs once, on the first call; later calls return the same list.
const RowFields<TextTable>& TextTable::Fields() {
    static const RowFields<TextTable> fields = TextFields<TextTable>();
    return fields;
}

// This list is a separate object from the one in TextTable, since RowFields<TextTable> and
// RowFields<ResourceTextTable> are unrelated types.
const RowFields<ResourceTextTable>& ResourceTextTable::Fields() {
    static const RowFields<ResourceTextTable> fields = TextFields<ResourceTextTable>();
    return fields;
}
