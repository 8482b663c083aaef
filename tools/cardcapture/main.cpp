// cardcapture COMMAND DATA OUT: the content authors' card tools, each one headless run over the card tables
// of DATA (the client's data folder, with bundles/tables).
//   desc        writes OUT/cardDesc.csv
//   cards       draws every card image into OUT/Datas/Dummy/CardImage
//   chips       draws every board chip into OUT/Datas/Dummy/Chip
//   thumbnails  draws every thumbnail into OUT/Datas/Dummy/CardImage
//   showcase    plays the card animation showcase, saving each card as it shows into OUT/Showcase
// cardcapture bake OUT: bakes the mesh bake scene's bent strip, saving pictures of the skinned strip and of
// its baked mesh into OUT/MeshBake.
// A failure prints one error line and exits non-zero.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/FontBackend.h"
#include "engine/render/TtfFontBackend.h"
#include "tables/GameTableManager.h"
#include "tables/TextAssetSource.h"
#include "tools/cardcapture/CardCapturePass.h"
#include "tools/cardcapture/CardDescTable.h"

namespace {

std::optional<CardCapturePass::Kind> PassOf(const std::string& command) {
    if (command == "cards") {
        return CardCapturePass::Kind::Card;
    }
    if (command == "chips") {
        return CardCapturePass::Kind::Chip;
    }
    if (command == "thumbnails") {
        return CardCapturePass::Kind::Thumbnail;
    }
    return std::nullopt;
}

int Fail(const std::string& message) {
    std::cerr << "cardcapture: " << message << "\n";
    return 1;
}

engine::EngineOptions HeadlessOptions(const std::filesystem::path& out) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = out;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "bake") {
        const std::filesystem::path out = argv[2];
        engine::Engine engine(HeadlessOptions(out));
        std::string error;
        return CardCapturePass::RecordMeshBake(
                   out, [&engine] { engine.RunFrames(1); }, error)
                   ? 0
                   : Fail(error);
    }
    const std::string command = argc == 4 ? argv[1] : "";
    const auto pass = PassOf(command);
    if (command != "desc" && command != "showcase" && !pass) {
        std::cerr << "usage: cardcapture desc|cards|chips|thumbnails|showcase DATA OUT\n"
                     "       cardcapture bake OUT\n";
        return 2;
    }
    const std::filesystem::path data = argv[2];
    const std::filesystem::path out = argv[3];
    engine::EngineOptions options = HeadlessOptions(out);
    options.resourcesDir = data;
    engine::Engine engine(std::move(options));

    GameTableManager& tables = GameTableManager::Instance();
    tables.SetBuiltInTextSource(TextAssetSources::FromFolder(data));
    tables.SetBundleTextSource(TextAssetSources::FromFolder(data / "bundles"));
    tables.LoadCardTable();
    tables.LoadTextTables();
    const Table<CardTable>* cards = tables.FindTable<CardTable>();
    if (!cards) {
        return Fail("no card table under " + data.string());
    }

    std::string error;
    if (command == "desc") {
        return CardDescTable::Write(tables, out / CardDescTable::kFileName, error) ? 0 : Fail(error);
    }
    engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
    constexpr float kShowcaseWaitSeconds = 6;
    const bool written =
        pass ? CardCapturePass::Run(
                   *cards, *pass, out, [&engine] { engine.RunFrames(1); }, error)
             : CardCapturePass::RecordShowcase(
                   *cards, out, kShowcaseWaitSeconds, [&engine] { engine.RunFrames(1); }, error);
    engine::Fonts::SetBackend(nullptr);
    return written ? 0 : Fail(error);
}
