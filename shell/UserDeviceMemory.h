#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The per-player values remembered on the device, each under the user's own key. They are read with an
// explicit default, which is not written, and written straight to the store as decimal text.
class UserDeviceMemory {
public:
    static constexpr std::string_view kNoStage = "none";
    static constexpr std::string_view kNoFirstLogin = "0";
    static constexpr std::string_view kNoRoom = "0";

    explicit UserDeviceMemory(int64_t userKey) : mUserKey(userKey) {}

    std::string ReadLastSelectStageIndex() const;
    void WriteLastSelectStageIndex(int32_t stageIndex) const;
    std::string ReadFirstLogin() const;
    void WriteFirstLogin(int64_t time) const;
    std::string ReadLastPVPRoomID() const;
    void WriteLastPVPRoomID(int32_t roomId) const;

private:
    int64_t mUserKey;
};
