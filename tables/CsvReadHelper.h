#pragma once

#include <string>
#include <string_view>
#include <vector>

// The line and cell rules shared by both table readers.
class CsvReadHelper {
public:
    // Splits one line into its columns. Without a double quote every comma cuts; with one, a comma
    // inside the opening quote of a column stays in it, and a vertical bar ends the scan (the text
    // behind it becomes the last column). Columns point into `line`. Answers whether the line holds a
    // quote or a backslash, that is whether its cells need cleaning at all.
    static bool GetColumn(std::string_view line, std::vector<std::string_view>& columns);
    static std::vector<std::string_view> GetColumn(std::string_view line);

    // Strips the surrounding double quotes, turns the two characters \n into a line feed and drops
    // every other backslash. Answers a view of `cell` when nothing but quotes had to go, else a view
    // of `scratch`.
    static std::string_view CleanCell(std::string_view cell, std::string& scratch);

    // Strips a UTF-8 byte order mark.
    static std::string_view SkipByteOrderMark(std::string_view text);
};
