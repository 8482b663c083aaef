/*
 * Sends log lines to the console and to the installed sink. The public logging calls all end in
 * Write, which builds one LogEntry, prints it if the echo and the filter allow, and then hands it
 * to the sink whatever the console did. The sink, echo, filter and repeat counter are
 * function-local statics, made on first use, so they do not depend on the order in which static
 * objects are built.
 */
#include "engine/core/Debug.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/GameObjectName.h"
#include "engine/core/RepeatedLineFilter.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

// Transport threads may log too; lines go out one at a time. Recursive: a sink may itself log.
std::recursive_mutex& LogMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

bool& ConsoleEcho() {
    static bool echo = true;
    return echo;
}

Debug::ConsoleFilter& CurrentConsoleFilter() {
    static Debug::ConsoleFilter filter;
    return filter;
}

RepeatedLineFilter& ConsoleRepeats() {
    static RepeatedLineFilter filter;
    return filter;
}

// The engine's real time while it runs, so the count of a repeated line agrees with the frames.
double ConsoleSeconds() {
    if (Engine::Current()) {
        return Time::RealtimeSinceStartup();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log:
            return "";
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        case LogType::Exception:
            return "exception: ";
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view message, const GameObject* context) {
    Write(LogType::Log, message, context);
}

void Debug::LogWarning(std::string_view message, const GameObject* context) {
    Write(LogType::Warning, message, context);
}

void Debug::LogError(std::string_view message, const GameObject* context) {
    Write(LogType::Error, message, context);
}

void Debug::LogException(const std::exception& exception, const GameObject* context) {
    Write(LogType::Exception, exception.what(), context);
}

void Debug::LogException(std::string_view what, const GameObject* context) {
    Write(LogType::Exception, what, context);
}

void Debug::FlushRepeatedLines() {
    const std::lock_guard lock(LogMutex());
    // Only warnings, errors and exceptions pass through the repeat filter, so the counts it holds
    // belong on stderr.
    for (const std::string& shown : ConsoleRepeats().Flush()) {
        std::cerr << shown << '\n';
    }
    std::cerr << std::flush;
}

Debug::Sink Debug::SetSink(Sink sink) {
    const std::lock_guard lock(LogMutex());
    // Taken out and replaced under one lock, so no line falls between the two sinks. The caller
    // can pass the returned sink back later to restore it.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Debug::SetConsoleEcho(bool echo) {
    ConsoleEcho() = echo;
}

void Debug::SetConsoleFilter(ConsoleFilter filter) {
    const std::lock_guard lock(LogMutex());
    CurrentConsoleFilter() = std::move(filter);
}

void Debug::Write(LogType type, std::string_view message, const GameObject* context) {
    LogEntry entry{type, std::string(message), context ? GameObjectName(*context) : std::string()};
    const std::lock_guard lock(LogMutex());
    // The order matters: calling an empty std::function throws, so the filter is tested before it
    // is asked, and with the echo off it is not asked at all.
    if (ConsoleEcho() && (!CurrentConsoleFilter() || CurrentConsoleFilter()(entry))) {
        std::ostream& out = type == LogType::Log ? std::cout : std::cerr;
        std::string line = Prefix(type) + entry.message;
        if (!entry.context.empty()) {
            line += " (" + entry.context + ")";
        }
        // Plain progress lines always show; warnings and errors that recur (a server down) are counted.
        if (type == LogType::Log) {
            out << line << '\n';
        } else {
            // The line already carries its prefix and object name, as in "error: load failed
            // (Menu)", so the same message about two objects is handed over as two different
            // lines.
            for (const std::string& shown : ConsoleRepeats().Accept(line, ConsoleSeconds())) {
                out << shown << '\n';
            }
        }
        out << std::flush;
    }
    // Runs with the lock still held, so entries reach the sink one at a time. A sink may log from
    // the same thread, but not for every entry it gets, or it would call itself without end.
    if (CurrentSink()) {
        CurrentSink()(entry);
    }
}

}  // namespace engine
