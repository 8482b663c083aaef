#include "tables/CSVReader.h"

#include "tables/TextCase.h"

#include <algorithm>
#include <cstring>

std::vector<std::string_view> CSVReader::SplitResourceLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        const bool pair =
            i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
        i += pair ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::size_t CSVReader::CountRowCandidates(std::string_view text, std::size_t columns) {
    // A row needs a separator between each two cells; a blank line holds no key of its own.
    const std::size_t shortest = std::max<std::size_t>(columns, 2) - 1;
    std::size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        const char* const lineEnd = lf ? static_cast<const char*>(lf) : end;
        if (static_cast<std::size_t>(lineEnd - at) >= shortest)
            ++count;
        if (lineEnd == end)
            break;
        at = lineEnd + 1;
    }
    return count;
}

std::string CSVReader::LowerTrimmed(std::string_view text) {
    return LowerAscii(CellNumber::Trim(text));
}
