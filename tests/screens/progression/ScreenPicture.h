#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/render/TtfFontBackend.h"
#include "tests/support/TestPictures.h"

namespace engine::testing {

// The portrait screen drawn by the software renderer with real glyphs, under a camera that maps a world
// unit to a pixel with the origin at the screen's centre; saved under the name.
inline std::shared_ptr<Texture> RenderScreenPicture(std::string_view name) {
    Fonts::SetBackend(std::make_unique<TtfFontBackend>());
    auto& camera = GameObject::Create("UICamera").AddComponent<Camera>();
    camera.SetOrthographicSize(static_cast<float>(Screen::Height()) / 2);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.3f, 0.3f, 0.3f, 1});
    std::shared_ptr<Texture> picture = RenderSoftwarePicture(Screen::Width(), Screen::Height(), name);
    Fonts::SetBackend(nullptr);
    return picture;
}

// A pixel of the picture at a point given from the screen's centre, y up.
inline Color ScreenPixel(const Texture& picture, float x, float y) {
    return picture.GetPixel(Screen::Width() / 2 + static_cast<int>(x),
                            Screen::Height() / 2 - static_cast<int>(y));
}

}  // namespace engine::testing
