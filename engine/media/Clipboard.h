#pragma once

#include <string>

namespace engine::media {

// The system clipboard. With a video session running the text goes to the desktop's clipboard; the last
// text put is kept here as well, so a headless run (and its tests) can read what was copied.
class Clipboard {
public:
    static void SetText(const std::string& text);
    // The last text put through SetText in this run; empty before the first.
    static const std::string& GetLastText();
    static void ResetForTests();
};

}  // namespace engine::media
