#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace GameCore::Utils {

// Integers other than bool and char, which read as "True"/"False" and as a one-letter text.
template <class T>
concept IntegerArgument = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One argument of a composite format, converted implicitly from every argument kind. Integers keep their
// width, so that hexadecimal output of a negative value shows the two's complement of its own type; floats
// keep their own precision.
class FormatArg {
public:
    struct Integer {
        std::int64_t value = 0;  // the bit pattern of an unsigned value that does not fit int64
        bool isUnsigned = false;
        int bits = 32;
    };
    using Value = std::variant<Integer, float, double, bool, std::string>;

    FormatArg(bool value) : mValue(value) {}
    FormatArg(char value) : mValue(std::string(1, value)) {}
    template <IntegerArgument T>
    FormatArg(T value)
        : mValue(Integer{static_cast<std::int64_t>(value), std::is_unsigned_v<T>,
                         static_cast<int>(sizeof(T) * 8)}) {}
    FormatArg(float value) : mValue(value) {}
    FormatArg(double value) : mValue(value) {}
    FormatArg(const char* value) : mValue(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : mValue(std::string(value)) {}
    FormatArg(std::string value) : mValue(std::move(value)) {}

    const Value& GetValue() const { return mValue; }
    // The argument's default text: "True"/"False" for bools, the general ("G") form for numbers.
    std::string ToString() const;

private:
    Value mValue;
};

// Anything a format item can take.
template <class T>
concept FormatArgument = std::constructible_from<FormatArg, const T&>;

}  // namespace GameCore::Utils
