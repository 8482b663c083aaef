#pragma once

#include "tables/BEConfiguration.h"
#include "tables/FEConfiguration.h"
#include "tables/GameTableManager.h"

// The battle and contents settings of the loaded tables; defaults (all zero) before they load, so a screen
// drawn without tables shows zeros rather than failing.
inline const BEConfiguration& SystemConfiguration() {
    static const BEConfiguration kNone{};
    if (!GameTableManager::IsInstance()) {
        return kNone;
    }
    const auto& conf = GameTableManager::Instance().SystemConf();
    return conf ? *conf : kNone;
}

inline const FEConfiguration& ContentsConfiguration() {
    static const FEConfiguration kNone{};
    if (!GameTableManager::IsInstance()) {
        return kNone;
    }
    const auto& conf = GameTableManager::Instance().ContentsConf();
    return conf ? *conf : kNone;
}
