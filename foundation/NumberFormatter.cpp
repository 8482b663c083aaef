/*
 * Turns integers, doubles and floats into text under a format string. ParseStandard picks the
 * route: a letter with up to two digits selects a standard format, and other text is read as a
 * custom picture. Apart from hexadecimal output, NaN and the infinities, the value is then held as
 * a DecimalNumber, so scaling and rounding work on decimal digits rather than binary fractions.
 * Rounding changes that number in place and may turn it into zero without a sign, so the writers
 * build the body first and look at the sign afterwards. No state is kept between calls.
 */
#include "foundation/NumberFormatter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace GameCore::Utils {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr int kIntegerGeneralDigits = 20;  // enough for any 64-bit value
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultExponentDecimals = 6;

// value = 0.d1d2d3... x 10^scale, without leading or trailing zeros; no digits means zero.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    // 123.4 is held as digits "1234" with scale 3, and 0.05 as digits "5" with scale -1.
    // Multiplying by a power of ten only changes the scale.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    // Places outside the stored digits read as '0', on both sides. This supplies the stripped
    // trailing zeros of 1200 (digits "12", scale 4) and the zeros after the point in 0.05, where
    // the index is negative.
    char DigitAt(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)]
                                                                     : '0';
    }
};

// Restores the struct's form after digits were built or cut. Zero loses its scale and its sign, so
// -0.001 rounded to two places prints as "0.00" and not "-0.00".
void Normalise(DecimalNumber& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.IsZero()) {
        number.scale = 0;
        number.negative = false;
    }
}

DecimalNumber FromInteger(const FormatArg::Integer& integer) {
    DecimalNumber number;
    auto magnitude = static_cast<std::uint64_t>(integer.value);
    if (!integer.isUnsigned && integer.value < 0) {
        number.negative = true;
        // Unsigned subtraction wraps, so this also gives the right magnitude for the lowest 64-bit
        // value, whose negation would overflow as a signed number.
        magnitude = 0 - magnitude;
    }
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        number.scale = static_cast<int>(number.digits.size());
    }
    Normalise(number);
    return number;
}

// Reads the scientific text "d.ddde+XX" that to_chars writes.
DecimalNumber FromScientificText(std::string_view text, bool negative) {
    DecimalNumber number;
    const size_t exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            number.digits += c;
        }
    }
    int exponent = 0;
    const char* exponentBegin = text.data() + exponentAt + 1;
    // from_chars accepts a minus sign but not a plus sign, so the plus has to be stepped over.
    if (*exponentBegin == '+') {
        ++exponentBegin;
    }
    std::from_chars(exponentBegin, text.data() + text.size(), exponent);
    // The text has one digit before the point while DecimalNumber has none, hence the extra one:
    // "1.25e+02" gives digits "125" and scale 3, which is 0.125 x 10^3.
    number.scale = exponent + 1;
    number.negative = negative;
    Normalise(number);
    return number;
}

// Cuts the value to the given number of significant digits, which hides binary noise before the
// format does its own rounding. The double 2.675 lies slightly below that number, but at 15 digits
// it reads 2.67500000000000, so "F2" gives 2.68.
template <typename F>
DecimalNumber FromFloating(F value, int significantDigits) {
    char buffer[64];
    // The precision counts digits after the point, and scientific form has one digit before it, so
    // one is subtracted.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significantDigits - 1);
    return FromScientificText(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)),
                              std::signbit(value));
}

// Without a precision, to_chars writes the fewest digits that read back as the same value, which
// is what the 'R' format needs.
template <typename F>
DecimalNumber FromFloatingShortest(F value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)),
                              std::signbit(value));
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(DecimalNumber& number, int keep) {
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    // Only the first dropped digit decides. A negative keep means that digit is an unstored zero,
    // so the number becomes zero: 0.05 with no decimals has keep -1. With keep 0 the first digit
    // still counts, so 0.7 becomes 1.
    const bool roundUp = keep >= 0 && number.digits[static_cast<size_t>(keep)] >= '5';
    number.digits.resize(static_cast<size_t>(std::max(keep, 0)));
    if (roundUp) {
        // Trailing nines carry to the left. 9.96 with keep 2 leaves "99", both are removed, and
        // the number becomes digit "1" with the scale raised from 1 to 2, which is 10.
        while (!number.digits.empty() && number.digits.back() == '9') {
            number.digits.pop_back();
        }
        if (number.digits.empty()) {
            number.digits.assign(1, '1');
            number.scale += 1;
        } else {
            number.digits.back() = static_cast<char>(number.digits.back() + 1);
        }
    }
    Normalise(number);
}

std::string Grouped(const std::string& integerDigits) {
    std::string out;
    const size_t count = integerDigits.size();
    for (size_t i = 0; i < count; ++i) {
        out += integerDigits[i];
        const size_t remaining = count - i - 1;
        // A comma goes in where a multiple of three digits is still to come: "1234567" gets one
        // after the 1 and one after the 4. Testing for more than zero prevents a comma at the end.
        if (remaining > 0 && remaining % 3 == 0) {
            out += ',';
        }
    }
    return out;
}

std::string Fixed(DecimalNumber& number, int decimals, bool grouped) {
    // Scale plus decimals is the count of digits to keep, leading fraction zeros being negative
    // places. The scale must be read again after this call, since a carry can raise it: 9.99 with
    // one decimal has scale 2 afterwards and prints "10.0".
    RoundAt(number, number.scale + decimals);
    std::string integerDigits;
    if (number.scale <= 0) {
        integerDigits = "0";
    } else {
        for (int i = 0; i < number.scale; ++i) {
            integerDigits += number.DigitAt(i);
        }
    }
    std::string out = grouped ? Grouped(integerDigits) : integerDigits;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            out += number.DigitAt(number.scale + i);
        }
    }
    return out;
}

std::string ExponentText(int exponent, bool upper, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    return std::string(1, upper ? 'E' : 'e') + (exponent < 0 ? '-' : '+') + digits;
}

std::string Exponential(DecimalNumber& number, int decimals, bool upper) {
    RoundAt(number, decimals + 1);
    std::string out(1, number.DigitAt(0));
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) {
            out += number.DigitAt(i);
        }
    }
    // The first digit stands before the point, so the exponent is one less than the scale. Zero
    // has scale 0 and would otherwise show an exponent of -1.
    return out + ExponentText(number.IsZero() ? 0 : number.scale - 1, upper, 3);
}

// Writes the shortest text for the rounded digits, without trailing zeros, and falls back to an
// exponent for very large or very small values.
std::string General(DecimalNumber& number, int precision, bool upper) {
    RoundAt(number, precision);
    if (number.IsZero()) {
        return "0";
    }
    const std::string& digits = number.digits;
    // Scale is the number of integer digits, so an exponent is used when these exceed the
    // precision: 1234567 with precision 3 gives "1.23E+06". At the small end 0.0001 has scale -3
    // and stays plain, while 0.00001 has scale -4 and becomes "1E-05".
    if (number.scale > precision || number.scale < -3) {
        std::string out(1, digits[0]);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        return out + ExponentText(number.scale - 1, upper, 2);
    }
    if (number.scale <= 0) {
        return "0." + std::string(static_cast<size_t>(-number.scale), '0') + digits;
    }
    std::string out;
    for (int i = 0; i < number.scale; ++i) {
        out += number.DigitAt(i);
    }
    if (static_cast<int>(digits.size()) > number.scale) {
        out += '.';
        out += digits.substr(static_cast<size_t>(number.scale));
    }
    return out;
}

std::string WithSign(const DecimalNumber& number, std::string body) {
    return number.negative ? "-" + body : body;
}

struct StandardFormat {
    char letter = 'G';
    int precision = -1;  // not given
};

// A letter with at most two digits is a standard format; anything else is a custom picture.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) {
        return StandardFormat{};
    }
    if (!std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 3) {
        return std::nullopt;
    }
    StandardFormat standard{format[0], -1};
    for (char c : format.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        // The first digit replaces the -1 marker, so "D10" goes from -1 to 1 to 10. "F0" thus
        // gives 0, which stays distinct from a plain "F".
        standard.precision = std::max(standard.precision, 0) * 10 + (c - '0');
    }
    return standard;
}

// Takes the number by value, because the writers round it in place. The result is empty for a
// letter that has no case here; 'D', 'X' and 'R' are handled by the callers.
std::optional<std::string> FormatStandard(DecimalNumber number, StandardFormat standard,
                                          int generalPrecision) {
    const bool upper = std::isupper(static_cast<unsigned char>(standard.letter)) != 0;
    const auto decimalsOr = [&](int fallback) {
        return standard.precision < 0 ? fallback : standard.precision;
    };
    switch (std::toupper(static_cast<unsigned char>(standard.letter))) {
        case 'C': {
            std::string body = Fixed(number, decimalsOr(kDefaultDecimals), true);
            body.insert(body.begin(), '$');
            // The sign is tested after Fixed has rounded, so a negative amount that rounds to zero
            // gets no parentheses.
            return number.negative ? "(" + body + ")" : body;
        }
        case 'F': {
            std::string body = Fixed(number, decimalsOr(kDefaultDecimals), false);
            return WithSign(number, std::move(body));
        }
        case 'N': {
            std::string body = Fixed(number, decimalsOr(kDefaultDecimals), true);
            return WithSign(number, std::move(body));
        }
        case 'P': {
            // Raising the scale by two multiplies by 100 exactly: 0.256 goes from scale 0 to 2 and
            // prints "25.60 %". Zero must keep scale 0, or Fixed would write two integer zeros.
            if (!number.IsZero()) {
                number.scale += 2;
            }
            std::string body = Fixed(number, decimalsOr(kDefaultDecimals), true) + " %";
            return WithSign(number, std::move(body));
        }
        case 'E': {
            std::string body = Exponential(number, decimalsOr(kDefaultExponentDecimals), upper);
            return WithSign(number, std::move(body));
        }
        case 'G': {
            std::string body =
                General(number, standard.precision > 0 ? standard.precision : generalPrecision, upper);
            return WithSign(number, std::move(body));
        }
        default:
            return std::nullopt;
    }
}

// Puts back the trailing zeros that Normalise removed, then pads on the left. The sign is added
// last and does not count towards minDigits: -5 with "D3" gives "-005".
std::string Decimal(const FormatArg::Integer& value, int minDigits) {
    const DecimalNumber number = FromInteger(value);
    std::string digits =
        number.IsZero()
            ? "0"
            : number.digits + std::string(static_cast<size_t>(number.scale) - number.digits.size(), '0');
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    return WithSign(number, std::move(digits));
}

std::string Hexadecimal(const FormatArg::Integer& value, int minDigits, bool upper) {
    // Limits a sign-extended negative value to its own width: -1 with 8 bits gives "ff", not
    // sixteen digits. Shifting a 64-bit value by 64 is undefined, so full width has its own
    // branch.
    const std::uint64_t mask = value.bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << value.bits) - 1;
    const std::uint64_t bitsOfValue = static_cast<std::uint64_t>(value.value) & mask;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bitsOfValue, 16);
    std::string digits(buffer, result.ptr);
    if (upper) {
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    return digits;
}

// ---- custom pictures ----

std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
            // An unclosed quote takes the rest of the format as literal text; Analyse and Render
            // do the same, so the three passes agree on what is a placeholder.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    return sections;
}

struct Picture {
    int digitCount = 0;   // '0' and '#' placeholders
    int decimalPos = -1;  // placeholders before the decimal point
    int firstDigit = 0;   // integer places that always show a digit
    int lastDigit = 0;    // minus the fraction places that always show a digit
    int scaleAdjust = 0;  // powers of ten from '%' and scaling commas
    bool groupSeparators = false;
};

// Reads a section once before rendering, because the first placeholder can only be given a place
// value when the number of integer placeholders is known. For "#,##0.00" it finds six
// placeholders, decimalPos 4, firstDigit 1, lastDigit -2 and grouping.
Picture Analyse(std::string_view section) {
    Picture picture;
    int firstZero = INT_MAX;
    int lastZero = 0;
    int thousandPos = -1;
    int thousandCount = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        switch (section[i]) {
            case '#':
                ++picture.digitCount;
                break;
            case '0':
                firstZero = std::min(firstZero, picture.digitCount);
                ++picture.digitCount;
                lastZero = picture.digitCount;
                break;
            case '.':
                if (picture.decimalPos < 0) {
                    picture.decimalPos = picture.digitCount;
                }
                break;
            case ',':
                // A comma counts only after a placeholder and before the point. What it means
                // depends on what follows, so its position and the length of its run are noted for
                // now.
                if (picture.digitCount > 0 && picture.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == picture.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        // A placeholder came between the previous comma and this one, so the
                        // previous one was a group separator. The run then starts again at this
                        // position.
                        picture.groupSeparators = true;
                    }
                    thousandPos = picture.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                picture.scaleAdjust += 2;
                break;
            case '\'':
            case '"': {
                const size_t close = section.find(section[i], i + 1);
                i = close == std::string_view::npos ? section.size() : close;
                break;
            }
            case '\\':
                ++i;
                break;
            default:
                break;
        }
    }
    if (picture.decimalPos < 0) {
        picture.decimalPos = picture.digitCount;
    }
    if (thousandPos >= 0) {
        // Commas directly before the point, or after the last placeholder when there is no point,
        // divide by 1000 each: "0,," lowers the scale by 6, so 1234567 shows as 1. A comma with a
        // placeholder after it asks for grouping.
        if (thousandPos == picture.decimalPos) {
            picture.scaleAdjust -= thousandCount * 3;
        } else {
            picture.groupSeparators = true;
        }
    }
    picture.firstDigit = firstZero < picture.decimalPos ? picture.decimalPos - firstZero : 0;
    picture.lastDigit = lastZero > picture.decimalPos ? picture.decimalPos - lastZero : 0;
    return picture;
}

void PrepareForPicture(DecimalNumber& number, const Picture& picture) {
    if (!number.IsZero()) {
        number.scale += picture.scaleAdjust;
    }
    // Keeps the integer digits plus one digit for each fraction placeholder, so Render never has
    // to round.
    RoundAt(number, number.scale + picture.digitCount - picture.decimalPos);
}

// Walks the picture, placing the number's digits by place value (digitPlace 1 is the units place).
std::string Render(const DecimalNumber& number, std::string_view section, const Picture& picture,
                   bool writeSign) {
    std::string out;
    if (writeSign) {
        out += '-';
    }
    // Starts at the higher of the number's and the picture's first place. 5 under "000" starts at
    // place 3 with pending -2, which gives "005".
    int digitPlace = std::max(number.scale, picture.decimalPos);
    int pending =
        number.scale - picture.decimalPos;  // > 0: digits beyond the placeholders; < 0: spare placeholders
    size_t next = 0;
    bool decimalWritten = false;
    // '\0' means the stored digits have run out, which must stay distinct from a stored '0'.
    const auto nextDigit = [&]() -> char { return next < number.digits.size() ? number.digits[next] : '\0'; };
    const auto appendDigit = [&](char digit) {
        out += digit;
        if (picture.groupSeparators && digitPlace > 1 && (digitPlace - 1) % 3 == 0) {
            out += ',';
        }
    };
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        // Digits that do not fit the placeholders are written before the first one: 12345 under
        // "0" puts out four digits here and the fifth in the switch. The point also triggers this,
        // so 12.5 under ".00" still shows its 12.
        if (pending > 0 && (c == '#' || c == '0' || c == '.')) {
            for (; pending > 0; --pending, --digitPlace) {
                const char digit = nextDigit();
                appendDigit(digit ? (++next, digit) : '0');
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char digit = '\0';
                if (pending < 0) {
                    ++pending;
                    // A spare placeholder shows a zero only from the first '0' place onward.
                    // Fraction places are zero or below and pass this test, so 0.05 under "#.##"
                    // gives ".05".
                    digit = digitPlace <= picture.firstDigit ? '0' : '\0';
                } else if (nextDigit()) {
                    digit = nextDigit();
                    ++next;
                } else {
                    // With no digits left, integer places still need their zeros, so 100 under
                    // "###" is complete. Fraction places show zeros only down to the last '0' of
                    // the picture.
                    digit = digitPlace > picture.lastDigit ? '0' : '\0';
                }
                if (digit) {
                    if (digitPlace > 0) {
                        appendDigit(digit);
                    } else {
                        out += digit;
                    }
                }
                --digitPlace;
                break;
            }
            case '.':
                // The point appears once, and only if a fraction digit will follow: 5 under "0.##"
                // gives "5", while "0.00" gives "5.00".
                if (digitPlace == 0 && !decimalWritten &&
                    (picture.lastDigit < 0 || (picture.decimalPos < picture.digitCount && nextDigit()))) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"': {
                const size_t close = section.find(c, i + 1);
                const size_t end = close == std::string_view::npos ? section.size() : close;
                out += section.substr(i + 1, end - i - 1);
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < section.size()) {
                    out += section[++i];
                }
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string FormatCustom(const DecimalNumber& source, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    // A missing or empty section falls back to the first one.
    const auto usable = [&](size_t index) {
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    size_t section = source.IsZero() ? usable(2) : source.negative ? usable(1) : 0;
    // Each pass starts from the unrounded source, since each section has its own scaling and
    // number of decimals. -0.004 under "0.00;(0.00)" starts in section 1, rounds to zero and is
    // done again with section 0, giving "0.00". The second pass already uses the zero choice, so
    // the loop ends.
    for (;;) {
        DecimalNumber number = source;
        const Picture picture = Analyse(sections[section]);
        PrepareForPicture(number, picture);
        // A value that rounds to zero takes the zero section (or the first one when there is none).
        if (number.IsZero() && usable(2) != section) {
            section = usable(2);
            continue;
        }
        // Only the first section gets an automatic minus sign; a separate negative section has to
        // show the sign itself, for example with parentheses.
        return Render(number, sections[section], picture, section == 0 && number.negative);
    }
}

template <typename F>
std::optional<std::string> FormatFloating(F value, std::string_view format, int significantDigits) {
    // These values have no digits or exponent for FromScientificText to read, so they are answered
    // before any conversion and whatever the format.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    const std::optional<StandardFormat> standard = ParseStandard(format);
    if (!standard) {
        return FormatCustom(FromFloating(value, significantDigits), format);
    }
    switch (std::toupper(static_cast<unsigned char>(standard->letter))) {
        case 'D':
        case 'X':
            return std::nullopt;
        case 'R': {
            DecimalNumber number = FromFloatingShortest(value);
            const int digits = static_cast<int>(number.digits.size());
            // The precision is at least the digit count, so General drops nothing, and at least
            // significantDigits, so a short value such as 100000 does not switch to an exponent.
            std::string body = General(number, std::max(digits, significantDigits), standard->letter == 'R');
            return WithSign(number, std::move(body));
        }
        default:
            return FormatStandard(FromFloating(value, significantDigits), *standard, significantDigits);
    }
}

}  // namespace

std::optional<std::string> NumberFormatter::Format(const FormatArg::Integer& value, std::string_view format) {
    const std::optional<StandardFormat> standard = ParseStandard(format);
    if (!standard) {
        return FormatCustom(FromInteger(value), format);
    }
    // Turns the "not given" marker into 0, which means no padding. FormatStandard gets the
    // unchanged format, because there a missing precision selects a default.
    const int precision = std::max(standard->precision, 0);
    switch (std::toupper(static_cast<unsigned char>(standard->letter))) {
        case 'D':
            return Decimal(value, precision);
        case 'X':
            return Hexadecimal(value, precision, standard->letter == 'X');
        case 'R':
            return std::nullopt;
        default:
            return FormatStandard(FromInteger(value), *standard, kIntegerGeneralDigits);
    }
}

std::optional<std::string> NumberFormatter::Format(double value, std::string_view format) {
    return FormatFloating(value, format, kDoubleDigits);
}

// The value stays a float down to to_chars. Widened to double, 0.1f would give
// "0.10000000149011612" under "R" instead of "0.1".
std::optional<std::string> NumberFormatter::Format(float value, std::string_view format) {
    return FormatFloating(value, format, kFloatDigits);
}

}  // namespace GameCore::Utils
