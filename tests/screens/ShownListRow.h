#pragma once

#include "engine/core/GameObject.h"
#include "ui/UIListView.h"

namespace engine::testing {

// The component Row of the first shown row among the list's first rows for which matches(row) holds; null
// when none does. Rows a list keeps pooled but hidden never match.
template <class Row, class Matches>
Row* FindShownListRow(const UIListView& list, int rows, Matches&& matches) {
    for (int i = 0; i < rows; ++i) {
        GameObject* object = list.GetItemObject(i);
        Row* row = object && object->IsActiveSelf() ? object->GetComponent<Row>() : nullptr;
        if (row && matches(*row)) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace engine::testing
