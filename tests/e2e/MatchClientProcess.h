#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// One headless match client run as a child process, its output (standard output and error) in a log file.
// The process is killed when this object goes while it still runs.
class MatchClientProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    MatchClientProcess(const std::vector<std::string>& arguments,
                       const std::map<std::string, std::string>& environment, std::filesystem::path logPath);
    ~MatchClientProcess();
    MatchClientProcess(const MatchClientProcess&) = delete;
    MatchClientProcess& operator=(const MatchClientProcess&) = delete;

    // The exit status once it has ended; none when it still runs at the deadline.
    std::optional<int> Wait(std::chrono::steady_clock::time_point deadline);
    void Kill();
    std::string Log() const;

    static std::filesystem::path Program();

private:
    pid_t mPid = -1;
    std::optional<int> mStatus;
    std::filesystem::path mLogPath;
};

}  // namespace e2e
