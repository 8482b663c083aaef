#include "foundation/LogRedactor.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace GameCore::Utils {
namespace {

constexpr std::string_view kMask = "***";

// Compared after lower-casing and dropping '_' and '-'.
constexpr std::array<std::string_view, 9> kSecretNames = {"pw",   "pwd",  "session", "sid",   "key",
                                                          "sign", "auth", "secret",  "cookie"};
constexpr std::array<std::string_view, 10> kSecretSuffixes = {
    "password",  "passwd", "token",  "sessionid",     "sessionkey",
    "signature", "secret", "apikey", "authorization", "signkey"};

bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

std::string Normalised(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c != '_' && c != '-') {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

bool MatchesSecret(std::string_view normalised) {
    if (std::find(kSecretNames.begin(), kSecretNames.end(), normalised) != kSecretNames.end()) {
        return true;
    }
    return std::any_of(kSecretSuffixes.begin(), kSecretSuffixes.end(),
                       [&](std::string_view suffix) { return normalised.ends_with(suffix); });
}

// End of an unquoted value: '=' values stop at the next separator of a query or a list, ':' values run to
// the end of the entry (a header value may hold spaces).
size_t UnquotedValueEnd(std::string_view line, size_t start, char separator) {
    const std::string_view stops = separator == '=' ? "&,; \t\r\n\"'}])" : ",;\r\n\"'}]";
    const size_t end = line.find_first_of(stops, start);
    return end == std::string_view::npos ? line.size() : end;
}

size_t QuotedValueEnd(std::string_view line, size_t start, char quote) {
    for (size_t i = start; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == quote) {
            return i;
        }
    }
    return line.size();
}

// Writes the masked value that starts at `start` and answers where the line goes on. A quoted value followed
// by ':' may be a JSON key of its own: when it names a secret, the value after it is masked as well.
size_t MaskValue(std::string_view line, size_t start, char separator, std::string& out) {
    while (true) {
        if (start >= line.size() || (line[start] != '"' && line[start] != '\'')) {
            const size_t end = UnquotedValueEnd(line, start, separator);
            if (end > start) {
                out.append(kMask);
            }
            // An empty value followed by the next entry reads as "key= other: value"; when that other key
            // names a secret, its value goes too.
            const std::string_view token = line.substr(start, end - start);
            const std::string_view key = token.substr(0, token.empty() ? 0 : token.size() - 1);
            if (key.empty() || (token.back() != ':' && token.back() != '=') ||
                !std::all_of(key.begin(), key.end(), IsKeyChar) || !LogRedactor::IsSecretKey(key)) {
                return end;
            }
            size_t next = end;
            while (next < line.size() && (line[next] == ' ' || line[next] == '\t')) {
                ++next;
            }
            if (next == end) {
                return end;  // "key=other:value" is one value
            }
            out.append(line.substr(end, next - end));
            separator = token.back();
            start = next;
            continue;
        }
        const char quote = line[start];
        const size_t close = QuotedValueEnd(line, start + 1, quote);
        out += quote;
        out.append(kMask);
        if (close >= line.size()) {
            return line.size();
        }
        out += quote;
        size_t next = close + 1;
        while (next < line.size() && (line[next] == ' ' || line[next] == '\t')) {
            ++next;
        }
        if (next >= line.size() || line[next] != ':' ||
            !LogRedactor::IsSecretKey(line.substr(start + 1, close - start - 1))) {
            return close + 1;
        }
        ++next;
        while (next < line.size() && (line[next] == ' ' || line[next] == '\t')) {
            ++next;
        }
        out.append(line.substr(close + 1, next - close - 1));
        start = next;
        separator = ':';
    }
}

}  // namespace

bool LogRedactor::IsSecretKey(std::string_view key) {
    if (key.empty()) {
        return false;
    }
    if (MatchesSecret(Normalised(key))) {
        return true;
    }
    // Member names: mSessionId, mPassword.
    return key.size() > 1 && key[0] == 'm' && std::isupper(static_cast<unsigned char>(key[1])) &&
           MatchesSecret(Normalised(key.substr(1)));
}

std::string LogRedactor::Redact(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    size_t i = 0;
    while (i < line.size()) {
        if (!IsKeyChar(line[i]) || (i > 0 && IsKeyChar(line[i - 1]))) {
            out += line[i++];
            continue;
        }
        size_t keyEnd = i;
        while (keyEnd < line.size() && IsKeyChar(line[keyEnd])) {
            ++keyEnd;
        }
        const std::string_view key = line.substr(i, keyEnd - i);
        size_t cursor = keyEnd;
        if (cursor < line.size() && (line[cursor] == '"' || line[cursor] == '\'')) {
            ++cursor;  // the closing quote of a JSON key
        }
        while (cursor < line.size() && (line[cursor] == ' ' || line[cursor] == '\t')) {
            ++cursor;
        }
        const bool hasSeparator = cursor < line.size() && (line[cursor] == '=' || line[cursor] == ':');
        if (!hasSeparator || !IsSecretKey(key)) {
            out.append(key);
            i = keyEnd;
            continue;
        }
        const char separator = line[cursor++];
        while (cursor < line.size() && (line[cursor] == ' ' || line[cursor] == '\t')) {
            ++cursor;
        }
        out.append(line.substr(i, cursor - i));
        i = MaskValue(line, cursor, separator, out);
    }
    return out;
}

}  // namespace GameCore::Utils
