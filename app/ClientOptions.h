#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace client {

struct ClientOptions {
    bool headless = false;
    bool showHelp = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir = "data";
    // The account to sign in with by itself; its password comes from kLoginPasswordVariable.
    std::optional<std::string> loginId;
};

// Passwords never go on the command line, where every user of the machine can read them.
inline constexpr const char* kLoginPasswordVariable = "CLIENT_LOGIN_PASSWORD";

struct UsageError {
    std::string message;
};

std::variant<ClientOptions, UsageError> ParseClientOptions(int argc, const char* const* argv);
const char* ClientUsage();

}  // namespace client
