#pragma once

#include <cstdint>
#include <string>

enum class LogValueType : int32_t { String = 0, Int = 1, Float = 2 };

// One parameter of an analytics event.
struct LogData {
    LogData(LogValueType type, std::string value) : mValueType(type), mValuie(std::move(value)) {}

    LogValueType mValueType;
    std::string mValuie;
};
