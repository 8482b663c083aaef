#include "tables/CSVReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

std::size_t CSVReader::CountRowCandidates(std::string_view text, std::size_t columns) {
    // A row of `columns` cells holds at least a comma between each two (quotes only join cells), so it is
    // at least that many bytes long; a blank line holds no key of its own. Either way a row takes `columns`
    // bytes of the text with its line end, so the estimate never exceeds the text's size over the columns.
    // The lines are the reader's own, so that the CR of a CRLF never passes for a row.
    const std::size_t shortest = columns > 1 ? columns - 1 : 1;
    std::size_t count = 0;
    ForEachStreamLine(text, [&count, shortest](std::string_view line) {
        if (line.size() >= shortest)
            ++count;
    });
    return count;
}

std::string CSVReader::LowerTrimmed(std::string_view text) {
    std::string lowered;
    LowerTrimmedInto(text, lowered);
    return lowered;
}

void CSVReader::LowerTrimmedInto(std::string_view text, std::string& lowered) {
    lowered.assign(CellNumber::Trim(text));
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
