#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A line or block of text.
class Label : public Widget {
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }

private:
    std::string mText;
};

}  // namespace engine::ui
