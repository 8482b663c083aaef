#include "engine/codec/MessagePackWriter.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <msgpack.hpp>
#include <stdexcept>

namespace engine::codec {
namespace {

// MessagePack lengths are 32-bit; a longer one would silently wrap.
std::uint32_t CheckedLength(std::size_t length) {
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("MessagePack value too long");
    }
    return static_cast<std::uint32_t>(length);
}

}  // namespace

struct MessagePackWriter::Impl {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer{buffer};
};

MessagePackWriter::MessagePackWriter() : mImpl(std::make_unique<Impl>()) {}
MessagePackWriter::~MessagePackWriter() = default;

void MessagePackWriter::WriteNil() {
    mImpl->packer.pack_nil();
}

void MessagePackWriter::WriteBool(bool value) {
    value ? mImpl->packer.pack_true() : mImpl->packer.pack_false();
}

void MessagePackWriter::WriteInt(std::int64_t value) {
    mImpl->packer.pack_int64(value);
}
void MessagePackWriter::WriteUInt(std::uint64_t value) {
    mImpl->packer.pack_uint64(value);
}
// The library packs a float with a whole value as an integer; a float field is written as a float so the
// peer sees the type it declared (and -0.0 keeps its sign).
void MessagePackWriter::WriteFloat(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const char bytes[] = {static_cast<char>(0xCA), static_cast<char>(bits >> 24),
                          static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
                          static_cast<char>(bits)};
    mImpl->buffer.write(bytes, sizeof(bytes));
}

void MessagePackWriter::WriteDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    char bytes[9] = {static_cast<char>(0xCB)};
    for (int i = 0; i < 8; ++i) {
        bytes[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
    }
    mImpl->buffer.write(bytes, sizeof(bytes));
}

void MessagePackWriter::WriteString(std::string_view text) {
    const std::uint32_t length = CheckedLength(text.size());
    mImpl->packer.pack_str(length);
    if (length > 0) {
        mImpl->packer.pack_str_body(text.data(), length);
    }
}

void MessagePackWriter::WriteBinary(ByteView bytes) {
    const std::uint32_t length = CheckedLength(bytes.size());
    mImpl->packer.pack_bin(length);
    if (length > 0) {
        mImpl->packer.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), length);
    }
}

void MessagePackWriter::WriteExtension(std::int8_t type, ByteView data) {
    const std::uint32_t length = CheckedLength(data.size());
    mImpl->packer.pack_ext(length, type);
    if (length > 0) {
        mImpl->packer.pack_ext_body(reinterpret_cast<const char*>(data.data()), length);
    }
}

void MessagePackWriter::BeginArray(std::size_t count) {
    mImpl->packer.pack_array(CheckedLength(count));
}
void MessagePackWriter::BeginMap(std::size_t count) {
    mImpl->packer.pack_map(CheckedLength(count));
}

Bytes MessagePackWriter::TakeBytes() {
    const auto* data = reinterpret_cast<const std::uint8_t*>(mImpl->buffer.data());
    Bytes bytes(data, data + mImpl->buffer.size());
    mImpl->buffer.clear();
    return bytes;
}

}  // namespace engine::codec
