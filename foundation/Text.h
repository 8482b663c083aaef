#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "foundation/FormatArg.h"

namespace GameCore::Utils {

// String building for display and log texts.
//   Text::Format("{0} of {1}", 3, count)      "{0:n0}" "{0:d2}" "{0:X2}" "{0:0.0}" "{0,-5}" "{{literal}}"
// Items read "{index[,alignment][:format]}", with the English display culture. Formats often come from
// data, so a malformed one (or an index beyond the arguments) never throws: the format is returned as it
// stands and one error line goes to the log.
class Text {
public:
    template <FormatArgument... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
            return Format(format, std::span<const FormatArg>(list));
        }
    }

    // With no arguments the format comes back unchanged, braces included.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);

    // `main` followed by the default text of each argument.
    template <FormatArgument... Args>
    static std::string StringBuild(std::string_view main, const Args&... args) {
        std::string out(main);
        (out.append(FormatArg(args).ToString()), ...);
        return out;
    }
    static std::string StringBuild(std::string_view main, std::span<const FormatArg> args);
};

}  // namespace GameCore::Utils
