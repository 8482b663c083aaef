#pragma once

#include <cstdint>
#include <filesystem>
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
    // Linux has no advertising id.
    static std::string AdvertisingID() { return {}; }

    // MB of the volume holding the persistent data folder; 0, logged, when the system cannot say.
    static std::int64_t GetTotalSpace();
    static std::int64_t GetFreeSpace();
    static std::int64_t GetTotalSpace(const std::filesystem::path& folder);
    static std::int64_t GetFreeSpace(const std::filesystem::path& folder);
    // MB of system and graphics memory, and the renderer's name, as the engine gives them.
    static std::int64_t GetSystemMemory();
    static std::int64_t GetGraphicsMemory();
    static std::string GetGraphicsDevice();
    // MB the allocator holds from the system, and the part of it not in use.
    static std::int64_t GetTotalReservedMemory();
    static std::int64_t GetFreeReservedMemory();

private:
    static std::string LoadOrCreateDeviceId();
};
