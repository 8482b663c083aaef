#include "tables/CellConverter.h"

#include <cctype>
#include <charconv>

namespace CellNumber {
namespace {
constexpr std::string_view kBlanks = " \t\n\v\f\r";

// from_chars takes neither a plus sign nor words such as inf; the cells allow the first only.
std::string_view NumberBody(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

bool StartsLikeDecimal(std::string_view text) {
    std::size_t i = (!text.empty() && text.front() == '-') ? 1 : 0;
    return i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.');
}

template <class Real>
bool ParseReal(std::string_view text, Real& value) {
    text = NumberBody(text);
    if (!StartsLikeDecimal(text))
        return false;
    Real parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}
}  // namespace

std::string_view Trim(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    if (text.empty() || (!isBlank(text.front()) && !isBlank(text.back())))
        return text;
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool ParseInteger(std::string_view text, std::int64_t minValue, std::int64_t maxValue, std::int64_t& value) {
    // Plain digits are by far the most common cell; read them without the general path.
    if (!text.empty() && text.size() <= 18) {
        std::int64_t parsed = 0;
        bool digitsOnly = true;
        for (const char c : text) {
            if (c < '0' || c > '9') {
                digitsOnly = false;
                break;
            }
            parsed = parsed * 10 + (c - '0');
        }
        if (digitsOnly) {
            if (parsed > maxValue)
                return false;
            value = parsed;
            return true;
        }
    }
    text = NumberBody(text);
    if (text.empty())
        return false;
    std::int64_t parsed = 0;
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
