/*
 * Uses the input as a format string and applies it to growing prefixes of one fixed argument list.
 * The arguments include extreme integers, a NaN, a bool and text, and the formatted results are
 * discarded.
 */
#include "foundation/Text.h"
#include "fuzz/FuzzInput.h"

#include <array>
#include <limits>

using GameCore::Utils::FormatArg;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// Formats come from text tables and servers; the arguments cover each kind a caller passes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format = fuzz::AsText(data, size);
    const std::array<FormatArg, 7> args{FormatArg(std::numeric_limits<std::int64_t>::min()),
                                        FormatArg(std::numeric_limits<std::uint64_t>::max()),
                                        FormatArg(-1.5f),
                                        FormatArg(std::numeric_limits<double>::quiet_NaN()),
                                        FormatArg(true),
                                        FormatArg(std::string_view("text")),
                                        FormatArg(static_cast<std::uint8_t>(200))};
    // The bound is inclusive: seven arguments give eight calls, from none to all, so a placeholder
    // such as {3} is tried both without and with its argument.
    for (std::size_t count = 0; count <= args.size(); ++count)
        (void)GameCore::Utils::Text::Format(format, std::span<const FormatArg>(args.data(), count));
    return 0;
}
