/*
 * Reads the option table out of kUsageText and answers questions about it. OptionBlocks cuts the
 * text into one block per option, and ParseOptionLine takes the name and metavariable from a
 * block's first line; Find and Text both build on that pair. CheckValue judges a value by the
 * metavariable alone, so the wording of the usage text sets what an option accepts.
 */
#include "app/ClientUsage.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/UsageText.h"

namespace client {
namespace {

constexpr std::string_view kOptionIndent = "  --";
// More digits than this may not fit a frame count; the run script holds the same limit.
constexpr std::size_t kMaxCountDigits = 18;

struct OptionBlock {
    std::string_view line;
    // The option's line and the lines that continue it, as offsets into the usage text.
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<OptionBlock> OptionBlocks() {
    std::vector<OptionBlock> blocks;
    for (std::size_t begin = 0; begin < kUsageText.size();) {
        const std::size_t newline = kUsageText.find('\n', begin);
        const std::size_t end = newline == std::string_view::npos ? kUsageText.size() : newline + 1;
        const std::string_view line = kUsageText.substr(begin, end - begin);
        if (line.starts_with(kOptionIndent)) {
            blocks.push_back({line, begin, end});
        } else if (!blocks.empty() && line.starts_with(' ')) {
            // An indented line that is not an option itself belongs to the option above it.
            blocks.back().end = end;
        }
        begin = end;
    }
    return blocks;
}

// Once the indent is gone, a line starting "--frames N " gives nameEnd 8 and metavariable "N", as
// a capital follows a single space. A flag's description therefore needs more than one space
// before it, or a capitalised first word would be read as a metavariable.
ClientUsage::Option ParseOptionLine(std::string_view line) {
    line.remove_prefix(2);
    const std::size_t nameEnd = line.find(' ');
    ClientUsage::Option option{line.substr(0, nameEnd), {}};
    if (nameEnd + 1 < line.size() && line[nameEnd + 1] >= 'A' && line[nameEnd + 1] <= 'Z') {
        const std::string_view rest = line.substr(nameEnd + 1);
        option.metavariable = rest.substr(0, rest.find(' '));
    }
    return option;
}

template <typename Number>
bool ParseNonNegative(std::string_view text, Number& value) {
    if (text.empty() || text.front() == '-') {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" parses as 12 but stops short of the end, so it is
    // refused.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<ClientUsage::Option> ClientUsage::Find(std::string_view name) {
    for (const OptionBlock& block : OptionBlocks()) {
        if (const Option option = ParseOptionLine(block.line); option.name == name) {
            return option;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ClientUsage::CheckValue(const Option& option, std::string_view value) {
    const std::string name(option.name);
    if (option.metavariable == "N") {
        std::int64_t count = 0;
        if (value.size() > kMaxCountDigits || !ParseNonNegative(value, count)) {
            return name + " needs a whole number, not " + std::string(value);
        }
    } else if (option.metavariable == "S") {
        double seconds = 0;
        // from_chars also reads "inf" and "nan", which are no length of time.
        if (!ParseNonNegative(value, seconds) || !std::isfinite(seconds)) {
            return name + " needs a number of seconds, not " + std::string(value);
        }
    } else if (value.empty()) {
        return name + (option.metavariable == "DIR" ? " needs a folder" : " needs an account id");
    }
    return std::nullopt;
}

std::string ClientUsage::Text(std::string_view program, std::string_view hiddenOption) {
    std::string text(kUsageText);
    if (!hiddenOption.empty()) {
        // Cut before the program name goes in: the block offsets are those of the untouched
        // kUsageText.
        for (const OptionBlock& block : OptionBlocks()) {
            if (ParseOptionLine(block.line).name == hiddenOption) {
                text.erase(block.begin, block.end - block.begin);
                break;
            }
        }
    }
    constexpr std::string_view kProgram = "{program}";
    if (const std::size_t at = text.find(kProgram); at != std::string::npos) {
        text.replace(at, kProgram.size(), program);
    }
    return text;
}

}  // namespace client
