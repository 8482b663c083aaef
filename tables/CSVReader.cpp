#include "tables/CSVReader.h"

#include "tables/TextCase.h"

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

std::string CSVReader::LowerTrimmed(std::string_view text) {
    return LowerAscii(CellNumber::Trim(text));
}
