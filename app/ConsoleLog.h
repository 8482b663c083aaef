#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"

namespace client {

// Every line of the engine log goes to the log file in the data folder; the console keeps what a player can
// use (the run's steps, warnings and errors) and leaves the developer's lines (download progress bars,
// analytics echoes, settings notes) to the file.
class ConsoleLog {
public:
    ConsoleLog() = default;
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // False when the file cannot be written; the console then shows every line, as before.
    bool Open(const std::filesystem::path& file);
    static bool IsForThePlayer(const engine::LogEntry& entry);

private:
    void Write(const engine::LogEntry& entry);

    std::ofstream mFile;
    engine::Debug::Sink mPreviousSink;
    bool mInstalled = false;
};

}  // namespace client
