#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

// One code point of a label's text with the tint its colour markup gives it.
struct StyledChar {
    char32_t codePoint = 0;
    Color tint = Color::White();
};

// Reads a label's UTF-8 text: "[rrggbb]" starts a tint, "[-]" ends the latest one, "[c]" and "[/c]" are
// dropped; none of them is drawn or measured. Any other bracket is plain text. Malformed UTF-8 reads as
// U+FFFD.
class TextMarkup {
public:
    static std::vector<StyledChar> Parse(std::string_view utf8);
    static std::u32string DecodeUtf8(std::string_view utf8);
};

}  // namespace engine::ui
