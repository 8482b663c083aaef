#pragma once

#include <utility>

#include "ui/IUIInfoData.h"

// A plain record handed to a window that opens by class name.
template <class T>
struct UIInfoRecord : IUIInfoData {
    UIInfoRecord() = default;
    explicit UIInfoRecord(T value) : data(std::move(value)) {}

    T data;
};
