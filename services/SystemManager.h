#pragma once

#include <string>
#include <string_view>

#include "foundation/Singleton.h"

// Device information. The device id is generated once and kept in the persistent data folder, so it stays
// the same across runs of one installation.
class SystemManager : public GameCore::Pattern::Singleton<SystemManager> {
public:
    static constexpr std::string_view kDeviceIdFileName = "device_id";

    void Initialize();

    // The empty text until Initialize has run.
    static const std::string& DeviceID();

private:
    static std::string LoadOrCreateDeviceId();
};
