#include "app/ClientOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace client {
namespace {

std::optional<std::int64_t> ParseCount(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string ClientUsage(std::string_view program) {
    // A launcher that names the resources itself (through the environment) keeps that option out of its
    // usage.
    const char* launcherResources = std::getenv(kResourcesDirVariable);
    const bool showResources = !launcherResources || !*launcherResources;
    const std::string indent(program.size() + 8, ' ');
    return "usage: " + std::string(program) + " [--headless] [--frames N] [--seconds S] [--data-dir DIR]" +
           (showResources ? " [--resources-dir DIR]" : "") + "\n" + indent + "[--login-id ID]\n" +
           "  --headless           run without a window\n"
           "  --frames N           stop the run after N frames\n"
           "  --seconds S          stop the run after S seconds of game time (headless or windowed)\n"
           "  --data-dir DIR       the persistent data folder\n"
           "                       (default: $XDG_DATA_HOME/card-client, else ~/.local/share/card-client)\n" +
           (showResources ? "  --resources-dir DIR  the built-in resources folder (default: data)\n" : "") +
           "  --login-id ID        sign in as ID by itself, with the password in $CLIENT_LOGIN_PASSWORD;\n"
           "                       the run then follows the wall clock, as the server does\n";
}

std::variant<ClientOptions, UsageError> ParseClientOptions(int argc, const char* const* argv) {
    ClientOptions options;
    if (const char* resources = std::getenv(kResourcesDirVariable); resources && *resources) {
        options.resourcesDir = resources;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            options.showHelp = true;
            continue;
        }
        if (option == "--parse-only") {
            options.parseOnly = true;
            continue;
        }
        const bool takesValue = option == "--frames" || option == "--seconds" || option == "--data-dir" ||
                                option == "--resources-dir" || option == "--login-id";
        if (!takesValue) {
            return UsageError{"unknown option " + std::string(option)};
        }
        if (i + 1 >= argc) {
            return UsageError{std::string(option) + " needs a value"};
        }
        const std::string_view value = argv[++i];
        if (option == "--frames") {
            options.frames = ParseCount(value);
            if (!options.frames) {
                return UsageError{"--frames needs a whole number of frames, not " + std::string(value)};
            }
        } else if (option == "--seconds") {
            options.seconds = ParseSeconds(value);
            if (!options.seconds) {
                return UsageError{"--seconds needs a number of seconds, not " + std::string(value)};
            }
        } else if (option == "--login-id") {
            if (value.empty()) {
                return UsageError{"--login-id needs an account id"};
            }
            options.loginId = std::string(value);
        } else if (value.empty()) {
            return UsageError{std::string(option) + " needs a folder"};
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else {
            options.resourcesDir = value;
        }
    }
    return options;
}

}  // namespace client
