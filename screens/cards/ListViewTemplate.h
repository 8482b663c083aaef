#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/UIListView.h"

namespace ListViewTemplate {

// A vertical recycling list clipped to its region, its rows built from the row template.
UIListView& AddListView(engine::GameObject& parent, std::string name, engine::Vector2 clipSize,
                        std::string rowTemplate, engine::Vector2 position = {});

}  // namespace ListViewTemplate
