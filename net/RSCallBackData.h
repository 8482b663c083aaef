#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "foundation/StringExtensions.h"
#include "net/PacketBody.h"
#include "net/RSPacket.h"

// What every request hands back to its caller. Copied to each caller; the body is not to be changed.
struct RSCallBackData {
    bool success = false;
    int32_t code = -1;  // -1: no reply arrived
    int64_t syncId = 0;
    std::shared_ptr<const PacketBody> body;

    RSCallBackData() = default;
    explicit RSCallBackData(std::shared_ptr<const PacketBody> replyBody) : body(std::move(replyBody)) {}

    // Takes the reply's code, sync id and body, and counts as a success.
    template <class T>
    void OnResponse(const RSPacket<T>& packet) {
        static_assert(std::is_base_of_v<PacketBody, T>);
        code = packet.code;
        body = packet.body ? std::make_shared<const T>(*packet.body) : nullptr;
        syncId = packet.syncId.empty() ? 0 : GameCore::Utils::StringExtensions::ToLong(packet.syncId);
        success = true;
    }

    // The body when it is a T, else none.
    template <class T>
    std::shared_ptr<const T> GetBody() const {
        return std::dynamic_pointer_cast<const T>(body);
    }
};
