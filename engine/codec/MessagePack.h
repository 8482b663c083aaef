#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/codec/MessagePackValue.h"
#include "engine/codec/MessagePackWriter.h"

// MessagePack for game records through a per-class field table. A record declares its fields once:
//
//     struct CardData { std::int64_t mCardSN = 0; int mAtk = 0; std::string mName; };
//     template <> struct engine::codec::Fields<CardData> {
//         static constexpr auto kFields = std::make_tuple(
//             engine::codec::Field("mCardSN", &CardData::mCardSN),
//             engine::codec::Field("mAtk", &CardData::mAtk),
//             engine::codec::Field("mName", &CardData::mName));
//     };
//
// and Pack(record) / Unpack<CardData>(bytes) then encode it as a map keyed by those names. A derived record
// lists its base's fields with std::tuple_cat(Fields<Base>::kFields, std::make_tuple(...)).
//
// Decoding is forgiving where peers differ and strict where data would be wrong:
// - an integer of any width and sign fills an integer or enum field when it fits, else decoding fails;
// - a float field takes floats and integers; integers never take floats;
// - unknown keys (and keys that are not strings) are skipped; missing keys keep the record's defaults;
// - nil reads as a missing value: an optional or pointer becomes empty, any other field keeps its default
//   (inside a list or dictionary that is a default-constructed element);
// - any other kind mismatch, or a malformed buffer, makes Unpack answer an empty optional.
//
// Supported field kinds: bool, every integer type, enums (as integers), float, double, std::string, Bytes
// (binary), std::vector, std::map and std::unordered_map (keys of any supported kind), std::optional,
// std::unique_ptr and std::shared_ptr (nil when empty), nested records, and MessagePackValue (kept as is).
namespace engine::codec {

template <class Owner, class Member>
struct FieldBinding {
    std::string_view name;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr FieldBinding<Owner, Member> Field(std::string_view name, Member Owner::*member) {
    return {name, member};
}

// Specialise with `static constexpr auto kFields = std::make_tuple(Field(...), ...);`.
template <class T>
struct Fields;

template <class T>
concept FieldRecord = requires {
    Fields<T>::kFields;
};

// How one C++ type is written and read. Write(writer, value); Read(in, out) -> false on a kind mismatch.
// kNullable: the type reads nil itself (otherwise nil leaves the target as it is).
template <class T>
inline constexpr bool kUnsupportedField = false;

template <class T>
struct MessagePackCodec {
    static_assert(kUnsupportedField<T>,
                  "no MessagePack encoding for this type: declare Fields<T> for a record");
};

template <class T>
bool ReadMessagePack(const MessagePackValue& in, T& out) {
    if constexpr (!MessagePackCodec<T>::kNullable) {
        if (in.IsNil()) {
            return true;
        }
    }
    return MessagePackCodec<T>::Read(in, out);
}

template <class T>
void WriteMessagePack(MessagePackWriter& writer, const T& value) {
    MessagePackCodec<T>::Write(writer, value);
}

template <>
struct MessagePackCodec<bool> {
    static constexpr bool kNullable = false;
    static void Write(MessagePackWriter& writer, bool value) { writer.WriteBool(value); }
    static bool Read(const MessagePackValue& in, bool& out) {
        const std::optional<bool> value = in.AsBool();
        out = value.value_or(out);
        return value.has_value();
    }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct MessagePackCodec<T> {
    static constexpr bool kNullable = false;
    static void Write(MessagePackWriter& writer, T value) {
        if constexpr (std::is_signed_v<T>) {
            writer.WriteInt(value);
        } else {
            writer.WriteUInt(value);
        }
    }
    static bool Read(const MessagePackValue& in, T& out) {
        const std::optional<T> value = in.template AsInteger<T>();
        out = value.value_or(out);
        return value.has_value();
    }
};

template <class T>
requires std::is_enum_v<T>
struct MessagePackCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static constexpr bool kNullable = false;
    static void Write(MessagePackWriter& writer, T value) {
        MessagePackCodec<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
    static bool Read(const MessagePackValue& in, T& out) {
        Underlying raw{};
        if (!MessagePackCodec<Underlying>::Read(in, raw)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    }
};

template <std::floating_point T>
struct MessagePackCodec<T> {
    static constexpr bool kNullable = false;
    static void Write(MessagePackWriter& writer, T value) {
        if constexpr (std::same_as<T, float>) {
            writer.WriteFloat(value);
        } else {
            writer.WriteDouble(static_cast<double>(value));
        }
    }
    static bool Read(const MessagePackValue& in, T& out) {
        const std::optional<double> value = in.AsDouble();
        if (value) {
            out = static_cast<T>(*value);
        }
        return value.has_value();
    }
};

template <>
struct MessagePackCodec<std::string> {
    static constexpr bool kNullable = false;
    static void Write(MessagePackWriter& writer, const std::string& value) { writer.WriteString(value); }
    static bool Read(const MessagePackValue& in, std::string& out) {
        const std::string* value = in.AsString();
        if (value != nullptr) {
            out = *value;
        }
        return value != nullptr;
    }
};

template <>
struct MessagePackCodec<Bytes> {
    static constexpr bool kNullable = false;
    static void Write(MessagePackWriter& writer, const Bytes& value) { writer.WriteBinary(value); }
    static bool Read(const MessagePackValue& in, Bytes& out) {
        const Bytes* value = in.AsBinary();
        if (value != nullptr) {
            out = *value;
        }
        return value != nullptr;
    }
};

template <>
struct MessagePackCodec<MessagePackValue> {
    static constexpr bool kNullable = true;
    static void Write(MessagePackWriter& writer, const MessagePackValue& value) { value.Write(writer); }
    static bool Read(const MessagePackValue& in, MessagePackValue& out) {
        out = in;
        return true;
    }
};

template <class T, class Allocator>
struct MessagePackCodec<std::vector<T, Allocator>> {
    static constexpr bool kNullable = false;
    static void Write(MessagePackWriter& writer, const std::vector<T, Allocator>& items) {
        writer.BeginArray(items.size());
        for (const T& item : items) {
            WriteMessagePack(writer, item);
        }
    }
    static bool Read(const MessagePackValue& in, std::vector<T, Allocator>& out) {
        const MessagePackValue::Array* items = in.AsArray();
        if (items == nullptr) {
            return false;
        }
        std::vector<T, Allocator> result;
        result.reserve(items->size());
        for (const MessagePackValue& item : *items) {
            T value{};
            if (!ReadMessagePack(item, value)) {
                return false;
            }
            result.push_back(std::move(value));
        }
        out = std::move(result);
        return true;
    }
};

// Shared by the ordered and hashed dictionaries.
template <class Dictionary>
struct MessagePackDictionaryCodec {
    using Key = typename Dictionary::key_type;
    using Value = typename Dictionary::mapped_type;
    static constexpr bool kNullable = false;
    static void Write(MessagePackWriter& writer, const Dictionary& entries) {
        writer.BeginMap(entries.size());
        for (const auto& [key, value] : entries) {
            WriteMessagePack(writer, key);
            WriteMessagePack(writer, value);
        }
    }
    static bool Read(const MessagePackValue& in, Dictionary& out) {
        const MessagePackValue::Map* entries = in.AsMap();
        if (entries == nullptr) {
            return false;
        }
        Dictionary result;
        for (const auto& [wireKey, wireValue] : *entries) {
            Key key{};
            Value value{};
            if (!ReadMessagePack(wireKey, key) || !ReadMessagePack(wireValue, value)) {
                return false;
            }
            result.insert_or_assign(std::move(key), std::move(value));
        }
        out = std::move(result);
        return true;
    }
};

template <class Key, class Value, class Compare, class Allocator>
struct MessagePackCodec<std::map<Key, Value, Compare, Allocator>>
    : MessagePackDictionaryCodec<std::map<Key, Value, Compare, Allocator>> {};

template <class Key, class Value, class Hash, class Equal, class Allocator>
struct MessagePackCodec<std::unordered_map<Key, Value, Hash, Equal, Allocator>>
    : MessagePackDictionaryCodec<std::unordered_map<Key, Value, Hash, Equal, Allocator>> {};

template <class T>
struct MessagePackCodec<std::optional<T>> {
    static constexpr bool kNullable = true;
    static void Write(MessagePackWriter& writer, const std::optional<T>& value) {
        if (value) {
            WriteMessagePack(writer, *value);
        } else {
            writer.WriteNil();
        }
    }
    static bool Read(const MessagePackValue& in, std::optional<T>& out) {
        if (in.IsNil()) {
            out.reset();
            return true;
        }
        T value{};
        if (!ReadMessagePack(in, value)) {
            return false;
        }
        out = std::move(value);
        return true;
    }
};

// Shared by the owning pointers: records held by reference travel as the record, or nil.
template <class Pointer, class T>
struct MessagePackPointerCodec {
    static constexpr bool kNullable = true;
    static void Write(MessagePackWriter& writer, const Pointer& value) {
        if (value) {
            WriteMessagePack(writer, *value);
        } else {
            writer.WriteNil();
        }
    }
    static bool Read(const MessagePackValue& in, Pointer& out) {
        if (in.IsNil()) {
            out.reset();
            return true;
        }
        Pointer value = MakeTarget();
        if (!ReadMessagePack(in, *value)) {
            return false;
        }
        out = std::move(value);
        return true;
    }

private:
    static Pointer MakeTarget() {
        if constexpr (std::same_as<Pointer, std::shared_ptr<T>>) {
            return std::make_shared<T>();
        } else {
            return std::make_unique<T>();
        }
    }
};

template <class T>
struct MessagePackCodec<std::unique_ptr<T>> : MessagePackPointerCodec<std::unique_ptr<T>, T> {};

template <class T>
struct MessagePackCodec<std::shared_ptr<T>> : MessagePackPointerCodec<std::shared_ptr<T>, T> {};

template <FieldRecord T>
struct MessagePackCodec<T> {
    static constexpr bool kNullable = false;
    static constexpr auto& kFields = Fields<T>::kFields;

    static void Write(MessagePackWriter& writer, const T& record) {
        writer.BeginMap(std::tuple_size_v<std::remove_cvref_t<decltype(kFields)>>);
        std::apply(
            [&](const auto&... field) {
                ((writer.WriteString(field.name), WriteMessagePack(writer, record.*(field.member))), ...);
            },
            kFields);
    }

    static bool Read(const MessagePackValue& in, T& out) {
        const MessagePackValue::Map* entries = in.AsMap();
        if (entries == nullptr) {
            return false;
        }
        for (const auto& [wireKey, wireValue] : *entries) {
            const std::string* name = wireKey.AsString();
            if (name != nullptr && !ReadField(*name, wireValue, out)) {
                return false;
            }
        }
        return true;
    }

private:
    // False only when the key names a field and the value does not fit it.
    static bool ReadField(std::string_view name, const MessagePackValue& value, T& out) {
        bool ok = true;
        std::apply(
            [&](const auto&... field) {
                // Stops at the first field of that name.
                (void)((field.name == name ? (ok = ReadMessagePack(value, out.*(field.member)), true)
                                           : false) ||
                       ...);
            },
            kFields);
        return ok;
    }
};

template <class T>
Bytes Pack(const T& value) {
    MessagePackWriter writer;
    WriteMessagePack(writer, value);
    return writer.TakeBytes();
}

// Decodes from an already parsed value. A record needs a map; nil answers empty unless T reads nil itself.
template <class T>
std::optional<T> FromMessagePackValue(const MessagePackValue& in) {
    if constexpr (!MessagePackCodec<T>::kNullable) {
        if (in.IsNil()) {
            return std::nullopt;
        }
    }
    std::optional<T> value(std::in_place);
    if (!MessagePackCodec<T>::Read(in, *value)) {
        return std::nullopt;
    }
    return value;
}

// Empty for a missing, empty, malformed or mismatched buffer; never throws.
template <class T>
std::optional<T> Unpack(ByteView bytes) {
    std::optional<MessagePackValue> parsed = MessagePackValue::Unpack(bytes);
    if (!parsed) {
        return std::nullopt;
    }
    return FromMessagePackValue<T>(*parsed);
}

// A record as a dynamic value, to place it inside a map that has no class.
template <class T>
MessagePackValue ToMessagePackValue(const T& value) {
    // Packing never produces what Unpack refuses, short of nesting beyond its depth limit.
    return MessagePackValue::Unpack(Pack(value)).value_or(MessagePackValue());
}

}  // namespace engine::codec
