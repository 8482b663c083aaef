#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// A country whose players must accept the terms ("europe.csv", built in).
struct EuropeTable {
    std::int32_t index = 0;
    std::string code;
    std::string country;

    static const RowFields<EuropeTable>& Fields();
};
