#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tables/GameTableManager.h"
#include "tables/TextAssetSource.h"

namespace engine::testing {

// Each bundle table file's text on its way into the table store; answers the text to load.
using TableEdit = std::function<std::string(std::string_view path, std::string text)>;

// The sample data set's bundle tables, read from its source folder as the patch reads the published bundle.
inline TextAssetSource SampleBundleTables() {
    return TextAssetSources::FromFolder(std::string(CLIENT_DATA_DIR) + "/bundles");
}

// A fresh table store filled from the sample data set's bundle tables, each file passed through `edit`.
inline GameTableManager& LoadSampleBundleTables(TableEdit edit = {}) {
    GameTableManager::DestroyInstanceForTests();
    GameTableManager& tables = GameTableManager::Instance();
    const TextAssetSource sample = SampleBundleTables();
    tables.SetBundleTextSource(
        [sample, edit = std::move(edit)](std::string_view path) -> std::optional<std::string> {
            std::optional<std::string> text = sample(path);
            if (text && edit) {
                text = edit(path, std::move(*text));
            }
            return text;
        });
    tables.LoadBundleTablesNow("en");
    return tables;
}

}  // namespace engine::testing
