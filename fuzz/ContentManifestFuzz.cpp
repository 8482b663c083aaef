#include "fuzz/FuzzInput.h"
#include "services/BundleCatalogue.h"
#include "services/BundleManifest.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// A content server's "version.txt" (JSON), read and merged into a catalogue as the checksum step does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<BundleManifest> manifest = BundleManifest::FromJson(fuzz::AsText(data, size));
    if (!manifest)
        return 0;
    (void)BundleManifest::ToVersionCode(manifest->mBundleVersion);
    BundleCatalogue hashes;
    manifest->ChecksumHash(hashes);
    manifest->ChecksumHash(hashes);  // a second manifest over the first, as a newer version is
    BundleCatalogue versions;
    manifest->ChecksumVersion(versions);
    for (const auto& entry : hashes.Entries())
        fuzz::Require(hashes.Find(entry->name) != nullptr, "every listed entry is found by its name");
    return 0;
}
