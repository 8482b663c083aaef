#include "fuzz/FuzzInput.h"
#include "services/SmiLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// A subtitle file (SAMI) as a movie bundle carries it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)SmiLoader::Parse(fuzz::AsText(data, size));
    return 0;
}
