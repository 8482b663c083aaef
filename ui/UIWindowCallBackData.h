#pragma once

#include <functional>

#include "ui/IUIInfoData.h"

// A window's one action, handed over when it opens; none allowed.
struct UIWindowCallBackData : IUIInfoData {
    UIWindowCallBackData() = default;
    explicit UIWindowCallBackData(std::function<void()> callBack) : mCallBack(std::move(callBack)) {}

    std::function<void()> mCallBack;
};
