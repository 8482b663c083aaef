/*
 * Starts a client with posix_spawn, sends its output to a log file and follows it to its end. The
 * constructor builds the argument and environment arrays, and Wait or Kill later collects the
 * child and stores its status in mStatus. Once that is set, the process id is not used again,
 * since the system may give it to another process.
 */
#include "tests/e2e/MatchClientProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

std::filesystem::path MatchClientProcess::Program() {
    return MATCH_CLIENT_PROGRAM;
}

MatchClientProcess::MatchClientProcess(const std::vector<std::string>& arguments,
                                       const std::map<std::string, std::string>& environment,
                                       std::filesystem::path logPath)
    : mLogPath(std::move(logPath)) {
    std::vector<std::string> argv{Program().string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These pointers refer into argv's strings, so argv must stay unchanged until the spawn; the
    // closing null marks the end of the list.
    std::vector<char*> rawArgv;
    for (std::string& argument : argv) {
        rawArgv.push_back(argument.data());
    }
    rawArgv.push_back(nullptr);

    // The parent's environment with the run's own values over it.
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Only the first equals sign separates, so "A=b=c" gives the name A and the value "b=c".
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) {
            merged[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& [name, value] : environment) {
        merged[name] = value;
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : merged) {
        envText.push_back(name + "=" + value);
    }
    std::vector<char*> rawEnv;
    for (std::string& entry : envText) {
        rawEnv.push_back(entry.data());
    }
    rawEnv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, mLogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Duplicating the opened descriptor makes both streams share one file offset, so they don't
    // overwrite each other. It has to come after the open.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&mPid, rawArgv[0], &actions, nullptr, rawArgv.data(), rawEnv.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself. Throwing here skips the destructor, so no Kill
    // follows for a child that never started.
    if (error != 0) {
        throw std::runtime_error("cannot start the match client: " + std::string(std::strerror(error)));
    }
}

MatchClientProcess::~MatchClientProcess() {
    if (!mStatus) {
        Kill();
    }
}

std::optional<int> MatchClientProcess::Wait(std::chrono::steady_clock::time_point deadline) {
    while (!mStatus) {
        int status = 0;
        // WNOHANG returns 0 at once while the child runs. As this comes before the deadline check,
        // even a past deadline gets one look.
        const pid_t ended = waitpid(mPid, &status, WNOHANG);
        if (ended == mPid) {
            // Death by a signal is told apart from an exit code as a shell does it: signal 9 gives
            // 137.
            mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        // A child process is watched, not timed: the wait polls its state.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return mStatus;
}

void MatchClientProcess::Kill() {
    if (mStatus) {
        return;
    }
    kill(mPid, SIGKILL);
    int status = 0;
    // Blocks until the killed child is collected, so it doesn't linger as a zombie.
    waitpid(mPid, &status, 0);
    mStatus = 128 + SIGKILL;
}

std::string MatchClientProcess::Log() const {
    std::ifstream file(mLogPath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace e2e
