/*
 * Turns a label's UTF-8 bytes into code points, then walks them once to strip the markup and give
 * each remaining code point a tint. Open colour tags form a stack whose top colours the next
 * character. Decoding comes first, so tags are matched on whole code points and malformed bytes
 * reach the output as replacement characters.
 */
#include "engine/ui/TextMarkup.h"

#include <optional>
#include <string>

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::optional<int> HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'a' && c <= U'f') {
        return static_cast<int>(c - U'a') + 10;
    }
    if (c >= U'A' && c <= U'F') {
        return static_cast<int>(c - U'A') + 10;
    }
    return std::nullopt;
}

// "[rrggbb]" at the start of text.
std::optional<Color> ReadColorTag(std::u32string_view text) {
    // The length test comes first, which keeps every index used below in range.
    if (text.size() < 8 || text[0] != U'[' || text[7] != U']') {
        return std::nullopt;
    }
    float channels[3] = {};
    for (int channel = 0; channel < 3; ++channel) {
        const auto high = HexDigit(text[1 + channel * 2]);
        const auto low = HexDigit(text[2 + channel * 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], 1};
}

}  // namespace

std::u32string TextMarkup::DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A sequence cut off by the end of the text is caught here, before the loop below would
        // read past it.
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9 the length is 2 and the mask
        // 0x1F, so 3 is kept, and (3 << 6) | 0x29 gives U+00E9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to
        // 0, below 0x80, and is rejected as overlong.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && codePoint >= kSmallest[length] && codePoint <= 0x10FFFF &&
                !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
        if (!valid) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so C3 41 yields one replacement and then a plain 'A'.
            ++i;
            continue;
        }
        out.push_back(codePoint);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::vector<StyledChar> TextMarkup::Parse(std::string_view utf8) {
    const std::u32string text = DecodeUtf8(utf8);
    const std::u32string_view view(text);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // The white at the bottom is never popped, so tints.back() is valid throughout and untagged
    // text is white.
    std::vector<Color> tints{Color::White()};
    for (std::size_t i = 0; i < view.size();) {
        if (view[i] == U'[') {
            const std::u32string_view rest = view.substr(i);
            if (const auto color = ReadColorTag(rest)) {
                tints.push_back(*color);
                i += 8;
                continue;
            }
            if (rest.starts_with(U"[-]")) {
                // A surplus "[-]" is still swallowed but leaves the base tint in place.
                if (tints.size() > 1) {
                    tints.pop_back();
                }
                i += 3;
                continue;
            }
            if (rest.starts_with(U"[c]")) {
                i += 3;
                continue;
            }
            if (rest.starts_with(U"[/c]")) {
                i += 4;
                continue;
            }
        }
        out.push_back({view[i], tints.back()});
        ++i;
    }
    return out;
}

}  // namespace engine::ui
