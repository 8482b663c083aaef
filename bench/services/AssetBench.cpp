// Costs of the content bundles on the loading path: opening a large bundle and checking its index, and
// reading one large text asset out of a bundle held in memory.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/storage/ZipWriter.h"
#include "services/AssetBundle.h"

namespace {

// Packs the assets into a zip in memory. The bundle.json entry is written first and lists each
// path in the order given; the contents follow under those same paths, so index and entries agree.
std::vector<uint8_t> BundleBytes(const std::vector<std::pair<std::string, std::string>>& assets) {
    engine::codec::Json paths = engine::codec::Json::MakeArray();
    engine::storage::ZipWriter writer;
    for (const auto& [path, content] : assets)
        paths.Append(path);
    engine::codec::Json index = engine::codec::Json::MakeObject();
    index.Set("format", 1);
    index.Set("name", "cards");
    index.Set("assets", std::move(paths));
    writer.Add("bundle.json", index.Dump());
    for (const auto& [path, content] : assets)
        writer.Add(path, content);
    return writer.Finish();
}

// The bytes are built once, before timing. Each iteration then pays for opening the bundle,
// filling a fresh map from asset path to bundle name, and freeing both at the end of the loop
// body.
void BM_OpenAndIndexThousandEntryBundle(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> assets;
    for (int index = 0; index < 1000; ++index)
        assets.emplace_back("assets/datas/cards/card_" + std::to_string(index) + ".prefab",
                            R"({"template":"cards/model"})");
    const std::vector<uint8_t> bytes = BundleBytes(assets);
    for (auto _ : state) {
        std::unique_ptr<AssetBundle> bundle = AssetBundle::Open(bytes);
        std::unordered_map<std::string, std::string> pathIndex;
        for (const std::string& path : bundle->GetAllAssetNames())
            pathIndex.try_emplace(path, bundle->GetName());
        benchmark::DoNotOptimize(pathIndex);
    }
}
BENCHMARK(BM_OpenAndIndexThousandEntryBundle)->Unit(benchmark::kMillisecond);

void BM_LoadOneMegabyteTextAsset(benchmark::State& state) {
    std::string text;
    // Whole lines are added until the text reaches at least 1 MiB, so the resize below can only
    // cut the last line short and never pads with zero bytes.
    for (int line = 0; text.size() < 1024 * 1024; ++line)
        text += "line " + std::to_string(line) + " of the long story text\n";
    text.resize(1024 * 1024);
    const std::unique_ptr<AssetBundle> bundle = AssetBundle::Open(BundleBytes({{"assets/datas/story/long.txt", text}}));
    for (auto _ : state) {
        auto asset = bundle->LoadAsset("assets/datas/story/long.txt", AssetType::TextAsset);
        benchmark::DoNotOptimize(asset);
    }
    // After the resize text.size() is exactly 1048576, so ten iterations count as 10 MiB of asset
    // text, whatever the zip's own size is.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadOneMegabyteTextAsset)->Unit(benchmark::kMillisecond);

}  // namespace
