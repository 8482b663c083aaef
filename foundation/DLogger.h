#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "foundation/Text.h"

namespace GameCore::Utils {

// The tagged debug log. Call it through the DLOGGER_* macros below: they compile to nothing, arguments
// included, unless the build defines DEBUG_LOG (NETWORK_LOG for DLOGGER_TLOG_NETWORK). Every line starts
// "[DLogger] "; with no arguments the format is written unchanged, braces included.
class DLogger {
public:
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        engine::Debug::Log(Line("", Text::Format(format, args...)));
    }
    template <class... Args>
    static void TLog(std::string_view format, const Args&... args) {
        engine::Debug::Log(Line(TimeTag("green"), Text::Format(format, args...)));
    }
    // Secrets (passwords, session ids, tokens, keys, signatures) are masked before the line is written.
    template <class... Args>
    static void TLogNetwork(std::string_view format, const Args&... args) {
        engine::Debug::Log(Line(TimeTag("blue"), Redacted(Text::Format(format, args...))));
    }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        engine::Debug::LogWarning(Line("", Text::Format(format, args...)));
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        engine::Debug::LogError(Line("<color=red>", Text::Format(format, args...) + "</color>"));
    }
    template <class... Args>
    static void TError(std::string_view format, const Args&... args) {
        engine::Debug::LogError(Line(TimeTag("red"), Text::Format(format, args...)));
    }
    static void Exception(const std::exception& exception, const engine::GameObject* context = nullptr) {
        engine::Debug::LogException(exception, context);
    }

    // The device's local time as "yyyy-MM-dd-HH:mm:ss".
    static std::string LocalTimeText();

private:
    static std::string Line(std::string_view tag, std::string_view message);
    static std::string TimeTag(std::string_view color);
    static std::string Redacted(std::string_view message);
};

}  // namespace GameCore::Utils

#if defined(DEBUG_LOG)
#define DLOGGER_LOG(...) ::GameCore::Utils::DLogger::Log(__VA_ARGS__)
#define DLOGGER_TLOG(...) ::GameCore::Utils::DLogger::TLog(__VA_ARGS__)
#define DLOGGER_WARNING(...) ::GameCore::Utils::DLogger::Warning(__VA_ARGS__)
#define DLOGGER_ERROR(...) ::GameCore::Utils::DLogger::Error(__VA_ARGS__)
#define DLOGGER_TERROR(...) ::GameCore::Utils::DLogger::TError(__VA_ARGS__)
#define DLOGGER_EXCEPTION(...) ::GameCore::Utils::DLogger::Exception(__VA_ARGS__)
#else
#define DLOGGER_LOG(...) static_cast<void>(0)
#define DLOGGER_TLOG(...) static_cast<void>(0)
#define DLOGGER_WARNING(...) static_cast<void>(0)
#define DLOGGER_ERROR(...) static_cast<void>(0)
#define DLOGGER_TERROR(...) static_cast<void>(0)
#define DLOGGER_EXCEPTION(...) static_cast<void>(0)
#endif

#if defined(NETWORK_LOG)
#define DLOGGER_TLOG_NETWORK(...) ::GameCore::Utils::DLogger::TLogNetwork(__VA_ARGS__)
#else
#define DLOGGER_TLOG_NETWORK(...) static_cast<void>(0)
#endif

// Declared for call sites that state expectations; they write nothing in any build.
#define DLOGGER_LOG_ASSERTION(...) static_cast<void>(0)
#define DLOGGER_ASSERT(...) static_cast<void>(0)
