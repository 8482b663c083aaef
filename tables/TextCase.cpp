/*
 * Lowers the letters of a text byte by byte in a copy, leaving the caller's text unchanged and the
 * length the same.
 */
#include "tables/TextCase.h"

#include <cctype>

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, and bytes above 127 are negative where char is signed. In the default "C" locale
    // those bytes, such as the parts of a UTF-8 character, stay as they are.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
