#pragma once

#include <cstddef>
#include <string_view>

// Checks a composite format ("{14}", "{0,-5:d2}", "{{" and "}}") against an argument count before
// it is formatted, so that a broken format from the data can be answered with an error text.
class CompositeFormatCheck {
public:
    static bool IsValid(std::string_view format, std::size_t argumentCount);
};
