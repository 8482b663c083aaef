#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// Account links, from the built-in keyword/value file "config_account.csv".
struct BuiltInConfiguration {
    std::string joinURL;
    std::string forgotPassURL;

    static const RowFields<BuiltInConfiguration>& Fields();
};
