#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "tables/UIPrefabTable.h"

// Which template id each window class opens from.
class UIResource {
public:
    static constexpr int kWindowClassCount = 47;

    // The template row of the class's id; null when the class has no id or the id no row.
    static std::shared_ptr<const iUIPrefab> GetPrefabData(std::string_view windowClass);
    static std::optional<int32_t> GetTemplateId(std::string_view windowClass);
    // The first class with that id; none when no class uses it.
    static std::optional<std::string_view> GetResourceType(int32_t templateId);
    // Every class with its id, in the table's order.
    static std::span<const std::pair<int32_t, std::string_view>> GetCreateDataList();
};
