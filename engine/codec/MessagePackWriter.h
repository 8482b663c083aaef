#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine::codec {

// Streams MessagePack values onto a byte buffer. The field tables of MessagePack.h write through it, so
// that no game header needs the library underneath. Integers take their shortest encoding.
class MessagePackWriter {
public:
    MessagePackWriter();
    ~MessagePackWriter();
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;

    void WriteNil();
    void WriteBool(bool value);
    void WriteInt(std::int64_t value);
    void WriteUInt(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteBinary(ByteView bytes);
    void WriteExtension(std::int8_t type, ByteView data);
    // Starts a container; the caller then writes `count` values (a map: key, value, key, value...).
    void BeginArray(std::size_t count);
    void BeginMap(std::size_t count);

    // The bytes written so far; the writer starts over empty.
    Bytes TakeBytes();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::codec
