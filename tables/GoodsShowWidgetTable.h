#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>
#include <vector>

// The top widgets shown over one window ("widget_switch.csv").
struct GoodsShowWidgetTable {
    std::int32_t index = 0;
    std::int32_t lobbyUi = 0;
    std::vector<std::int32_t> widgetList;
    std::string prefabName;

    static const RowFields<GoodsShowWidgetTable>& Fields();
};
