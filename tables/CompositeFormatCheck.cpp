/*
 * Walks a format from left to right, stepping over plain text and doubled braces and checking each
 * placeholder in full. The first broken placeholder or lone brace ends the walk with false. An
 * empty format is valid, even with no arguments.
 */
#include "tables/CompositeFormatCheck.h"

#include <cctype>

bool CompositeFormatCheck::IsValid(std::string_view format, std::size_t argumentCount) {
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            // Outside a placeholder a closing brace must be doubled, so "{0}}" fails at its last
            // character.
            if (i + 1 < format.size() && format[i + 1] == '}') {
                i += 2;
                continue;
            }
            return false;
        }
        if (c != '{') {
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            i += 2;
            continue;
        }
        ++i;
        if (i >= format.size() || !isDigit(format[i]))
            return false;
        std::size_t index = 0;
        while (i < format.size() && isDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Tested after each digit, so a long run of digits stops early. With 14 arguments,
            // "{14}" passes at 1 and fails at 14, as 13 is the highest index.
            if (index >= argumentCount)
                return false;
            ++i;
        }
        while (i < format.size() && format[i] == ' ')
            ++i;
        if (i < format.size() && format[i] == ',') {
            ++i;
            while (i < format.size() && format[i] == ' ')
                ++i;
            if (i < format.size() && format[i] == '-')
                ++i;
            if (i >= format.size() || !isDigit(format[i]))
                return false;
            while (i < format.size() && isDigit(format[i]))
                ++i;
            while (i < format.size() && format[i] == ' ')
                ++i;
        }
        if (i < format.size() && format[i] == ':') {
            ++i;
            // The text after the colon is not interpreted; it runs to the first closing brace.
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{')
                    return false;
                ++i;
            }
        }
        if (i >= format.size() || format[i] != '}')
            return false;
        ++i;
    }
    return true;
}
