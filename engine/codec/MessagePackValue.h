#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/codec/Bytes.h"

namespace engine::codec {

class MessagePackWriter;

// One MessagePack value of any kind, for maps that have no class (the server-information document, an
// envelope assembled by hand) and as the parsed form that the field tables of MessagePack.h read from.
// Integers keep their full 64-bit range, signed or not; maps keep their wire order and keys of any kind.
class MessagePackValue {
public:
    enum class Kind { Nil, Bool, Integer, Float, String, Binary, Array, Map, Extension };

    using Array = std::vector<MessagePackValue>;
    using Map = std::vector<std::pair<MessagePackValue, MessagePackValue>>;
    struct Extension {
        std::int8_t type = 0;
        Bytes data;
        bool operator==(const Extension&) const = default;
    };

    MessagePackValue() = default;
    MessagePackValue(std::nullptr_t) {}
    MessagePackValue(bool value) : mValue(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) MessagePackValue(T value) {
        // Negative numbers are held signed and the rest unsigned, so equal numbers compare equal.
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                mValue = static_cast<std::int64_t>(value);
                return;
            }
        }
        mValue = static_cast<std::uint64_t>(value);
    }
    MessagePackValue(float value) : mValue(value) {}
    MessagePackValue(double value) : mValue(value) {}
    MessagePackValue(std::string value) : mValue(std::move(value)) {}
    MessagePackValue(std::string_view value) : mValue(std::string(value)) {}
    MessagePackValue(const char* value) : mValue(std::string(value)) {}

    static MessagePackValue MakeBinary(Bytes bytes);
    static MessagePackValue MakeArray(Array items = {});
    static MessagePackValue MakeMap(Map entries = {});
    static MessagePackValue MakeExtension(std::int8_t type, Bytes data);

    // Empty for bytes that are not exactly one well-formed value (trailing bytes included). Containers
    // nested deeper than kMaxDepth are refused, so hostile input cannot exhaust the stack.
    static constexpr std::size_t kMaxDepth = 64;
    static std::optional<MessagePackValue> Unpack(ByteView bytes);
    Bytes Pack() const;
    void Write(MessagePackWriter& writer) const;

    Kind GetKind() const;
    bool IsNil() const { return GetKind() == Kind::Nil; }

    std::optional<bool> AsBool() const;
    // An integer of any width and sign, when it fits T; floats are not integers.
    template <std::integral T>
    requires(!std::same_as<T, bool>) std::optional<T> AsInteger()
    const;
    // A float, or an integer converted to double.
    std::optional<double> AsDouble() const;
    // Nullptr when the value is of another kind; the pointer lives as long as this value is unchanged.
    const std::string* AsString() const { return std::get_if<std::string>(&mValue); }
    const Bytes* AsBinary() const { return std::get_if<Bytes>(&mValue); }
    const Array* AsArray() const { return std::get_if<Array>(&mValue); }
    const Map* AsMap() const { return std::get_if<Map>(&mValue); }
    const Extension* AsExtension() const { return std::get_if<Extension>(&mValue); }
    // True when the value was written as a 32-bit float (a float field of the peer).
    bool IsFloat32() const { return std::holds_alternative<float>(mValue); }

    // Map lookup by string key: the last entry under `key`, or nullptr (also when this is not a map).
    const MessagePackValue* Find(std::string_view key) const;
    // Map building: replaces the entry under the string `key` or appends one. A non-map becomes a map.
    MessagePackValue& Set(std::string_view key, MessagePackValue value);
    // Array building: a non-array becomes an array.
    MessagePackValue& Append(MessagePackValue value);

    bool operator==(const MessagePackValue& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, Bytes, Array,
                 Map, Extension>
        mValue;
};

template <std::integral T>
requires(!std::same_as<T, bool>) std::optional<T> MessagePackValue::AsInteger()
const {
    if (const auto* negative = std::get_if<std::int64_t>(&mValue)) {
        if constexpr (std::is_signed_v<T>) {
            if (*negative >= std::numeric_limits<T>::min()) {
                return static_cast<T>(*negative);
            }
        }
        return std::nullopt;
    }
    if (const auto* positive = std::get_if<std::uint64_t>(&mValue)) {
        if (*positive <= static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max())) {
            return static_cast<T>(*positive);
        }
    }
    return std::nullopt;
}

}  // namespace engine::codec
