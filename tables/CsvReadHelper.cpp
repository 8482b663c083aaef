#include "tables/CsvReadHelper.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// One bit per byte of a block, lowest bit first: where the commas, quotes and backslashes are.
struct BlockMarks {
    std::uint32_t commas = 0;
    std::uint32_t quotes = 0;
    std::uint32_t backslashes = 0;
};

#if defined(__SSE2__)
constexpr std::size_t kBlockSize = 16;

std::uint32_t BytesEqual(__m128i block, char c) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
}

BlockMarks MarkBytes(const char* at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return {BytesEqual(block, ','), BytesEqual(block, '"'), BytesEqual(block, '\\')};
}
#else
constexpr std::size_t kBlockSize = 8;
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;

// Eight bytes compared at once; the multiply gathers each byte's high bit into one bit per byte.
std::uint32_t BytesEqual(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    const std::uint64_t highBits = ~(((x & kLow7) + kLow7) | x | kLow7);
    return static_cast<std::uint32_t>(((highBits >> 7) * 0x0102040810204080ULL) >> 56);
}

BlockMarks MarkBytes(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return {BytesEqual(word, ','), BytesEqual(word, '"'), BytesEqual(word, '\\')};
}
#endif

// The block of `line` at `at`; a short last block is padded with zero bytes, which mark nothing.
BlockMarks MarkBlock(std::string_view line, std::size_t at) {
    if (at + kBlockSize <= line.size())
        return MarkBytes(line.data() + at);
    char tail[kBlockSize] = {};
    std::memcpy(tail, line.data() + at, line.size() - at);
    return MarkBytes(tail);
}

enum class ScanResult { Plain, Backslash, Quote };

// Cuts at every comma of a line without quotes, a block of bytes at a time. Stops at the first quote.
ScanResult SplitAtCommas(std::string_view line, std::vector<std::string_view>& columns) {
    const char* const data = line.data();
    bool backslash = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); i += kBlockSize) {
        const BlockMarks marks = MarkBlock(line, i);
        if (marks.quotes != 0)
            return ScanResult::Quote;
        backslash |= marks.backslashes != 0;
        for (std::uint32_t commas = marks.commas; commas != 0; commas &= commas - 1) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(commas));
            columns.emplace_back(data + start, at - start);
            start = at + 1;
        }
    }
    columns.emplace_back(data + start, line.size() - start);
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
