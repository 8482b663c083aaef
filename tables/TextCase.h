#pragma once

#include <string>
#include <string_view>

// ASCII lower case, for header cells, configuration keywords and filter words.
std::string LowerAscii(std::string_view text);
