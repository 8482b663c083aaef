/*
 * Turns the text of one table cell into a typed row field. FieldTypeOf classifies the C++ type of
 * the target at compile time, and ConvertCell compiles just the branch for that kind. That branch
 * reads numbers through CellNumber and uses the CellConverterDetail helpers to strip brackets and
 * walk comma-separated parts. The bool result tells whether the field was written, not whether the
 * text was well formed, since a bad number is stored as 0 and still answers true.
 */
#pragma once

#include "tables/EnumNames.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The kinds of row field a table cell converts into.
enum class FieldType {
    Int,
    Long,
    Short,
    Ushort,
    Byte,
    Float,
    Double,
    Bool,
    String,
    Enum,
    IntArray,
    FloatArray,
    EnumArray,
    DefaultArray,
    Vector2,
    Vector3,
    Vector4,
    Vector2Array,
    Vector3Array,
    Vector4Array,
    Color,
    Unsupported,
};

// Checks only that the members exist, not their types, so any struct with x and y counts as a
// vector.
template <class V>
concept VectorLike = requires(V v) {
    v.x;
    v.y;
};
template <class V>
concept HasZ = requires(V v) {
    v.z;
};
template <class V>
concept HasW = requires(V v) {
    v.w;
};
template <class V>
concept ColorLike = requires(V v) {
    v.r;
    v.g;
    v.b;
    v.a;
};

// The test for w comes first because a four-component type has z as well and would otherwise be
// given size 3.
template <class V>
constexpr int VectorSize() {
    if constexpr (HasW<V>)
        return 4;
    else if constexpr (HasZ<V>)
        return 3;
    else
        return 2;
}

template <class T>
struct IsVectorOf : std::false_type {};
template <class T>
struct IsVectorOf<std::vector<T>> : std::true_type {
    using Element = T;
};

// The first match wins, so the order matters: a type with r, g, b, a as well as x and y is a
// Color, not a vector. The comparisons are exact, with no conversion between number types.
template <class T>
constexpr FieldType FieldTypeOf() {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return FieldType::Int;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return FieldType::Long;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return FieldType::Short;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return FieldType::Ushort;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return FieldType::Byte;
    else if constexpr (std::is_same_v<T, float>)
        return FieldType::Float;
    else if constexpr (std::is_same_v<T, double>)
        return FieldType::Double;
    else if constexpr (std::is_same_v<T, bool>)
        return FieldType::Bool;
    else if constexpr (std::is_same_v<T, std::string>)
        return FieldType::String;
    else if constexpr (NamedEnum<T>)
        return FieldType::Enum;
    else if constexpr (ColorLike<T>)
        return FieldType::Color;
    else if constexpr (VectorLike<T>) {
        constexpr int size = VectorSize<T>();
        return size == 2 ? FieldType::Vector2 : size == 3 ? FieldType::Vector3 : FieldType::Vector4;
    } else if constexpr (IsVectorOf<T>::value) {
        using E = typename IsVectorOf<T>::Element;
        // Only 32-bit integers and floats have array kinds of their own. Other number types and
        // strings share DefaultArray, for example a vector of std::int64_t, and ElementOrZero
        // tells them apart again by element type. A vector of bool is Unsupported.
        if constexpr (std::is_same_v<E, std::int32_t>)
            return FieldType::IntArray;
        else if constexpr (std::is_same_v<E, float>)
            return FieldType::FloatArray;
        else if constexpr (NamedEnum<E>)
            return FieldType::EnumArray;
        else if constexpr (VectorLike<E> && !ColorLike<E>) {
            constexpr int size = VectorSize<E>();
            return size == 2   ? FieldType::Vector2Array
                   : size == 3 ? FieldType::Vector3Array
                               : FieldType::Vector4Array;
        } else if constexpr (std::is_same_v<E, std::string> ||
                             (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>))
            return FieldType::DefaultArray;
        else
            return FieldType::Unsupported;
    } else
        return FieldType::Unsupported;
}

// Culture-invariant number parsing of one cell: surrounding blanks and a leading sign allowed,
// nothing else. A failure (including overflow of the range) answers false.
namespace CellNumber {
std::string_view Trim(std::string_view text);
// Both bounds are inclusive, and value is left alone when the answer is false.
bool ParseInteger(std::string_view text, std::int64_t minValue, std::int64_t maxValue, std::int64_t& value);
bool ParseFloat(std::string_view text, float& value);
bool ParseDouble(std::string_view text, double& value);
bool ParseBool(std::string_view text, bool& value);

// Plain digits are by far the most common cell; this reads them inline, without the general path.
inline bool ParsePlainDigits(std::string_view text, std::int64_t& value) {
    if (text.empty() || text.size() > 18)  // 18 digits cannot overflow
        return false;
    std::int64_t parsed = 0;
    for (const char c : text) {
        // The cast makes one comparison cover both sides of the digit range: '-' minus '0' is -3,
        // which wraps to 253 and fails the test like any letter does.
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit > 9)
            return false;
        parsed = parsed * 10 + digit;
    }
    value = parsed;
    return true;
}

// Out-of-range numbers become 0 and are not cut down to the type. For std::uint8_t, "300" passes
// ParsePlainDigits but exceeds 255, so the result is 0 and not 44. "-1" takes the ParseInteger
// path and is refused by the minimum of 0.
template <class Int>
Int IntegerOrZero(std::string_view text) {
    constexpr std::int64_t kMin = std::numeric_limits<Int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<Int>::max();
    std::int64_t value = 0;
    const bool ok = ParsePlainDigits(text, value) ? value <= kMax : ParseInteger(text, kMin, kMax, value);
    return ok ? static_cast<Int>(value) : 0;
}
inline float FloatOrZero(std::string_view text) {
    float value = 0;
    return ParseFloat(text, value) ? value : 0.0f;
}
inline double DoubleOrZero(std::string_view text) {
    double value = 0;
    return ParseDouble(text, value) ? value : 0.0;
}
}  // namespace CellNumber

namespace CellConverterDetail {
// Calls `part(text)` for each comma-separated part of `list`.
template <class Fn>
void ForEachPart(std::string_view list, Fn&& part) {
    // There is one call more than there are commas. An empty list gives a single call with an
    // empty part, and "1,,3" gives "1", "" and "3", so positions are kept.
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        part(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return;
        start = comma + 1;
    }
}

// Removes repeated brackets and needs no matching pair: "{{1,2}" becomes "1,2". A blank outside a
// bracket stops the stripping, so the text has to arrive without surrounding blanks.
inline std::string_view StripEnds(std::string_view text, char open, char close) {
    while (!text.empty() && text.front() == open)
        text.remove_prefix(1);
    while (!text.empty() && text.back() == close)
        text.remove_suffix(1);
    return text;
}

// Strings are taken as they stand, so "a, b" gives "a" and " b", while the number parsers trim
// each part themselves.
template <class E>
E ElementOrZero(std::string_view part) {
    if constexpr (std::is_same_v<E, std::string>)
        return std::string(part);
    else if constexpr (std::is_floating_point_v<E>)
        return static_cast<E>(CellNumber::DoubleOrZero(part));
    else
        return CellNumber::IntegerOrZero<E>(part);
}

// A component the vector does not have is ignored. The compile-time tests keep z and w out of the
// code for types that lack them.
template <class V>
void SetComponent(V& vector, int component, float value) {
    if (component == 0)
        vector.x = value;
    else if (component == 1)
        vector.y = value;
    else if constexpr (HasZ<V>) {
        if (component == 2)
            vector.z = value;
    }
    if constexpr (HasW<V>) {
        if (component == 3)
            vector.w = value;
    }
}
}  // namespace CellConverterDetail

// Converts one cleaned cell into `target`. Answers false when the cell leaves the field unset
// (the field keeps what it had); a bad number inside an accepted form becomes 0.
template <class T>
bool ConvertCell(std::string_view cell, T& target) {
    // The kind has to be a constant: each branch uses operations that compile only for its own
    // target types.
    constexpr FieldType kind = FieldTypeOf<T>();
    if constexpr (kind == FieldType::Int || kind == FieldType::Long || kind == FieldType::Short ||
                  kind == FieldType::Ushort || kind == FieldType::Byte) {
        target = CellNumber::IntegerOrZero<T>(cell);
        return true;
    } else if constexpr (kind == FieldType::Float) {
        target = CellNumber::FloatOrZero(cell);
        return true;
    } else if constexpr (kind == FieldType::Double) {
        target = CellNumber::DoubleOrZero(cell);
        return true;
    } else if constexpr (kind == FieldType::Bool) {
        bool value = false;
        // Anything other than the two words, such as "1" or an empty cell, stores false and still
        // counts as converted.
        target = CellNumber::ParseBool(cell, value) && value;
        return true;
    } else if constexpr (kind == FieldType::String) {
        // No trimming here, and an empty cell clears the string.
        target.assign(cell);
        return true;
    } else if constexpr (kind == FieldType::Enum) {
        // An unresolved name leaves the field at its earlier value, unlike in an enum array.
        const auto value = ParseEnumName<T>(CellNumber::Trim(cell));
        if (!value)
            return false;
        target = *value;
        return true;
    } else if constexpr (kind == FieldType::IntArray || kind == FieldType::FloatArray ||
                         kind == FieldType::EnumArray || kind == FieldType::DefaultArray) {
        using E = typename T::value_type;
        const std::string_view list = CellConverterDetail::StripEnds(cell, '{', '}');
        // Both "{}" and an empty cell end here, so the field keeps its contents and is not
        // emptied.
        if (list.empty())
            return false;
        T values;
        CellConverterDetail::ForEachPart(list, [&](std::string_view part) {
            if constexpr (kind == FieldType::EnumArray) {
                // An unresolved name becomes the zero value of the enum, so the later elements
                // keep their positions.
                values.push_back(ParseEnumName<E>(CellNumber::Trim(part)).value_or(E{}));
            } else if constexpr (kind == FieldType::FloatArray) {
                values.push_back(CellNumber::FloatOrZero(part));
            } else {
                values.push_back(CellConverterDetail::ElementOrZero<E>(part));
            }
        });
        target = std::move(values);
        return true;
    } else if constexpr (kind == FieldType::Vector2 || kind == FieldType::Vector3 ||
                         kind == FieldType::Vector4) {
        float parts[4] = {};
        int count = 0;
        bool tooMany = false;
        CellConverterDetail::ForEachPart(CellConverterDetail::StripEnds(cell, '(', ')'),
                                         [&](std::string_view part) {
                                             // Counting goes on after the fourth part, while the
                                             // bound keeps writes inside parts. A fifth part then
                                             // rejects the whole cell.
                                             if (count < 4)
                                                 parts[count] = CellNumber::FloatOrZero(part);
                                             else
                                                 tooMany = true;
                                             ++count;
                                         });
        if (tooMany || count < 2)
            return false;
        // The number of parts need not equal the size of the vector. "(1,2)" into a
        // three-component target sets x and y and keeps its z, and "(1,2,3)" into a two-component
        // one drops the 3.
        for (int i = 0; i < count; ++i)
            CellConverterDetail::SetComponent(target, i, parts[i]);
        return true;
    } else if constexpr (kind == FieldType::Vector2Array || kind == FieldType::Vector3Array ||
                         kind == FieldType::Vector4Array) {
        using V = typename T::value_type;
        constexpr int size = VectorSize<V>();
        // The inner parentheses are not needed to find the vectors, since the size is known from
        // the type: "{(1,2),(3,4)}" becomes "{1,2,3,4}", which is cut into (1,2) and (3,4).
        std::string withoutParentheses;
        for (char c : cell) {
            if (c != '(' && c != ')')
                withoutParentheses.push_back(c);
        }
        std::vector<float> numbers;
        CellConverterDetail::ForEachPart(
            CellConverterDetail::StripEnds(withoutParentheses, '{', '}'),
            [&](std::string_view part) { numbers.push_back(CellNumber::FloatOrZero(part)); });
        // A count that is not a multiple of the vector size leaves its tail out.
        T vectors;
        // An empty cell yields one part that reads as 0, which is fewer than any vector size, so
        // the target becomes an empty list. The plain arrays above keep their old contents in that
        // case.
        for (std::size_t i = 0; i + size <= numbers.size(); i += size) {
            V vector{};
            for (int c = 0; c < size; ++c)
                CellConverterDetail::SetComponent(vector, c, numbers[i + c]);
            vectors.push_back(vector);
        }
        target = std::move(vectors);
        return true;
    } else if constexpr (kind == FieldType::Color) {
        const std::string_view list = CellConverterDetail::StripEnds(cell, '<', '>');
        float parts[4] = {};
        int count = 0;
        bool firstIsNumber = false;
        CellConverterDetail::ForEachPart(list, [&](std::string_view part) {
            float value = 0;
            const bool ok = CellNumber::ParseFloat(part, value);
            // The first part decides whether the cell is a color at all. A bad later part just
            // becomes 0, so "<1,x,0,1>" is accepted with g at 0.
            if (count == 0)
                firstIsNumber = ok;
            if (count < 4)
                parts[count] = ok ? value : 0.0f;
            ++count;
        });
        // Exactly four parts are needed, alpha included; otherwise the target stays untouched.
        if (count != 4 || !firstIsNumber)
            return false;
        using C = decltype(target.r);
        target.r = static_cast<C>(parts[0]);
        target.g = static_cast<C>(parts[1]);
        target.b = static_cast<C>(parts[2]);
        target.a = static_cast<C>(parts[3]);
        return true;
    } else {
        // Makes a FieldType that is given no branch above fail to compile instead of being skipped
        // silently.
        static_assert(kind == FieldType::Unsupported);
        return false;
    }
}
