#pragma once

#include "ui/IUIInfoData.h"

// A window opening record of one flag.
struct UIBoolInfoData : IUIInfoData {
    explicit UIBoolInfoData(bool value) : mValue(value) {}
    bool mValue = false;
};
