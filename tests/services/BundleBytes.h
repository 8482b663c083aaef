/*
 * Builds a bundle's zip in memory for the tests: a bundle.json index with format, name and asset
 * paths, then one entry per asset. Nothing is checked, so a bad name or a repeated path goes in as
 * given, which lets tests produce bundles that must be refused.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/storage/ZipWriter.h"

namespace services_test {

// The bytes of a bundle named `name` holding the given assets (full paths) in order.
inline std::vector<std::uint8_t> MakeBundleBytes(const std::string& name,
                                                 const std::vector<std::pair<std::string, std::string>>& assets) {
    engine::codec::Json paths = engine::codec::Json::MakeArray();
    for (const auto& [path, content] : assets)
        paths.Append(path);
    engine::codec::Json index = engine::codec::Json::MakeObject();
    index.Set("format", 1);
    index.Set("name", name);
    index.Set("assets", std::move(paths));
    engine::storage::ZipWriter writer;
    writer.Add("bundle.json", index.Dump());
    for (const auto& [path, content] : assets)
        writer.Add(path, content);
    return writer.Finish();
}

}  // namespace services_test
