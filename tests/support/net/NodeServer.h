#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// A local test server from tests/servers, run by node as a child process for the life of this object.
// The server listens on loopback ports of its own choosing and announces them as one JSON line.
class NodeServer {
public:
    // Starts `node tests/servers/<script> <arguments...>` and waits at most `deadline` for its ports line.
    // Throws std::runtime_error saying why when node or the npm packages are missing, or when the server
    // dies or stays silent.
    static std::unique_ptr<NodeServer> Start(std::string_view script,
                                             const std::vector<std::string>& arguments = {},
                                             std::chrono::milliseconds deadline = std::chrono::seconds(10));

    // Closes the server's stdin and signals it; kills it when it has not ended within a second.
    ~NodeServer();
    NodeServer(const NodeServer&) = delete;
    NodeServer& operator=(const NodeServer&) = delete;

    // A port of the announced line, such as "http" or "ws"; throws when the line has no such entry.
    std::uint16_t Port(std::string_view name) const;
    // "http://127.0.0.1:<http port><path>"; "ws://127.0.0.1:<ws port><path>".
    std::string HttpUrl(std::string_view path) const;
    std::string WebSocketUrl(std::string_view path) const;
    // The same with the secure schemes, for a server started with a certificate.
    std::string HttpsUrl(std::string_view path) const;
    std::string SecureWebSocketUrl(std::string_view path) const;

    // Posts one JSON command to the server's /control endpoint; true when it was accepted in time.
    bool Control(std::string_view jsonCommand,
                 std::chrono::milliseconds deadline = std::chrono::seconds(3)) const;
    // The same, with the body of the server's answer; none when it was refused or late.
    std::optional<std::string> ControlAnswer(
        std::string_view jsonCommand, std::chrono::milliseconds deadline = std::chrono::seconds(3)) const;

    static std::string ServersDirectory();

private:
    NodeServer(pid_t pid, int stdinFd, int stdoutFd) : mPid(pid), mStdin(stdinFd), mStdout(stdoutFd) {}
    void ReadPorts(std::chrono::milliseconds deadline);

    pid_t mPid;
    int mStdin;
    int mStdout;
    std::map<std::string, std::uint16_t, std::less<>> mPorts;
};

}  // namespace engine::testing
