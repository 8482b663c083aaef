#include "engine/core/FontBackend.h"

namespace engine {
namespace {

bool IsBlank(char32_t codePoint) {
    return codePoint == U' ' || codePoint == U'\t' || codePoint == 0x3000 || codePoint == U'\n' ||
           codePoint == U'\r';
}

std::unique_ptr<FontBackend>& Installed() {
    static std::unique_ptr<FontBackend> backend = std::make_unique<NullFontBackend>();
    return backend;
}

}  // namespace

bool NullFontBackend::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool NullFontBackend::HasFont(std::string_view) {
    return true;
}

float NullFontBackend::GetAdvance(std::string_view, int size, char32_t codePoint) {
    return IsWide(codePoint) ? static_cast<float>(size) : static_cast<float>(size) / 2;
}

float NullFontBackend::GetLineHeight(std::string_view, int size) {
    return static_cast<float>(size);
}

bool NullFontBackend::GetGlyph(std::string_view font, int size, char32_t codePoint, GlyphQuad& quad) {
    if (IsBlank(codePoint) || size <= 0) {
        return false;
    }
    const float advance = GetAdvance(font, size, codePoint);
    const float height = static_cast<float>(size);
    quad.offset = {advance * 0.1f, height * 0.15f};
    quad.size = {advance * 0.8f, height * 0.7f};
    quad.uvMin = {0, 0};
    quad.uvMax = {1, 1};
    quad.atlas = nullptr;
    return true;
}

FontBackend& Fonts::Current() {
    return *Installed();
}

void Fonts::SetBackend(std::unique_ptr<FontBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<NullFontBackend>();
}

}  // namespace engine
