#include "engine/net/HttpHeaders.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {
namespace {

bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

bool AreHeadersValid(const HttpHeaders& headers) {
    return std::all_of(headers.begin(), headers.end(), [](const auto& header) {
        const auto& [name, value] = header;
        return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar) &&
               value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    });
}

}  // namespace engine
