#pragma once

#include "tables/CellConverter.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

// The field table of a row type: each public field once, by declared name, in declaration order.
// The readers bind header cells to these entries and convert cells through them.
template <class Row>
struct RowField {
    std::string_view name;
    FieldType type = FieldType::Unsupported;
    const char* typeName = "";
    // Writes the converted cell into the row, or leaves the field as it is (see ConvertCell).
    void (*apply)(Row& row, std::string_view cell) = nullptr;
    // The cell converted as this field and read as a 32-bit row key: 0 when it is no integer in range,
    // none for a fractional number beyond the key range, whose row cannot be keyed at all.
    std::optional<std::int32_t> (*cellKey)(std::string_view cell) = nullptr;
};

template <class Row>
using RowFields = std::vector<RowField<Row>>;

namespace RowFieldDetail {
template <class T>
std::optional<std::int32_t> KeyOf(const T& value) {
    constexpr FieldType kind = FieldTypeOf<T>();
    if constexpr (kind == FieldType::Enum) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (kind == FieldType::String) {
        return CellNumber::IntegerOrZero<std::int32_t>(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<T>) {
        return (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())
                   ? 0
                   : static_cast<std::int32_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Compared as doubles, where both bounds are exact; the cast is defined only inside them.
        const double number = static_cast<double>(value);
        if (!(number > -2147483649.0 && number < 2147483648.0))
            return std::nullopt;
        return std::trunc(number) == number ? static_cast<std::int32_t>(number) : 0;
    } else {
        return 0;
    }
}

template <class T>
struct MemberType;
template <class T, class C>
struct MemberType<T C::*> {
    using Type = T;
};
}  // namespace RowFieldDetail

template <class Row, auto Member>
RowField<Row> MakeRowField(std::string_view name) {
    using T = typename RowFieldDetail::MemberType<decltype(Member)>::Type;
    RowField<Row> field;
    field.name = name;
    field.type = FieldTypeOf<T>();
    field.typeName = typeid(T).name();
    if constexpr (FieldTypeOf<T>() != FieldType::Unsupported) {
        field.apply = [](Row& row, std::string_view cell) { ConvertCell(cell, row.*Member); };
        field.cellKey = [](std::string_view cell) {
            T value{};
            ConvertCell(cell, value);
            return RowFieldDetail::KeyOf(value);
        };
    }
    return field;
}

// ROW_FIELD(CardTable, index): the field entry named exactly like the member.
#define ROW_FIELD(Row, member) MakeRowField<Row, &Row::member>(#member)
