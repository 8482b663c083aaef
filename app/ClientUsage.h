#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace client {

// The options as the usage text lists them: the one table the client and its run script both read, so
// the two never disagree on what an option is or what value it takes.
class ClientUsage {
public:
    struct Option {
        std::string_view name;
        // "N", "S", "DIR", "ID"; empty for a flag.
        std::string_view metavariable;
    };

    // The option of that name, if the usage lists it.
    static std::optional<Option> Find(std::string_view name);
    // Why the value does not fit the option's metavariable; none when it fits.
    static std::optional<std::string> CheckValue(const Option& option, std::string_view value);
    // The usage text naming the program as it was started; an option its launcher sets itself is left out.
    static std::string Text(std::string_view program, std::string_view hiddenOption = {});
};

}  // namespace client
