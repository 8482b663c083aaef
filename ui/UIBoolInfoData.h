#pragma once

#include "ui/IUIInfoData.h"

// A window's one switch, handed over when it opens.
struct UIBoolInfoData : IUIInfoData {
    UIBoolInfoData() = default;
    explicit UIBoolInfoData(bool value) : mValue(value) {}

    bool mValue = false;
};
