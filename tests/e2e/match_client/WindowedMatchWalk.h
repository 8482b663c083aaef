#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/e2e/match_client/MatchClientOptions.h"
#include "tests/e2e/match_client/MatchReport.h"
#include "tests/support/ClientWindowWalk.h"

class BattleScreen;
class UIWindowReady;

namespace engine {
class Engine;
class SdlWindowHost;
}  // namespace engine

namespace e2e {

// The match played on the client's own window as a player would, by SDL mouse and text events at the
// widgets' and the board's places: the sign-in form, the lobby's Battle, the stage chosen on the ready
// window (a friend room's code typed), matching, the mulligan with marked cards, the battle by mouse (or,
// asked to, left by the settings popup's escape), the result and Home back to the ready window. A picture of
// the window goes into the pictures folder at each step.
class WindowedMatchWalk {
public:
    WindowedMatchWalk(const MatchClientOptions& options, std::string password, MatchReport& report,
                      engine::Engine& engine, engine::SdlWindowHost& host);

    // Plays it through; how it ended is in the report.
    void Run();

private:
    bool SignIn();
    bool OpenReady();
    bool ChooseStage(UIWindowReady& ready);
    bool MatchAndMulligan(UIWindowReady& ready);
    bool PlayBattle();
    // The settings popup's escape, confirmed; false when a step of it did not show.
    bool EscapeBySettings(const BattleScreen& screen);
    bool TakeResultHome();

    void RunFrames(int frames);
    void Picture(std::string_view name);
    // Ends the walk with that end and a note of where it stopped.
    bool Stop(std::string end, std::string_view why);

    const MatchClientOptions& mOptions;
    std::string mPassword;
    MatchReport& mReport;
    engine::Engine& mEngine;
    engine::SdlWindowHost& mHost;
    engine::testing::ClientWindowWalk mWalk;
    int mPictures = 0;
    std::chrono::steady_clock::time_point mNextFrame = std::chrono::steady_clock::now();
};

}  // namespace e2e
