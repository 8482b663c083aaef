#include "engine/codec/MessagePackValue.h"

#include <exception>
#include <msgpack.hpp>

#include "engine/codec/MessagePackWriter.h"

namespace engine::codec {
namespace {

Bytes CopyBytes(const char* data, std::uint32_t size) {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data);
    return size == 0 ? Bytes{} : Bytes(begin, begin + size);
}

// The parser bounds the depth, so this recursion is bounded too.
MessagePackValue FromObject(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::NIL:
            return {};
        case msgpack::type::BOOLEAN:
            return object.via.boolean;
        case msgpack::type::POSITIVE_INTEGER:
            return object.via.u64;
        case msgpack::type::NEGATIVE_INTEGER:
            return object.via.i64;
        case msgpack::type::FLOAT32:
            return static_cast<float>(object.via.f64);
        case msgpack::type::FLOAT64:
            return object.via.f64;
        case msgpack::type::STR:
            return object.via.str.size == 0 ? std::string()
                                            : std::string(object.via.str.ptr, object.via.str.size);
        case msgpack::type::BIN:
            return MessagePackValue::MakeBinary(CopyBytes(object.via.bin.ptr, object.via.bin.size));
        case msgpack::type::EXT:
            return MessagePackValue::MakeExtension(object.via.ext.type(),
                                                   CopyBytes(object.via.ext.data(), object.via.ext.size));
        case msgpack::type::ARRAY: {
            MessagePackValue::Array items;
            items.reserve(object.via.array.size);
            for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
                items.push_back(FromObject(object.via.array.ptr[i]));
            }
            return MessagePackValue::MakeArray(std::move(items));
        }
        case msgpack::type::MAP: {
            MessagePackValue::Map entries;
            entries.reserve(object.via.map.size);
            for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
                entries.emplace_back(FromObject(object.via.map.ptr[i].key),
                                     FromObject(object.via.map.ptr[i].val));
            }
            return MessagePackValue::MakeMap(std::move(entries));
        }
    }
    return {};
}

}  // namespace

MessagePackValue MessagePackValue::MakeBinary(Bytes bytes) {
    MessagePackValue value;
    value.mValue = std::move(bytes);
    return value;
}

MessagePackValue MessagePackValue::MakeArray(Array items) {
    MessagePackValue value;
    value.mValue = std::move(items);
    return value;
}

MessagePackValue MessagePackValue::MakeMap(Map entries) {
    MessagePackValue value;
    value.mValue = std::move(entries);
    return value;
}

MessagePackValue MessagePackValue::MakeExtension(std::int8_t type, Bytes data) {
    MessagePackValue value;
    value.mValue = Extension{type, std::move(data)};
    return value;
}

std::optional<MessagePackValue> MessagePackValue::Unpack(ByteView bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    // Every element takes at least one byte, so no honest count exceeds the buffer; the limits stop a
    // forged count from reserving memory the input could never fill.
    const std::size_t size = bytes.size();
    const msgpack::unpack_limit limit(size, size / 2, size, size, size, kMaxDepth);
    try {
        std::size_t offset = 0;
        msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), size,
                                                        offset, nullptr, nullptr, limit);
        if (offset != size) {
            return std::nullopt;
        }
        return FromObject(handle.get());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Bytes MessagePackValue::Pack() const {
    MessagePackWriter writer;
    Write(writer);
    return writer.TakeBytes();
}

void MessagePackValue::Write(MessagePackWriter& writer) const {
    struct Visitor {
        MessagePackWriter& writer;
        void operator()(std::monostate) const { writer.WriteNil(); }
        void operator()(bool value) const { writer.WriteBool(value); }
        void operator()(std::int64_t value) const { writer.WriteInt(value); }
        void operator()(std::uint64_t value) const { writer.WriteUInt(value); }
        void operator()(float value) const { writer.WriteFloat(value); }
        void operator()(double value) const { writer.WriteDouble(value); }
        void operator()(const std::string& value) const { writer.WriteString(value); }
        void operator()(const Bytes& value) const { writer.WriteBinary(value); }
        void operator()(const Array& items) const {
            writer.BeginArray(items.size());
            for (const MessagePackValue& item : items) {
                item.Write(writer);
            }
        }
        void operator()(const Map& entries) const {
            writer.BeginMap(entries.size());
            for (const auto& [key, value] : entries) {
                key.Write(writer);
                value.Write(writer);
            }
        }
        void operator()(const Extension& extension) const {
            writer.WriteExtension(extension.type, extension.data);
        }
    };
    std::visit(Visitor{writer}, mValue);
}

MessagePackValue::Kind MessagePackValue::GetKind() const {
    switch (mValue.index()) {
        case 0:
            return Kind::Nil;
        case 1:
            return Kind::Bool;
        case 2:
        case 3:
            return Kind::Integer;
        case 4:
        case 5:
            return Kind::Float;
        case 6:
            return Kind::String;
        case 7:
            return Kind::Binary;
        case 8:
            return Kind::Array;
        case 9:
            return Kind::Map;
        default:
            return Kind::Extension;
    }
}

std::optional<bool> MessagePackValue::AsBool() const {
    if (const bool* value = std::get_if<bool>(&mValue)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<double> MessagePackValue::AsDouble() const {
    if (const auto* value = std::get_if<double>(&mValue)) {
        return *value;
    }
    if (const auto* value = std::get_if<float>(&mValue)) {
        return static_cast<double>(*value);
    }
    if (const auto* value = std::get_if<std::int64_t>(&mValue)) {
        return static_cast<double>(*value);
    }
    if (const auto* value = std::get_if<std::uint64_t>(&mValue)) {
        return static_cast<double>(*value);
    }
    return std::nullopt;
}

const MessagePackValue* MessagePackValue::Find(std::string_view key) const {
    const Map* entries = AsMap();
    if (entries == nullptr) {
        return nullptr;
    }
    for (auto it = entries->rbegin(); it != entries->rend(); ++it) {
        const std::string* name = it->first.AsString();
        if (name != nullptr && *name == key) {
            return &it->second;
        }
    }
    return nullptr;
}

MessagePackValue& MessagePackValue::Set(std::string_view key, MessagePackValue value) {
    if (!std::holds_alternative<Map>(mValue)) {
        mValue = Map{};
    }
    Map& entries = std::get<Map>(mValue);
    // The last entry under a key is the one that counts (as in Find), so that is the one replaced.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const std::string* text = it->first.AsString();
        if (text != nullptr && *text == key) {
            it->second = std::move(value);
            return *this;
        }
    }
    entries.emplace_back(MessagePackValue(key), std::move(value));
    return *this;
}

MessagePackValue& MessagePackValue::Append(MessagePackValue value) {
    if (!std::holds_alternative<Array>(mValue)) {
        mValue = Array{};
    }
    std::get<Array>(mValue).push_back(std::move(value));
    return *this;
}

bool MessagePackValue::operator==(const MessagePackValue& other) const {
    return mValue == other.mValue;
}

}  // namespace engine::codec
