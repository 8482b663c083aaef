#include "engine/media/Clipboard.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace engine::media {
namespace {

std::string& LastText() {
    static std::string text;
    return text;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    LastText() = text;
    // Without a video session there is no desktop clipboard to reach.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Debug::LogWarning(std::string("Clipboard: the desktop refused the text: ") + SDL_GetError());
    }
}

const std::string& Clipboard::GetLastText() {
    return LastText();
}

void Clipboard::ResetForTests() {
    LastText().clear();
}

}  // namespace engine::media
