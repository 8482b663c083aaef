#include "tables/CsvReadHelper.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;

// The high bit of every byte of `word` that equals `c`, exactly (no false positives).
std::uint64_t BytesEqual(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

enum class ScanResult { Plain, Backslash, Quote };

// Cuts at every comma of a line without quotes, eight bytes at a time. Stops at the first quote.
ScanResult SplitAtCommas(std::string_view line, std::vector<std::string_view>& columns) {
    bool backslash = false;
    std::size_t start = 0;
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= line.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, line.data() + i, sizeof word);
            if (BytesEqual(word, '"') != 0)
                return ScanResult::Quote;
            backslash |= BytesEqual(word, '\\') != 0;
            for (std::uint64_t commas = BytesEqual(word, ','); commas != 0; commas &= commas - 1) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(commas)) / 8;
                columns.push_back(line.substr(start, at - start));
                start = at + 1;
            }
        }
    }
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ',') {
            columns.push_back(line.substr(start, i - start));
            start = i + 1;
        } else if (c == '"') {
            return ScanResult::Quote;
        } else if (c == '\\') {
            backslash = true;
        }
    }
    columns.push_back(line.substr(start));
    return backslash ? ScanResult::Backslash : ScanResult::Plain;
}
}  // namespace

bool CsvReadHelper::GetColumn(std::string_view line, std::vector<std::string_view>& columns) {
    columns.clear();
    // Most lines hold no quote; the quote rules below run only for those that do.
    const ScanResult scan = SplitAtCommas(line, columns);
    if (scan != ScanResult::Quote)
        return scan == ScanResult::Backslash;
    columns.clear();

    constexpr std::size_t kNoQuote = std::string_view::npos;
    std::size_t start = 0;
    std::size_t openQuote = kNoQuote;
    bool insideQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (openQuote == kNoQuote) {
                openQuote = i;
                insideQuotes = true;
            } else {
                insideQuotes = false;
            }
        } else if (c == '|') {
            start = i + 1;
            break;
        } else if (c == ',' && !insideQuotes) {
            const std::size_t from = openQuote != kNoQuote ? openQuote : start;
            columns.push_back(line.substr(from, i - from));
            start = i + 1;
            openQuote = kNoQuote;
        }
    }
    columns.push_back(line.substr(start));
    return true;
}

std::vector<std::string_view> CsvReadHelper::GetColumn(std::string_view line) {
    std::vector<std::string_view> columns;
    GetColumn(line, columns);
    return columns;
}

std::string_view CsvReadHelper::CleanCell(std::string_view cell, std::string& scratch) {
    while (!cell.empty() && cell.front() == '"')
        cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"')
        cell.remove_suffix(1);
    // A loop rather than find: cells are short, and this runs for every cell of a table.
    bool hasBackslash = false;
    for (const char c : cell)
        hasBackslash |= (c == '\\');
    if (!hasBackslash)
        return cell;

    scratch.clear();
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            scratch.push_back(cell[i]);
        } else if (i + 1 < cell.size() && cell[i + 1] == 'n') {
            scratch.push_back('\n');
            ++i;
        }
    }
    return scratch;
}

std::string_view CsvReadHelper::SkipByteOrderMark(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom))
        text.remove_prefix(kBom.size());
    return text;
}
