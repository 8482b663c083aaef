#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Edits of the sample tables for the card screens' cases.
namespace cardshoptest {

// A card row made from another row's line with a new index, next grade and grade; the row's line must have
// no quoted field.
inline std::string CardRowLike(const std::string& table, std::string_view sourceIndex, int index,
                               int nextGrade, int grade) {
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(std::string(sourceIndex) + ","))
            continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        constexpr std::size_t kNextGrade = 1;
        constexpr std::size_t kGrade = 13;
        fields[0] = std::to_string(index);
        fields[kNextGrade] = std::to_string(nextGrade);
        fields[kGrade] = std::to_string(grade);
        std::string row;
        for (std::size_t i = 0; i < fields.size(); ++i)
            row += (i ? "," : "") + fields[i];
        return row;
    }
    return {};
}

// The table with the lines appended (after its last line).
inline std::string Appended(std::string table, const std::vector<std::string>& rows) {
    if (!table.empty() && table.back() != '\n')
        table += '\n';
    for (const std::string& row : rows)
        table += row + '\n';
    return table;
}

}  // namespace cardshoptest
