/*
 * Redacts arbitrary text, then redacts the result, and aborts if the second pass alters anything,
 * so a mask must not itself look like something to mask.
 */
#include "foundation/LogRedactor.h"
#include "fuzz/FuzzInput.h"

using GameCore::Utils::LogRedactor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string redacted = LogRedactor::Redact(fuzz::AsText(data, size));
    // A line already masked has nothing left to mask.
    fuzz::Require(LogRedactor::Redact(redacted) == redacted, "redacting twice changes nothing more");
    return 0;
}
