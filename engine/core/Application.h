/*
 * Declares the static front to the current engine's application settings, quit and pause flags,
 * and clock.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/SystemLanguage.h"

namespace engine {

class Application {
public:
    // Ends the run after the current frame; behaviours then receive OnApplicationQuit.
    static void Quit();
    static bool IsQuitting();
    static bool IsPaused();

    static void SetTargetFrameRate(int framesPerSecond);
    static int GetTargetFrameRate();
    static void SetRunInBackground(bool run);
    static bool GetRunInBackground();
    static void SetNeverSleep(bool neverSleep);
    static bool GetNeverSleep();

    // The reference points into the engine's state and must not outlive it.
    static const std::string& GetVersion();
    static SystemLanguage GetSystemLanguage();
    static const std::filesystem::path& GetPersistentDataPath();

    static Clock& GetClock();
    // Takes ownership; null installs a SystemClock, so GetClock has an object to return
    // afterwards.
    static void SetClock(std::unique_ptr<Clock> clock);
};

}  // namespace engine
