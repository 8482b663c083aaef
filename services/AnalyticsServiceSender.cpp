/*
 * Turns an event's text values into typed JSON, wraps them with time, environment and name, and
 * appends the result to the analytics file as one line. A failed append is logged and the event is
 * not retried.
 */
#include "services/AnalyticsServiceSender.h"

#include <charconv>
#include <chrono>
#include <cstdint>

#include "engine/codec/Json.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace {

template <class Number>
Number ParseNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, while "12.5" read as an integer stops at the
    // dot, logs a warning and gives 0.
    if (error != std::errc{} || end != text.data() + text.size()) {
        engine::Debug::LogWarning("Analytics value is no number: " + text);
        return Number{};
    }
    return value;
}

engine::codec::Json ConvertValue(const LogData& data) {
    switch (data.mValueType) {
        case LogValueType::Int:
            return engine::codec::Json(ParseNumber<std::int64_t>(data.mValuie));
        case LogValueType::Float:
            return engine::codec::Json(ParseNumber<double>(data.mValuie));
        case LogValueType::String:
            break;
    }
    // Strings leave the switch to arrive here, and so would a type value outside the enumeration.
    return engine::codec::Json(data.mValuie);
}

}  // namespace

void AnalyticsServiceSender::Send(std::string_view eventName, const ValueMap& values) {
    engine::codec::Json converted = engine::codec::Json::MakeObject();
    for (const auto& [name, data] : values)
        converted.Set(name, ConvertValue(data));
    // The clock's time is cut to whole milliseconds before it is stored as an integer.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        engine::Application::GetClock().UtcNow().time_since_epoch());
    engine::codec::Json event = engine::codec::Json::MakeObject();
    event.Set("time", static_cast<std::int64_t>(now.count()));
    event.Set("environment", mEnvironment);
    event.Set("name", eventName);
    event.Set("values", std::move(converted));
    if (!mFile.Append(event.Dump()))
        engine::Debug::LogWarning("Cannot record the analytics event " + std::string(eventName));
}
