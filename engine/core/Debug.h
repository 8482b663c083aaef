#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string context;  // name of the object the line concerns, if any
};

// The engine log. Every line goes to the installed sink (tests capture it) and, unless muted, to the console
// (stdout for plain lines, stderr for the rest), where warnings and errors repeated within a minute are
// counted instead of shown.
class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;
    // Whether a line is for the console as well as the sink; every line is, unless a filter says otherwise.
    using ConsoleFilter = std::function<bool(const LogEntry&)>;

    static void Log(std::string_view message, const GameObject* context = nullptr);
    static void LogWarning(std::string_view message, const GameObject* context = nullptr);
    static void LogError(std::string_view message, const GameObject* context = nullptr);
    static void LogException(const std::exception& exception, const GameObject* context = nullptr);
    static void LogException(std::string_view what, const GameObject* context = nullptr);

    // Replaces the sink and returns the previous one; an empty sink restores the console.
    static Sink SetSink(Sink sink);
    static void SetConsoleEcho(bool echo);
    // A program keeps the lines its user cannot use off the console (they still reach the sink); an empty
    // filter shows every line again.
    static void SetConsoleFilter(ConsoleFilter filter);
    // The console shows a warning or error repeated within a minute once, then its count; this shows the
    // counts still held.
    static void FlushRepeatedLines();

private:
    static void Write(LogType type, std::string_view message, const GameObject* context);
};

}  // namespace engine
