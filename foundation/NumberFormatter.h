#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/FormatArg.h"

namespace GameCore::Utils {

// Numeric format strings with the English culture's symbols ('.' decimal point, ',' groups of three): the
// standard ones ("D4", "X2", "N0", "F2", "E3", "G", "P1", "C", "R") and custom pictures ("0.0", "#,##0",
// "0.##;(0.##)", with quotes, escapes and '%'). Doubles are taken at 15 significant digits and floats at 7,
// then rounded half away from zero, so 2.5 under "0" reads 3.
class NumberFormatter {
public:
    // Empty when the format cannot apply to the number (for example "D2" or "X" on a floating value).
    static std::optional<std::string> Format(const FormatArg::Integer& value, std::string_view format);
    static std::optional<std::string> Format(double value, std::string_view format);
    static std::optional<std::string> Format(float value, std::string_view format);
};

}  // namespace GameCore::Utils
