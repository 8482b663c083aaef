#include <string>

#include "foundation/LogRedactor.h"
#include "fuzz/FuzzInput.h"

using GameCore::Utils::LogRedactor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

namespace {

// The forms a secret takes in a network log line, each around a value.
constexpr const char* kForms[][2] = {
    {" password=", " "},     {" sessionId: ", " "},     {" \"token\":\"", "\" "}, {" \"mSessionId\":", ", "},
    {" access_token=", "&"}, {" \"sessionKey\":", "}"}, {" mSessionKey=", ";"},
};

}  // namespace

// Whatever line surrounds it, a secret given as a secret key's value never reaches the output. The input's
// first two bytes choose the form and where in the rest of the line the secret goes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const auto& form = kForms[data[0] % std::size(kForms)];
    const std::string_view rest = fuzz::AsText(data + 2, size - 2);
    const std::size_t at = rest.empty() ? 0 : data[1] % (rest.size() + 1);
    const std::string secret = "Zq7Secret9Vx";
    if (rest.find(secret) != std::string_view::npos)
        return 0;  // the line holds the text elsewhere, where it is no secret
    const std::string line =
        std::string(rest.substr(0, at)) + form[0] + secret + form[1] + std::string(rest.substr(at));
    fuzz::Require(LogRedactor::Redact(line).find(secret) == std::string::npos, "a secret value is masked");
    return 0;
}
