#include "app/ClientOptions.h"

#include <charconv>
#include <cmath>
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

const char* ClientUsage() {
    return "usage: client [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--resources-dir DIR]\n"
           "              [--login-id ID]\n"
           "  --headless           run without a window\n"
           "  --frames N           stop a headless run after N frames\n"
           "  --seconds S          stop a headless run after S seconds of game time\n"
           "  --data-dir DIR       the persistent data folder (default: $XDG_DATA_HOME/card-client)\n"
           "  --resources-dir DIR  the built-in resources folder (default: data)\n"
           "  --login-id ID        sign in as ID by itself, with the password in $CLIENT_LOGIN_PASSWORD;\n"
           "                       the run then follows the wall clock, as the server does\n";
}

std::variant<ClientOptions, UsageError> ParseClientOptions(int argc, const char* const* argv) {
    ClientOptions options;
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
