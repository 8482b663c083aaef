/*
 * Static accessors over the ApplicationState that the current engine holds. The state is looked up
 * again on each call and nothing is cached here, so a call acts on whichever engine is current at
 * that moment. The setters only store their value, except that Quit also notes a wake change and
 * SetClock replaces null with a default.
 */
#include "engine/core/Application.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Engine.h"
#include "engine/core/WakeChanges.h"

namespace engine {
namespace {

ApplicationState& State() {
    return detail::CurrentEngine().GetApplication();
}

}  // namespace

void Application::Quit() {
    State().quitRequested = true;
    WakeChanges::Note();  // the next frame delivers it
}

bool Application::IsQuitting() {
    return State().quitRequested;
}

bool Application::IsPaused() {
    return State().paused;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

int Application::GetTargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

bool Application::GetRunInBackground() {
    return State().runInBackground;
}

void Application::SetNeverSleep(bool neverSleep) {
    State().neverSleep = neverSleep;
}

bool Application::GetNeverSleep() {
    return State().neverSleep;
}

const std::string& Application::GetVersion() {
    return State().version;
}

SystemLanguage Application::GetSystemLanguage() {
    return State().systemLanguage;
}

const std::filesystem::path& Application::GetPersistentDataPath() {
    return State().persistentDataPath;
}

// Dereferences without a check, so it relies on a clock having been installed.
Clock& Application::GetClock() {
    return *State().clock;
}

// Assigning destroys the previous clock, so references obtained earlier from GetClock dangle
// afterwards.
void Application::SetClock(std::unique_ptr<Clock> clock) {
    State().clock = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

}  // namespace engine
