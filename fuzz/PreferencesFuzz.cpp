#include "engine/storage/KeyValueStore.h"
#include "fuzz/FuzzInput.h"

#include <filesystem>
#include <fstream>

using engine::storage::KeyValueStore;

namespace {

std::filesystem::path gFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    gFolder = fuzz::MakeScratchFolder();
    return 0;
}

// The input is the preferences file as found at start-up: damaged files are moved aside, and whatever
// the store opens must keep what is written to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = gFolder / "prefs.db";
    {
        // A plain write: the file only has to be there for the store, not to survive a crash of this run.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        fuzz::Require(out.good(), "the input is written");
    }
    {
        KeyValueStore store(file);
        (void)store.GetInt("volume");
        (void)store.GetFloat("volume");
        (void)store.GetString("language");
        if (store.SetString("language", "kr") && store.SetInt("volume", 7)) {
            fuzz::Require(store.GetString("language") == "kr" && store.GetInt("volume") == 7,
                          "a written value reads back");
        }
    }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(gFolder, ignored))
        std::filesystem::remove(entry.path(), ignored);
    return 0;
}
