/*
 * Gathers sign-in facts when they are asked for, from the kernel, the engine and the shell's
 * services, and keeps nothing between calls. A failing system call raises no error here: system
 * names come back blank, and memory or disk figures keep their defaults. Analytics values are
 * wrapped for the log service before they are sent.
 */
#include "shell/ShellSignInHost.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "services/LogData.h"
#include "services/LogManager.h"
#include "services/SystemManager.h"
#include "shell/GameAccountManager.h"
#include "shell/GameSceneManager.h"
#include "shell/LocalNotification.h"

namespace {

constexpr int64_t kBytesPerMB = 1024 * 1024;

utsname SystemName() {
    utsname name{};
    // A failed call returns a fresh zeroed struct, so its texts read as empty and no half-filled
    // name gets out.
    if (uname(&name) != 0) {
        return utsname{};
    }
    return name;
}

}  // namespace

std::string ShellSignInHost::GetDeviceID() const {
    return SystemManager::DeviceID();
}

std::string ShellSignInHost::GetAdvertisingID() const {
    return {};  // the desktop has no advertising id
}

std::string ShellSignInHost::GetOperatingSystem() const {
    const utsname name = SystemName();
    // A failed lookup leaves just the space between the two parts.
    return std::string(name.sysname) + " " + name.release;
}

std::string ShellSignInHost::GetDeviceModel() const {
    return SystemName().machine;
}

std::string ShellSignInHost::GetCountry() const {
    return LocalNotification::GetNativeCountry();
}

std::string ShellSignInHost::GetLanguage() const {
    return LocalNotification::GetNativeLanaguage();
}

std::string ShellSignInHost::GetTimeZone() const {
    return LocalNotification::GetNativeTimeZone();
}

std::string ShellSignInHost::GetAppVersion() const {
    return engine::Application::GetVersion();
}

SignInHost::DeviceFigures ShellSignInHost::GetDeviceFigures() const {
    DeviceFigures figures;
    struct sysinfo memory {};
    if (sysinfo(&memory) == 0) {
        // totalram counts blocks of mem_unit bytes: 4194304 blocks of 4096 bytes are 17179869184
        // bytes, or 16384 MB. Widening first keeps the product in 64 bits.
        figures.systemMemory = static_cast<int64_t>(memory.totalram) * memory.mem_unit / kBytesPerMB;
    }
    // With an error code the query reports failure instead of throwing, for instance when the
    // folder does not exist, and both disk figures then stay as they were.
    std::error_code error;
    const std::filesystem::space_info disk =
        std::filesystem::space(engine::Application::GetPersistentDataPath(), error);
    if (!error) {
        // Integer division rounds down: 1572864 free bytes give 1 MB.
        figures.freeSpace = static_cast<int64_t>(disk.available / kBytesPerMB);
        figures.totalSpace = static_cast<int64_t>(disk.capacity / kBytesPerMB);
    }
    return figures;
}

std::string ShellSignInHost::GetInputEmailID() const {
    const GameAccountManager* account = GameAccountManager::Existing();
    return account ? account->GetInputEmailID() : std::string();
}

std::string ShellSignInHost::GetInputPassword() const {
    const GameAccountManager* account = GameAccountManager::Existing();
    return account ? account->GetInputPassword() : std::string();
}

void ShellSignInHost::SendAnalytics(const std::string& eventName,
                                    const std::map<std::string, std::string>& values) {
    LogManager::ValueMap parameters;
    for (const auto& [name, value] : values) {
        parameters.emplace(name, LogData(LogValueType::String, value));
    }
    LogManager::Instance().Send(eventName, parameters);
}

void ShellSignInHost::QuitByUser() {
    // Through the root when it runs, so the quit is not taken for a crash.
    if (GameSceneManager* root = engine::FindObjectOfType<GameSceneManager>()) {
        root->QuitGame();
    } else {
        engine::Application::Quit();
    }
}
