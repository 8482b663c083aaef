/*
 * Parses the text of a single cell into an integer, a real number or a bool. Numbers first try a
 * cheap path for the common short forms and fall back to from_chars, after NumberBody has removed
 * blanks and a plus sign. The parsers write their output only on success, so a caller's value
 * survives a failure.
 */
#include "tables/CellConverter.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>

namespace CellNumber {
namespace {
// Must name the same six characters as isBlank in Trim, which decides there whether this set is
// searched at all.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

// from_chars takes neither a plus sign nor words such as inf; the cells allow the first only.
std::string_view NumberBody(std::string_view text) {
    // "+5" becomes "5", while "+-5" and a lone "+" keep their plus and are then refused by
    // from_chars.
    text = Trim(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// Keeps out "inf" and "nan", which from_chars would accept. One leading minus is skipped, and a
// first point as in ".5" is allowed.
bool StartsLikeDecimal(std::string_view text) {
    std::size_t i = (!text.empty() && text.front() == '-') ? 1 : 0;
    return i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.');
}

// A short plain decimal such as 0.25 or -12.5: its digits and the power of ten under them are both
// exact in `Real`, so one correctly rounded division gives what the full parser gives.
template <class Real>
bool ParseShortDecimal(std::string_view text, Real& value) {
    // 6 digits for float and 15 for double. Leading zeros count as well, so 0.1234567 as a float
    // goes to the full parser.
    constexpr int kMaxDigits = std::numeric_limits<Real>::digits10;
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    static_assert(kMaxDigits < static_cast<int>(std::size(kPowersOfTen)));
    const bool negative = !text.empty() && text.front() == '-';
    std::uint64_t digits = 0;
    int count = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        // A point needs a digit before it, so ".5" fails here and is left to from_chars.
        if (text[i] == '.' && !afterPoint && count > 0) {
            afterPoint = true;
            continue;
        }
        const auto digit = static_cast<unsigned char>(text[i] - '0');
        if (digit > 9 || ++count > kMaxDigits)
            return false;
        digits = digits * 10 + digit;
        fractionDigits += afterPoint ? 1 : 0;
    }
    if (count == 0 || (afterPoint && fractionDigits == 0))
        return false;
    // For -12.5, digits is 125 and fractionDigits is 1, so 125 / 10 gives 12.5 and the sign is put
    // back last.
    const Real magnitude = static_cast<Real>(digits) / static_cast<Real>(kPowersOfTen[fractionDigits]);
    value = negative ? -magnitude : magnitude;
    return true;
}

template <class Real>
bool ParseReal(std::string_view text, Real& value) {
    if (ParseShortDecimal(text, value))
        return true;
    text = NumberBody(text);
    if (!StartsLikeDecimal(text))
        return false;
    Real parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be consumed, so "1.5x" fails although 1.5 was read.
    if (error != std::errc{} || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}
}  // namespace

std::string_view Trim(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // Most calls need no trimming and end here without a search.
    if (text.empty() || (!isBlank(text.front()) && !isBlank(text.back())))
        return text;
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool ParseInteger(std::string_view text, std::int64_t minValue, std::int64_t maxValue, std::int64_t& value) {
    std::int64_t parsed = 0;
    // Plain digits are never negative, so comparing the upper bound is enough as long as minValue
    // is not above zero, as with the type limits IntegerOrZero passes.
    if (ParsePlainDigits(text, parsed)) {
        if (parsed > maxValue)
            return false;
        value = parsed;
        return true;
    }
    text = NumberBody(text);
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size())
        return false;
    if (parsed < minValue || parsed > maxValue)
        return false;
    value = parsed;
    return true;
}

bool ParseFloat(std::string_view text, float& value) {
    return ParseReal(text, value);
}
bool ParseDouble(std::string_view text, double& value) {
    return ParseReal(text, value);
}

bool ParseBool(std::string_view text, bool& value) {
    text = Trim(text);
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Only the cell's side is lowered, so the word passed as b has to be in lower case.
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
                return false;
        }
        return true;
    };
    if (equalsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (equalsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}
}  // namespace CellNumber
