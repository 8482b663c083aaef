#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>
#include <vector>

// One keyword/value row of a configuration file; the values are written in braces.
struct ConfigurationData {
    std::int32_t index = 0;
    std::string keyword;
    std::vector<std::string> value;

    static const RowFields<ConfigurationData>& Fields();
};
