/*
 * Provides the device id and figures on disk and memory. Initialize loads the id from the cache
 * folder, or creates and stores one, then keeps it in a shared string that DeviceID returns and
 * passes it to GameCacheFile. The disk figures come from statvfs, the allocator's from mallinfo2,
 * and both are turned into whole megabytes by the same helper.
 */
#include "services/SystemManager.h"

#include <malloc.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/media/SystemInfo.h"
#include "engine/storage/Files.h"
#include "foundation/GameCacheFile.h"
#include "foundation/ResourceUtils.h"

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// The fraction is cut off, not rounded: 1572864 bytes are 1.5 MB and give 1.
std::int64_t Megabytes(double bytes) {
    return static_cast<std::int64_t>(static_cast<float>(bytes / kBytesPerMegabyte));
}

std::optional<struct statvfs> QueryDisk(const std::filesystem::path& folder) {
    struct statvfs figures {};
    if (statvfs(folder.c_str(), &figures) != 0) {
        engine::Debug::LogWarning("No disk figures for " + folder.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return figures;
}

// A static inside the function is built on first use, so DeviceID can be called at any time, even
// before Initialize. References handed out earlier see the id once it is set.
std::string& SharedDeviceId() {
    static std::string deviceId;
    return deviceId;
}

std::string NewDeviceId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += kHex[entropy() % 16];
    return id;
}

// Ids are written as 32 lower-case hex digits; anything else was damaged on disk.
bool IsWellFormedDeviceId(std::string_view id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

void SystemManager::Initialize() {
    SharedDeviceId() = LoadOrCreateDeviceId();
    GameLogic::GameCacheFile::SetDeviceID(SharedDeviceId());
}

const std::string& SystemManager::DeviceID() {
    return SharedDeviceId();
}

std::string SystemManager::LoadOrCreateDeviceId() {
    namespace storage = engine::storage;
    const std::filesystem::path path = GameCore::Utils::ResourceUtils::ToCacheAssetsPath(kDeviceIdFileName);
    // Testing for the file first lets a first run go on to a new id without a warning.
    if (auto stored = storage::Files::Exists(path) ? storage::Files::ReadText(path) : std::nullopt) {
        // The id is stored with a line end, which would make it 33 characters and fail the length
        // check.
        while (!stored->empty() && (stored->back() == '\n' || stored->back() == '\r'))
            stored->pop_back();
        // A damaged or tampered id (one that would lead out of the cache folder) is replaced.
        if (IsWellFormedDeviceId(*stored) && GameLogic::GameCacheFile::IsSafeDeviceID(*stored))
            return *stored;
        engine::Debug::LogWarning("SystemManager: the stored device id at " + path.string() +
                                  " is damaged; a new one replaces it");
    }
    std::string id = NewDeviceId();
    // A failed write is only logged. The id still serves this run, but the next run finds no
    // stored copy of it and creates another.
    if (!storage::Files::MakeFolders(path.parent_path()) ||
        !storage::Files::WriteAtomically(path, id + "\n")) {
        engine::Debug::LogWarning("SystemManager: the device id could not be stored at " + path.string());
    }
    return id;
}

std::int64_t SystemManager::GetTotalSpace() {
    return GetTotalSpace(engine::Application::GetPersistentDataPath());
}

std::int64_t SystemManager::GetFreeSpace() {
    return GetFreeSpace(engine::Application::GetPersistentDataPath());
}

std::int64_t SystemManager::GetTotalSpace(const std::filesystem::path& folder) {
    const std::optional<struct statvfs> disk = QueryDisk(folder);
    // f_blocks is counted in units of f_frsize: 262144 blocks of 4096 bytes are 1024 MB. Both
    // become double before the multiplication, which so cannot overflow an integer.
    return disk ? Megabytes(static_cast<double>(disk->f_frsize) * static_cast<double>(disk->f_blocks)) : 0;
}

std::int64_t SystemManager::GetFreeSpace(const std::filesystem::path& folder) {
    const std::optional<struct statvfs> disk = QueryDisk(folder);
    // f_bavail counts the blocks open to ordinary users; f_bfree would include those reserved for
    // root.
    return disk ? Megabytes(static_cast<double>(disk->f_frsize) * static_cast<double>(disk->f_bavail)) : 0;
}

std::int64_t SystemManager::GetSystemMemory() {
    return engine::SystemInfo::GetSystemMemorySize();
}

std::int64_t SystemManager::GetGraphicsMemory() {
    return engine::SystemInfo::GetGraphicsMemorySize();
}

std::string SystemManager::GetGraphicsDevice() {
    return engine::SystemInfo::GetGraphicsDeviceName();
}

std::int64_t SystemManager::GetTotalReservedMemory() {
    const struct mallinfo2 memory = mallinfo2();
    // arena leaves out the blocks the allocator maps separately, so hblkhd is added for the full
    // amount.
    return Megabytes(static_cast<double>(memory.arena + memory.hblkhd));
}

std::int64_t SystemManager::GetFreeReservedMemory() {
    return Megabytes(static_cast<double>(mallinfo2().fordblks));
}
