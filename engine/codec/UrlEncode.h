#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

// Form-style URL encoding of request values: a space becomes "+", the unreserved characters A-Z a-z 0-9
// "-" "_" "." "~" stay, every other byte of the UTF-8 text becomes %XX in upper-case hex.
std::string UrlEncode(std::string_view text);

// The reverse: "+" is a space and %XX (either case) a byte. Empty for a "%" not followed by two hex digits.
std::optional<std::string> UrlDecode(std::string_view text);

}  // namespace engine::codec
