#pragma once

#include <cstdint>

namespace engine {

// How a stencil test compares a command's reference with the value in the buffer (reference OP buffer).
enum class StencilCompare : std::uint8_t {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

// How a draw command meets the stencil buffer. A mask writes its reference wherever it covers and draws no
// colour; any other command draws only where its comparison passes.
struct StencilState {
    std::uint8_t reference = 0;
    StencilCompare compare = StencilCompare::Always;
    bool writesMask = false;

    bool Passes(std::uint8_t buffer) const {
        switch (compare) {
            case StencilCompare::Never:
                return false;
            case StencilCompare::Less:
                return reference < buffer;
            case StencilCompare::Equal:
                return reference == buffer;
            case StencilCompare::LessEqual:
                return reference <= buffer;
            case StencilCompare::Greater:
                return reference > buffer;
            case StencilCompare::NotEqual:
                return reference != buffer;
            case StencilCompare::GreaterEqual:
                return reference >= buffer;
            case StencilCompare::Disabled:
            case StencilCompare::Always:
                return true;
        }
        return true;
    }
    constexpr bool operator==(const StencilState&) const = default;
};

}  // namespace engine
