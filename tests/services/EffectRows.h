#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/EffectTable.h"
#include "tables/GameTableManager.h"

namespace services_test {

// A fresh table store whose effect table is read from the given rows (after the
// header).
inline bool UseEffectRows(std::string rows) {
  GameTableManager::DestroyInstanceForTests();
  GameTableManager &tables = GameTableManager::Instance();
  const std::string text =
      "index,fxResource,lifeTime,sound,fe,be,bundle,poolCount\n" + rows;
  tables.SetBundleTextSource(
      [text](std::string_view path) -> std::optional<std::string> {
        return path == "tables/effect.csv" ? std::optional<std::string>(text)
                                           : std::nullopt;
      });
  return tables.AddTable<EffectTable>("effect.csv");
}

} // namespace services_test
