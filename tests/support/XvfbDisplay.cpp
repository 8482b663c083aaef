#include "tests/support/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine::testing {
namespace {

// Both ends close on exec except the one handed to Xvfb, which the child duplicates without the flag.
struct Pipe {
    int read = -1;
    int write = -1;
    ~Pipe() {
        for (int fd : {read, write}) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }
};

// Reads what Xvfb writes to the display pipe until its newline, the end of the pipe or the deadline.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string number;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return "";
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return "";
        }
        char chunk[32];
        const ssize_t got = read(fd, chunk, sizeof(chunk));
        if (got <= 0) {
            return "";
        }
        number.append(chunk, static_cast<std::size_t>(got));
        if (const auto end = number.find('\n'); end != std::string::npos) {
            return number.substr(0, end);
        }
    }
}

// The child sees the display pipe as descriptor 3 whatever its number in the parent.
constexpr int kChildDisplayFd = 3;
constexpr int kCannotRun = 127;

// In the forked child: only async-signal-safe calls until exec. The server dies with the test process even
// when that crashes, so no display outlives its test.
[[noreturn]] void RunXvfb(pid_t parent, int displayFd, char* const* argv) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) {
        _exit(kCannotRun);
    }
    if (displayFd == kChildDisplayFd) {
        fcntl(displayFd, F_SETFD, 0);
    } else {
        dup2(displayFd, kChildDisplayFd);
    }
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execvp("Xvfb", argv);
    _exit(kCannotRun);
}

}  // namespace

XvfbDisplay::~XvfbDisplay() {
    Stop();
}

bool XvfbDisplay::Start(int width, int height, std::string& error, std::chrono::milliseconds timeout) {
    Stop();
    Pipe pipe;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    pipe.read = ends[0];
    pipe.write = ends[1];

    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> arguments = {"Xvfb",      "-displayfd", std::to_string(kChildDisplayFd),
                                          "-screen",   "0",          screen,
                                          "-nolisten", "tcp",        "-noreset"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        RunXvfb(parent, pipe.write, argv.data());
    }
    mPid = pid;
    close(pipe.write);
    pipe.write = -1;

    const std::string number = ReadDisplayNumber(pipe.read, timeout);
    if (number.empty()) {
        int status = 0;
        const bool ended = waitpid(mPid, &status, WNOHANG) == mPid;
        if (ended) {
            mPid = -1;
        }
        error = ended && WIFEXITED(status) && WEXITSTATUS(status) == kCannotRun
                    ? "cannot run Xvfb (is the xvfb package installed?)"
                    : "Xvfb did not report a display within " + std::to_string(timeout.count()) + " ms";
        Stop();
        return false;
    }
    mDisplay = ":" + number;
    return true;
}

void XvfbDisplay::Stop() {
    if (mPid <= 0) {
        return;
    }
    kill(mPid, SIGTERM);
    int status = 0;
    while (waitpid(mPid, &status, 0) < 0 && errno == EINTR) {
    }
    mPid = -1;
    mDisplay.clear();
}

}  // namespace engine::testing
