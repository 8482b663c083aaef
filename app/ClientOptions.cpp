/*
 * Turns the command line into a ClientOptions, or into a UsageError at the first argument that
 * does not fit. The resources variable is read before the arguments, so --resources-dir overrides
 * it. ClientUsage decides which other names exist, whether a value follows and whether it is
 * acceptable; the loop here stores the result, so a repeated option keeps its last value.
 */
#include "app/ClientOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "app/ClientUsage.h"

namespace client {

std::string ClientUsageText(std::string_view program) {
    // A launcher that names the resources itself (through the environment) keeps that option out of its
    // usage.
    const char* launcherResources = std::getenv(kResourcesDirVariable);
    const bool launcherNamesResources = launcherResources && *launcherResources;
    return ClientUsage::Text(program, launcherNamesResources ? "--resources-dir" : "");
}

std::variant<ClientOptions, UsageError> ParseClientOptions(int argc, const char* const* argv) {
    ClientOptions options;
    if (const char* resources = std::getenv(kResourcesDirVariable); resources && *resources) {
        options.resourcesDir = resources;
    }
    for (int i = 1; i < argc; ++i) {
        std::string_view name = argv[i];
        // Handled ahead of the lookup, so it is accepted whether or not the usage text lists it.
        if (name == "--parse-only") {
            options.parseOnly = true;
            continue;
        }
        if (name == "-h") {
            name = "--help";
        }
        const std::optional<ClientUsage::Option> option = ClientUsage::Find(name);
        if (!option) {
            return UsageError{"unknown option " + std::string(name)};
        }
        if (option->metavariable.empty()) {
            if (name == "--help") {
                options.showHelp = true;
            } else {
                // Flags other than --help land here, so a new flag in the usage text needs its own
                // branch.
                options.headless = true;
            }
            continue;
        }
        if (i + 1 >= argc) {
            return UsageError{std::string(name) + " needs a value"};
        }
        const std::string_view value = argv[++i];
        if (std::optional<std::string> error = ClientUsage::CheckValue(*option, value)) {
            return UsageError{std::move(*error)};
        }
        // The from_chars results go unchecked because CheckValue has already parsed the same text
        // to its end.
        if (name == "--frames") {
            std::int64_t frames = 0;
            std::from_chars(value.data(), value.data() + value.size(), frames);
            options.frames = frames;
        } else if (name == "--seconds") {
            double seconds = 0;
            std::from_chars(value.data(), value.data() + value.size(), seconds);
            options.seconds = seconds;
        } else if (name == "--login-id") {
            options.loginId = std::string(value);
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else {
            options.resourcesDir = value;
        }
    }
    return options;
}

}  // namespace client
