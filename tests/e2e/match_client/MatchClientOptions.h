#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace e2e {

// What one headless match client plays: the account (its password comes from the environment, never the
// command line), the stage and, for a friend stage, the room code; the seed of its mulligan choice; an
// escape after that many actions of the match; the engine's time scale; where the summary goes; and how long
// the whole run may take on the wall clock.
struct MatchClientOptions {
    std::string loginId;
    std::int32_t stageIndex = 201;
    std::string roomCode;
    std::uint16_t deckId = 1;
    std::uint32_t seed = 1;
    std::optional<std::int32_t> escapeAfter;
    float timeScale = 1.0f;
    std::filesystem::path summaryPath;
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir = "data";
    double deadlineSeconds = 170.0;
    // Instead of a match: fetch this recorded match as a replay and play it as fast as the machine allows.
    std::optional<std::int64_t> replayRoom;
    // Neither: answer what the lobby asks (a crashed match's report) and stop.
    bool stayInLobby = false;
    // On a window of the display in $DISPLAY, played by mouse and keyboard events as a player would, with
    // a picture of the window at each step in this folder.
    bool windowed = false;
    std::filesystem::path picturesDir;
};

inline constexpr const char* kMatchPasswordVariable = "CLIENT_LOGIN_PASSWORD";

struct MatchClientUsageError {
    std::string message;
};

std::variant<MatchClientOptions, MatchClientUsageError> ParseMatchClientOptions(int argc,
                                                                                const char* const* argv);
std::string MatchClientUsage();

}  // namespace e2e
