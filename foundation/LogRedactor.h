#pragma once

#include <string>
#include <string_view>

namespace GameCore::Utils {

// Masks secrets in network log lines: the value of every key named like a password, session id or key, token,
// key or signature becomes "***", in the forms key=value, key: value and "key":"value" (quoted or not).
class LogRedactor {
public:
    static std::string Redact(std::string_view line);
    // Whether a key name (any case, with or without '_' '-' or an 'm' member prefix) holds a secret.
    static bool IsSecretKey(std::string_view key);
};

}  // namespace GameCore::Utils
