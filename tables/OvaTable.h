#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>
#include <vector>

// A battle video entry; no file is read into it.
struct OvaTable {
    std::int16_t stageLock = 0;
    std::int32_t index = 0;
    std::int32_t name = 0;
    std::vector<std::int32_t> actor;
    float mb_kr = 0.0f;
    float mb_jp = 0.0f;
    std::string thumbnail;
    std::string subtitles;
    std::vector<std::string> kr;
    std::vector<std::string> jp;

    static const RowFields<OvaTable>& Fields();
};
