#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace GameCore::Utils {

// Text helpers. The number parsers never fail: an empty text gives the neutral value silently (-1 for
// ToInt, 0 otherwise) and a bad one gives 0 with one error line. Parsing is culture-invariant.
class StringExtensions {
public:
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    // False when either is empty; otherwise a comparison ignoring case.
    static bool IsLowerEquals(std::string_view text, std::string_view compare);

    // Optional surrounding white space and sign, then decimal digits only; out of range is a failure.
    static std::int32_t ToInt(std::string_view text);
    static std::uint32_t ToUint(std::string_view text);
    static std::int64_t ToLong(std::string_view text);
    static std::uint64_t ToULong(std::string_view text);
    // Also accepts group separators in the integer part, a decimal point and an exponent.
    static double ToDouble(std::string_view text);

    // "<color=#RRGGBBFF>text</color>"; each channel's byte is the low eight bits of channel * 255 truncated.
    static std::string ToColorTag(std::string_view value, engine::Color color);
};

}  // namespace GameCore::Utils
