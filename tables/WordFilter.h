#pragma once

#include "tables/FilterTable.h"
#include "tables/Table.h"

#include <string>
#include <string_view>

// The checks applied to names that players type.
class WordFilter {
public:
    // True, with the word as stored, when the trimmed sentence contains a word of the table in any
    // letter case; false with "" otherwise, also before the table is loaded.
    static bool ContainsFilter(const Table<FilterTable>* table, std::string_view sentence,
                               std::string& sOutFilterMessage);
    // The ideographic space U+3000.
    static bool CheckingSpecialText(std::string_view utf8);
    // Any character outside the Basic Multilingual Plane (an emoji among them), or a surrogate.
    static bool CheckingEmoji(std::string_view utf8);
};
