#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace client {

struct ClientOptions {
    bool headless = false;
    bool showHelp = false;
    // Checks the options and stops: a launcher asks before its own set-up, so a bad option answers at once.
    bool parseOnly = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::filesystem::path dataDir;
    // --resources-dir, else kResourcesDirVariable, else "data".
    std::filesystem::path resourcesDir = "data";
    // The account to sign in with by itself; its password comes from kLoginPasswordVariable.
    std::optional<std::string> loginId;
};

// Passwords never go on the command line, where every user of the machine can read them.
inline constexpr const char* kLoginPasswordVariable = "CLIENT_LOGIN_PASSWORD";
// Where a launcher names the built-in resources, so that its own choice does not crowd the user's options.
inline constexpr const char* kResourcesDirVariable = "CLIENT_RESOURCES_DIR";

struct UsageError {
    std::string message;
};

std::variant<ClientOptions, UsageError> ParseClientOptions(int argc, const char* const* argv);
// The usage text, naming the program as it was started.
std::string ClientUsageText(std::string_view program);

}  // namespace client
