#pragma once

#include "ui/IUIInfoData.h"

// A window opening record of one flag, whose meaning is the window's.
struct UIBoolInfoData : IUIInfoData {
    explicit UIBoolInfoData(bool value = false) : mboolVal(value) {}
    bool mboolVal = false;
};
