#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Extra request headers, name and value, in the order they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// True when every name is an HTTP token and no value holds a line break or NUL: a value that could end
// its line would let a caller's data forge further headers.
bool AreHeadersValid(const HttpHeaders& headers);

}  // namespace engine
