#pragma once

#include "foundation/EnumUtil.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Names of the enumerations that table cells spell out. A table enumeration is declared once with
// TABLE_ENUM and its value list; the list gives the C++ enum and registers its names with EnumUtil, so
// the cell parser, the "is this code defined" checks and the logs all read the same table.

template <class E>
concept NamedEnum = GameCore::Utils::RegisteredEnum<E>;

// Exact, case-sensitive name lookup, as the data files are written.
template <NamedEnum E>
constexpr std::optional<E> ParseEnumName(std::string_view name) {
    for (const auto& entry : GameCore::Utils::EnumNames<E>::kEntries) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsDefinedEnum(E value) {
    for (const auto& entry : GameCore::Utils::EnumNames<E>::kEntries) {
        if (entry.value == value)
            return true;
    }
    return false;
}

template <NamedEnum E>
constexpr bool IsDefinedEnumValue(std::int64_t number) {
    for (const auto& entry : GameCore::Utils::EnumNames<E>::kEntries) {
        if (static_cast<std::int64_t>(entry.value) == number)
            return true;
    }
    return false;
}

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : GameCore::Utils::EnumNames<E>::kEntries) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

#define TABLE_ENUM_MEMBER_(name, number) name = number,
#define TABLE_ENUM_ENTRY_(name, number) {#name, Enum::name},

// TABLE_ENUM(CardType, CARD_TYPE_VALUES) with #define CARD_TYPE_VALUES(X) X(none, 0) X(player, 1) ...
#define TABLE_ENUM(Name, VALUES)                                                                   \
    enum class Name : std::int32_t { VALUES(TABLE_ENUM_MEMBER_) };                                 \
    template <>                                                                                    \
    struct GameCore::Utils::EnumNames<Name> {                                                      \
        using Enum = Name;                                                                         \
        static constexpr GameCore::Utils::EnumName<Name> kEntries[] = {VALUES(TABLE_ENUM_ENTRY_)}; \
    };
