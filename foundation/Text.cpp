/*
 * Expands composite formats such as "{0,5:n0}" against a list of arguments. Text::Format runs one
 * Composer, which walks the format with mPos and grows mOut; Item handles each brace item and gets
 * the argument's text from FormatItem. A failure travels back as an empty result with a reason in
 * `error`, and Text::Format alone logs it and falls back to the raw format.
 */
#include "foundation/Text.h"

#include <cctype>
#include <optional>

#include "engine/core/Debug.h"
#include "foundation/NumberFormatter.h"

namespace GameCore::Utils {
namespace {

// Exclusive bound for indexes and widths. Number gives up on reaching it, which keeps its
// arithmetic from overflowing and limits the padding a format can ask for.
constexpr size_t kMaxIndexOrWidth = 1000000;

// std::visit picks the overload for the type the argument holds. An empty result from
// NumberFormatter is passed on and makes Item fail.
std::optional<std::string> FormatItem(const FormatArg& arg, std::string_view itemFormat) {
    struct Visitor {
        std::string_view itemFormat;
        std::optional<std::string> operator()(const FormatArg::Integer& value) const {
            return NumberFormatter::Format(value, itemFormat);
        }
        std::optional<std::string> operator()(float value) const {
            return NumberFormatter::Format(value, itemFormat);
        }
        std::optional<std::string> operator()(double value) const {
            return NumberFormatter::Format(value, itemFormat);
        }
        // Texts and bools ignore the format part, as they do not take one.
        std::optional<std::string> operator()(bool value) const { return value ? "True" : "False"; }
        std::optional<std::string> operator()(const std::string& value) const { return value; }
    };
    return std::visit(Visitor{itemFormat}, arg.GetValue());
}

// One pass over a composite format; on a malformed format fills `error` and returns nothing.
class Composer {
public:
    // Only views of the format and the arguments are stored, so both must outlive the Composer.
    // One object serves one Run, because the result is moved out of mOut.
    Composer(std::string_view format, std::span<const FormatArg> args) : mFormat(format), mArgs(args) {}

    std::optional<std::string> Run(std::string& error) {
        while (mPos < mFormat.size()) {
            const char c = mFormat[mPos];
            if (c == '}') {
                if (!Take("}}")) {
                    return Fail(error, "unmatched '}'");
                }
                mOut += '}';
            } else if (c == '{') {
                // The escape is tried before an item, so "{{0}}" comes out as the literal "{0}"
                // and never looks up an argument.
                if (Take("{{")) {
                    mOut += '{';
                } else if (!Item(error)) {
                    return std::nullopt;
                }
            } else {
                mOut += c;
                ++mPos;
            }
        }
        return std::move(mOut);
    }

private:
    // Advances only on a match, so callers can try one token after another at the same place.
    // substr needs mPos to be no greater than the format's size, which every advance in this class
    // respects.
    bool Take(std::string_view token) {
        if (mFormat.substr(mPos).starts_with(token)) {
            mPos += token.size();
            return true;
        }
        return false;
    }

    bool AtDigit() const {
        return mPos < mFormat.size() && std::isdigit(static_cast<unsigned char>(mFormat[mPos]));
    }

    void SkipSpaces() {
        while (mPos < mFormat.size() && mFormat[mPos] == ' ') {
            ++mPos;
        }
    }

    std::optional<size_t> Number() {
        if (!AtDigit()) {
            return std::nullopt;
        }
        size_t value = 0;
        while (AtDigit()) {
            value = value * 10 + static_cast<size_t>(mFormat[mPos++] - '0');
            if (value >= kMaxIndexOrWidth) {
                return std::nullopt;
            }
        }
        return value;
    }

    // Returns nullopt so that Run can store the reason and leave in one statement; Item uses it
    // just to store the reason and returns false itself.
    std::nullopt_t Fail(std::string& error, std::string reason) {
        error = std::move(reason);
        return std::nullopt;
    }

    // "{" index [, width] [: format] "}"
    bool Item(std::string& error) {
        // Steps over the "{" that Run has seen but not consumed.
        ++mPos;
        const std::optional<size_t> index = Number();
        if (!index) {
            Fail(error, "expected an argument index after '{'");
            return false;
        }
        SkipSpaces();
        size_t width = 0;
        bool leftAligned = false;
        if (Take(",")) {
            SkipSpaces();
            leftAligned = Take("-");
            const std::optional<size_t> parsedWidth = Number();
            if (!parsedWidth) {
                Fail(error, "expected a width after ','");
                return false;
            }
            width = *parsedWidth;
            SkipSpaces();
        }
        std::string itemFormat;
        if (Take(":")) {
            for (;;) {
                if (mPos >= mFormat.size()) {
                    Fail(error, "unterminated format item");
                    return false;
                }
                // Doubled braces are tested before single ones, so "}}" in the format part is a
                // literal brace and does not close the item: "{0:0}}}" gives the item format "0}",
                // and the last brace closes it.
                if (Take("}}")) {
                    itemFormat += '}';
                } else if (Take("{{")) {
                    itemFormat += '{';
                } else if (mFormat[mPos] == '{') {
                    Fail(error, "'{' inside a format item");
                    return false;
                } else if (mFormat[mPos] == '}') {
                    // The brace is left in place for the closing check below, which also serves
                    // items without a format part.
                    break;
                } else {
                    itemFormat += mFormat[mPos++];
                }
            }
        }
        if (!Take("}")) {
            Fail(error, "expected '}' to close a format item");
            return false;
        }
        // The index is checked after the whole item has been read, so a syntax error in the item
        // is reported ahead of an index out of range.
        if (*index >= mArgs.size()) {
            Fail(error, "index " + std::to_string(*index) + " beyond the " + std::to_string(mArgs.size()) +
                            " argument(s)");
            return false;
        }
        std::optional<std::string> text = FormatItem(mArgs[*index], itemFormat);
        if (!text) {
            Fail(error, "format \"" + itemFormat + "\" does not apply to argument " + std::to_string(*index));
            return false;
        }
        // The width is a minimum and never cuts: "ab" gets three spaces in front with "{0,5}" and
        // three behind with "{0,-5}", while a longer text goes in whole. It counts bytes, so a
        // multi-byte UTF-8 character uses up more than one.
        const size_t padding = width > text->size() ? width - text->size() : 0;
        if (!leftAligned) {
            mOut.append(padding, ' ');
        }
        mOut += *text;
        if (leftAligned) {
            mOut.append(padding, ' ');
        }
        return true;
    }

    std::string_view mFormat;
    std::span<const FormatArg> mArgs;
    size_t mPos = 0;
    std::string mOut;
};

}  // namespace

std::string Text::Format(std::string_view format, std::span<const FormatArg> args) {
    if (args.empty()) {
        return std::string(format);
    }
    std::string error;
    std::optional<std::string> text = Composer(format, args).Run(error);
    if (!text) {
        engine::Debug::LogError("Text.Format: " + error + " in \"" + std::string(format) + "\"");
        // Anything composed before the error is discarded, so the caller gets the whole raw format
        // and not a half-filled text.
        return std::string(format);
    }
    return std::move(*text);
}

std::string Text::StringBuild(std::string_view main, std::span<const FormatArg> args) {
    std::string out(main);
    for (const FormatArg& arg : args) {
        out += arg.ToString();
    }
    return out;
}

}  // namespace GameCore::Utils
