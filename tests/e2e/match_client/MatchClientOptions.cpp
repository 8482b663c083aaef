/*
 * Turns the command line into a MatchClientOptions or an error message, never a half-filled
 * result. One pass from left to right reads and checks each value, and the rules that span several
 * options are checked once at the end. The first problem found ends the parse.
 */
#include "tests/e2e/match_client/MatchClientOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace e2e {
namespace {

// Accepts the text only if the number fills all of it: "12x" stops at the x and is refused, as is
// an empty string. Range follows from T, so "70000" fails for std::uint16_t and "-1" for an
// unsigned type.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string MatchClientUsage() {
    return "usage: match_client --login-id ID --summary FILE [--stage N] [--room-code CODE] [--deck N]\n"
           "                    [--seed N] [--escape-after N] [--time-scale X] [--deadline S]\n"
           "                    [--data-dir DIR] [--resources-dir DIR] [--replay-room N]\n"
           "                    [--stay-in-lobby] [--window --pictures DIR]\n"
           "  the account's password is read from $CLIENT_LOGIN_PASSWORD\n";
}

std::variant<MatchClientOptions, MatchClientUsageError> ParseMatchClientOptions(int argc,
                                                                                const char* const* argv) {
    MatchClientOptions options;
    // Starts at 1 to skip the program name. An option given twice keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Flags take no value, so they are handled before the check below, which would otherwise
        // refuse one in last place.
        if (option == "--stay-in-lobby" || option == "--window") {
            (option == "--window" ? options.windowed : options.stayInLobby) = true;
            continue;
        }
        if (i + 1 >= argc) {
            return MatchClientUsageError{std::string(option) + " needs a value"};
        }
        // Moves i on to the value, which is taken as it stands even if it begins with dashes.
        const std::string_view value = argv[++i];
        bool valid = true;
        if (option == "--login-id") {
            options.loginId = value;
        } else if (option == "--summary") {
            options.summaryPath = value;
        } else if (option == "--room-code") {
            options.roomCode = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--pictures") {
            options.picturesDir = value;
        } else if (option == "--resources-dir") {
            options.resourcesDir = value;
        } else if (option == "--stage") {
            const auto stage = ParseNumber<std::int32_t>(value);
            valid = stage && *stage > 0;
            // The fallback 0 is never seen by a caller, because valid is false then and the
            // options are dropped. The other value_or calls work the same way.
            options.stageIndex = stage.value_or(0);
        } else if (option == "--deck") {
            const auto deck = ParseNumber<std::uint16_t>(value);
            valid = deck.has_value();
            options.deckId = deck.value_or(0);
        } else if (option == "--seed") {
            const auto seed = ParseNumber<std::uint32_t>(value);
            valid = seed.has_value();
            options.seed = seed.value_or(0);
        } else if (option == "--replay-room") {
            options.replayRoom = ParseNumber<std::int64_t>(value);
            valid = options.replayRoom && *options.replayRoom > 0;
        } else if (option == "--escape-after") {
            options.escapeAfter = ParseNumber<std::int32_t>(value);
            // Unlike the stage, 0 is allowed here: it asks for an escape without waiting for a
            // completed action.
            valid = options.escapeAfter && *options.escapeAfter >= 0;
        } else if (option == "--time-scale") {
            const auto scale = ParseNumber<float>(value);
            // std::from_chars also reads "inf" and "nan", and infinity would pass the test for
            // being positive.
            valid = scale && std::isfinite(*scale) && *scale > 0;
            options.timeScale = scale.value_or(1.0f);
        } else if (option == "--deadline") {
            const auto seconds = ParseNumber<double>(value);
            valid = seconds && std::isfinite(*seconds) && *seconds > 0;
            options.deadlineSeconds = seconds.value_or(0);
        } else {
            return MatchClientUsageError{"unknown option " + std::string(option)};
        }
        if (!valid) {
            return MatchClientUsageError{"bad value for " + std::string(option)};
        }
    }
    if (options.loginId.empty() || options.summaryPath.empty()) {
        return MatchClientUsageError{"--login-id and --summary are required"};
    }
    // One message serves three cases: a window without a picture folder, with a replay, or with a
    // stay in the lobby.
    if (options.windowed && (options.picturesDir.empty() || options.replayRoom || options.stayInLobby)) {
        return MatchClientUsageError{"--window plays a match and needs --pictures"};
    }
    return options;
}

}  // namespace e2e
