#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Which window class each window template id builds.
class UIResource {
public:
    // The window class name of a template id; none for an id no window class uses.
    static std::optional<std::string_view> GetResourceType(int32_t templateId);
};
