#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// Labels of a screen's template, which may be left out of it: writing skips a missing one, reading gives "".
namespace LabelParts {

inline void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* found = label.Get()) {
        found->SetText(std::move(text));
    }
}

inline std::string GetText(const engine::Ref<engine::ui::Label>& label) {
    const engine::ui::Label* found = label.Get();
    return found ? found->GetText() : std::string{};
}

}  // namespace LabelParts
