#include "tables/WordFilter.h"

#include "tables/CellConverter.h"
#include "tables/TextCase.h"

bool WordFilter::ContainsFilter(const Table<FilterTable>* table, std::string_view sentence,
                                std::string& sOutFilterMessage) {
    sOutFilterMessage.clear();
    if (table == nullptr)
        return false;
    const std::string lowered = LowerAscii(CellNumber::Trim(sentence));
    for (const auto& [key, row] : *table) {
        if (row.text.empty())
            continue;
        if (lowered.find(LowerAscii(row.text)) != std::string::npos) {
            sOutFilterMessage = row.text;
            return true;
        }
    }
    return false;
}

bool WordFilter::CheckingSpecialText(std::string_view utf8) {
    return utf8.find("\xE3\x80\x80") != std::string_view::npos;
}

bool WordFilter::CheckingEmoji(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0)
            return true;  // a four-byte sequence: beyond U+FFFF
        // U+D800..U+DFFF written on their own (ED A0..BF ..)
        if (lead == 0xED && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0xA0)
            return true;
    }
    return false;
}
