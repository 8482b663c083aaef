#include "tables/CSVReader.h"

#include "tables/TextCase.h"

#include <algorithm>
#include <cstring>

std::size_t CSVReader::CountRowCandidates(std::string_view text, std::size_t columns) {
    // A row needs a separator between each two cells; a blank line holds no key of its own. The lines are
    // the reader's own, so that the CR of a CRLF never passes for a short row.
    const std::size_t shortest = std::max<std::size_t>(columns, 2) - 1;
    std::size_t count = 0;
    ForEachStreamLine(text, [&count, shortest](std::string_view line) {
        if (line.size() >= shortest)
            ++count;
    });
    return count;
}

std::string CSVReader::LowerTrimmed(std::string_view text) {
    return LowerAscii(CellNumber::Trim(text));
}
