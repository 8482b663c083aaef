#include <cstring>

#include "foundation/NumberFormatter.h"
#include "fuzz/FuzzInput.h"

using GameCore::Utils::FormatArg;
using GameCore::Utils::NumberFormatter;

namespace {

// The value as an integer of that width really holds it: sign-extended, or cut to its unsigned bits.
FormatArg::Integer AsWidth(std::int64_t bits, int width, bool isUnsigned) {
    if (width == 64)
        return {bits, isUnsigned, width};
    const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
    const std::uint64_t cut = static_cast<std::uint64_t>(bits) & mask;
    if (isUnsigned)
        return {static_cast<std::int64_t>(cut), true, width};
    const std::uint64_t sign = std::uint64_t{1} << (width - 1);
    return {static_cast<std::int64_t>((cut ^ sign) - sign), false, width};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// A number format from a downloaded table ("N0", "#,##0.00", "X8", ...) applied to a value taken from the
// input's first eight bytes, as an integer of each width and as a floating-point number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8)
        return 0;
    std::int64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    const std::string_view format = fuzz::AsText(data + 8, size - 8);
    for (const int width : {8, 16, 32, 64}) {
        for (const bool isUnsigned : {false, true})
            (void)NumberFormatter::Format(AsWidth(bits, width, isUnsigned), format);
    }
    double real = 0;
    std::memcpy(&real, data, sizeof real);
    (void)NumberFormatter::Format(real, format);
    (void)NumberFormatter::Format(static_cast<float>(real), format);
    return 0;
}
