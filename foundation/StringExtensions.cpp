#include "foundation/StringExtensions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/core/Debug.h"
#include "foundation/Text.h"

namespace GameCore::Utils {
namespace {

// The cast is needed because std::isspace is undefined for negative values, which a plain char can
// hold for non-ASCII bytes.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits the sign from the magnitude, so that one unsigned 64-bit parse serves every integer type;
// the range of Integer is checked afterwards.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A parse that stops early is a failure, so "12a" and "1 2" are rejected. So is a second sign,
    // which from_chars does not accept for an unsigned value.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // A zero magnitude skips this branch, so "-0" reads as 0 even for unsigned types.
    if (negative && magnitude != 0) {
        if constexpr (std::is_unsigned_v<Integer>) {
            return std::nullopt;
        } else {
            // The most negative value has a magnitude one beyond the largest positive one.
            if (magnitude - 1 > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
                return std::nullopt;
            }
            // Taking 1 off before negating and again after avoids overflow: the 64-bit minimum has
            // magnitude 9223372036854775808, which int64_t cannot hold, while magnitude - 1 fits.
            return static_cast<Integer>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
        return std::nullopt;
    }
    return static_cast<Integer>(magnitude);
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text == "Infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Group separators may stand between the digits of the integer part.
    std::string plain;
    size_t i = 0;
    // "1,234.5" is copied as "1234.5". A comma counts only after a first digit, so ",5" keeps its
    // comma and is rejected below, as is a comma after the decimal point.
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && !plain.empty())); ++i) {
        if (text[i] != ',') {
            plain += text[i];
        }
    }
    plain.append(text.substr(i));
    // from_chars would also take "inf", "nan" or a second minus; requiring a digit or a point in
    // front keeps these out.
    if (plain.empty() || !(IsDigit(plain.front()) || plain.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

template <class Integer>
Integer ParseOrLog(std::string_view text, Integer emptyValue, std::string_view errorFormat) {
    // Only a text of length zero counts as empty. One made of spaces fails in ParseInteger after
    // trimming, so it gives 0 and an error line, even from ToInt.
    if (text.empty()) {
        return emptyValue;
    }
    if (const std::optional<Integer> value = ParseInteger<Integer>(text)) {
        return *value;
    }
    engine::Debug::LogError(Text::Format(errorFormat, text));
    return 0;
}

// Low eight bits of the truncated product; a product an integer cannot hold reads as 0.
int ChannelByte(float channel) {
    const float scaled = channel * 255.0f;
    // The limit is 2 to the power 31: converting a float beyond the range of int is undefined, so
    // such values, infinities and NaN must stop here.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 2147483648.0f) {
        return 0;
    }
    // The mask wraps instead of clamping: 0.5 gives 127, 1.0 gives 255, and 2.0 gives 510, which
    // becomes 254.
    return static_cast<int>(scaled) & 0xFF;
}

}  // namespace

bool StringExtensions::IsLowerEquals(std::string_view text, std::string_view compare) {
    if (text.empty() || compare.empty() || text.size() != compare.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(compare[i]))) {
            return false;
        }
    }
    return true;
}

std::int32_t StringExtensions::ToInt(std::string_view text) {
    return ParseOrLog<std::int32_t>(text, -1, "StringExtension.ToInt() : {0} Parsing Error!");
}

std::uint32_t StringExtensions::ToUint(std::string_view text) {
    return ParseOrLog<std::uint32_t>(text, 0, "StringExtension.ToInt() : {0} Parsing Error!");
}

std::int64_t StringExtensions::ToLong(std::string_view text) {
    return ParseOrLog<std::int64_t>(text, 0, "StringExtension.ToLong() : {0} Parsing Error!");
}

std::uint64_t StringExtensions::ToULong(std::string_view text) {
    return ParseOrLog<std::uint64_t>(text, 0, "StringExtension.ToULong() : {0} Parsing Error!");
}

double StringExtensions::ToDouble(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    if (const std::optional<double> value = ParseDouble(text)) {
        return *value;
    }
    engine::Debug::LogError(Text::Format("StringExtension.ToFloat() : {0} Parsing Error!", text));
    return 0;
}

std::string StringExtensions::ToColorTag(std::string_view value, engine::Color color) {
    if (value.empty()) {
        return "EmptyException";
    }
    // The alpha of `color` is not read, since the tag ends in a fixed FF: red (1, 0, 0) gives
    // "#FF0000FF" whatever its alpha.
    const std::string colorText = Text::Format("#{0:X2}{1:X2}{2:X2}FF", ChannelByte(color.r),
                                               ChannelByte(color.g), ChannelByte(color.b));
    return Text::Format("<color={0}>{1}</color>", colorText, value);
}

}  // namespace GameCore::Utils
