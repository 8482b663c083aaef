/*
 * Runs a node script as a child process and talks to it over two pipes and HTTP. Start checks the
 * files, spawns node and blocks until ReadPorts has parsed the JSON line from the child's stdout;
 * the URL helpers then look ports up in the resulting map. Commands go as HTTP posts to the
 * announced http port, not through stdin, whose pipe is held open until the destructor closes it
 * as the first request to end.
 */
#include "tests/support/net/NodeServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"

extern char** environ;

namespace engine::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative time-out as no time-out at all: 30 ms past the end
// gives 0, not -30.
int RemainingMs(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the child to end, at most `timeout`; true when it has been reaped.
bool WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
        return true;
    }
    // A pidfd turns readable when the process ends, so poll can sleep with a time limit, which
    // waitpid lacks. Without a pidfd the wait is skipped and the last waitpid answers at once.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidFd >= 0) {
        pollfd watch{pidFd, POLLIN, 0};
        poll(&watch, 1, static_cast<int>(timeout.count()));
        close(pidFd);
    }
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

}  // namespace

std::string NodeServer::ServersDirectory() {
    return TEST_SERVERS_DIR;
}

std::unique_ptr<NodeServer> NodeServer::Start(std::string_view script,
                                              const std::vector<std::string>& arguments,
                                              std::chrono::milliseconds deadline) {
    const std::filesystem::path directory(ServersDirectory());
    const std::filesystem::path scriptPath = directory / std::string(script);
    if (!std::filesystem::exists(scriptPath)) {
        throw std::runtime_error("no test server script " + scriptPath.string());
    }
    if (!std::filesystem::exists(directory / "node_modules")) {
        throw std::runtime_error("the test servers' npm packages are missing: run scripts/setup (npm ci in " +
                                 directory.string() + ")");
    }

    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the pipe ends from leaking into children; the copies dup2 makes below
    // lose the flag, so the child still gets its stdin and stdout. A child holding the write end
    // of its own stdin would never read end of file.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot create pipes: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

    std::vector<std::string> argv{"node", scriptPath.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> rawArgv;
    for (std::string& argument : argv) {
        // These pointers lead into the strings of argv, which must stay unchanged until the spawn
        // has returned.
        rawArgv.push_back(argument.data());
    }
    rawArgv.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError = posix_spawnp(&pid, "node", &actions, nullptr, rawArgv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends: with a write end of stdout still open here, a dead
    // child would look silent, not ended.
    close(toChild[0]);
    close(fromChild[1]);
    if (spawnError != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        throw std::runtime_error(std::string("cannot start node (is it on PATH?): ") +
                                 std::strerror(spawnError));
    }
    // From here the object owns the process and both pipes, so a throw from ReadPorts runs the
    // destructor and ends the child.
    std::unique_ptr<NodeServer> server(new NodeServer(pid, toChild[1], fromChild[0]));
    server->ReadPorts(deadline);
    return server;
}

void NodeServer::ReadPorts(std::chrono::milliseconds deadline) {
    const Clock::time_point end = Clock::now() + deadline;
    std::string line;
    while (line.empty() || line.back() != '\n') {
        pollfd watch{mStdout, POLLIN, 0};
        if (poll(&watch, 1, RemainingMs(end)) <= 0) {
            throw std::runtime_error("the test server did not announce its ports in time");
        }
        char c = 0;
        // One byte at a time, so the reading stops exactly at the newline; all bytes of the line
        // share the one deadline.
        const ssize_t got = read(mStdout, &c, 1);
        if (got <= 0) {
            throw std::runtime_error("the test server ended before announcing its ports");
        }
        line.push_back(c);
    }
    const nlohmann::json ports = nlohmann::json::parse(line, nullptr, false);
    if (!ports.is_object()) {
        throw std::runtime_error("the test server announced no ports: " + line);
    }
    for (const auto& [name, value] : ports.items()) {
        if (value.is_number_unsigned()) {
            mPorts.emplace(name, value.get<std::uint16_t>());
        }
    }
}

NodeServer::~NodeServer() {
    // End of file on stdin comes first, then SIGTERM after 500 ms, then SIGKILL after another 1000
    // ms. Each successful wait also reaps the child, so no zombie stays and the pid is not
    // signalled after its reaping.
    close(mStdin);
    if (!WaitForExit(mPid, std::chrono::milliseconds(500))) {
        kill(mPid, SIGTERM);
        if (!WaitForExit(mPid, std::chrono::milliseconds(1000))) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }
    close(mStdout);
}

std::uint16_t NodeServer::Port(std::string_view name) const {
    const auto found = mPorts.find(name);
    if (found == mPorts.end()) {
        throw std::runtime_error("the test server announced no port " + std::string(name));
    }
    return found->second;
}

std::string NodeServer::HttpUrl(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(Port("http")) + std::string(path);
}
std::string NodeServer::WebSocketUrl(std::string_view path) const {
    return "ws://127.0.0.1:" + std::to_string(Port("ws")) + std::string(path);
}
std::string NodeServer::HttpsUrl(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(Port("http")) + std::string(path);
}
std::string NodeServer::SecureWebSocketUrl(std::string_view path) const {
    return "wss://127.0.0.1:" + std::to_string(Port("ws")) + std::string(path);
}

bool NodeServer::Control(std::string_view jsonCommand, std::chrono::milliseconds deadline) const {
    return ControlAnswer(jsonCommand, deadline).has_value();
}

std::optional<std::string> NodeServer::ControlAnswer(std::string_view jsonCommand,
                                                     std::chrono::milliseconds deadline) const {
    HttpClient client;
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = HttpUrl("/control");
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::string(jsonCommand);
    request.timeout = deadline;
    std::optional<std::string> answer;
    bool done = false;
    client.Send(std::move(request), [&](const HttpResponse& response) {
        // Any other outcome leaves the answer empty but still sets done, so a refusal ends the
        // loop without waiting for the deadline.
        if (response.outcome == HttpOutcome::Completed && response.statusCode == 200) {
            answer = response.body;
        }
        done = true;
    });
    // 500 ms beyond the request's own time-out, so the client can report that time-out before the
    // loop gives up: 3000 ms becomes 3500.
    const Clock::time_point end = Clock::now() + deadline + std::chrono::milliseconds(500);
    while (!done && Clock::now() < end) {
        client.WaitForActivity(std::chrono::milliseconds(20));
        client.Poll();
    }
    return answer;
}

}  // namespace engine::testing
