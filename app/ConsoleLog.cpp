/*
 * Puts a file-writing sink in front of the engine log's current one and sets a filter for the
 * console. Write records an entry in the file and then hands it to the earlier sink;
 * IsForThePlayer only answers the filter's question, so the file also gets the lines it rejects.
 * The destructor undoes both if Open succeeded.
 */
#include "app/ConsoleLog.h"

#include <string_view>

namespace client {
namespace {

// Lines of the developer's that a player cannot act on.
constexpr std::string_view kDeveloperLines[] = {"==================", "[DLogger]", "[Analytics]",
                                                "lanaguage type"};

const char* TypePrefix(engine::LogType type) {
    switch (type) {
        case engine::LogType::Log:
            return "";
        case engine::LogType::Warning:
            return "warning: ";
        case engine::LogType::Error:
            return "error: ";
        case engine::LogType::Exception:
            return "exception: ";
    }
    return "";
}

}  // namespace

ConsoleLog::~ConsoleLog() {
    if (mInstalled) {
        // The sink must be replaced before the members go: its lambda holds this object's address.
        engine::Debug::SetConsoleFilter({});
        engine::Debug::SetSink(std::move(mPreviousSink));
    }
}

bool ConsoleLog::Open(const std::filesystem::path& file) {
    mFile.open(file, std::ios::out | std::ios::trunc);
    if (!mFile) {
        return false;
    }
    mPreviousSink = engine::Debug::SetSink([this](const engine::LogEntry& entry) { Write(entry); });
    engine::Debug::SetConsoleFilter(&ConsoleLog::IsForThePlayer);
    mInstalled = true;
    return true;
}

bool ConsoleLog::IsForThePlayer(const engine::LogEntry& entry) {
    // Only plain log lines can be hidden; a warning starting with "[Analytics]" still shows.
    if (entry.type != engine::LogType::Log) {
        return true;
    }
    for (std::string_view prefix : kDeveloperLines) {
        if (entry.message.starts_with(prefix)) {
            return false;
        }
    }
    return true;
}

void ConsoleLog::Write(const engine::LogEntry& entry) {
    mFile << TypePrefix(entry.type) << entry.message;
    if (!entry.context.empty()) {
        mFile << " (" << entry.context << ")";
    }
    // Each line reaches the file at once, so that a run that ends abruptly keeps its last words.
    mFile << std::endl;
    if (mPreviousSink) {
        mPreviousSink(entry);
    }
}

}  // namespace client
