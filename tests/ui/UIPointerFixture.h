#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "tests/support/UIFixture.h"
#include "ui/UIHost.h"

namespace uitest {

// The game around the framework as a test scripts it: sign-in, internet, language and its fonts; the
// sounds played are recorded.
class ScriptedHost : public UIHost {
public:
    bool signedIn = true;
    bool internet = true;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    std::optional<LanguageFont> titleFont;
    std::vector<int32_t>* sounds = nullptr;

    void PlaySound(int32_t soundId) override {
        if (sounds)
            sounds->push_back(soundId);
    }
    bool IsConnectInternet() const override { return internet; }
    bool IsSignedIn() const override { return signedIn; }
    engine::SystemLanguage GetCurrentLanguage() const override { return language; }
    std::optional<LanguageFont> GetLanguageFont(LanguageFontKind kind) const override {
        return kind == LanguageFontKind::Title ? titleFont : std::nullopt;
    }
};

// The UI fixture with a scripted host and a UI camera mapping a world unit to a pixel, world (0, 0) at the
// screen's centre, and a mouse clicking at world points.
class UIPointerFixture : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        auto host = std::make_unique<ScriptedHost>();
        mHost = host.get();
        mHost->sounds = &mSounds;
        UIHost::Set(std::move(host));
        engine::ui::UICamera::SetIgnoreAllEvents(false);
        engine::GameObject& cameraObject = engine::GameObject::Create("UI Camera");
        cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(
            static_cast<float>(engine::Screen::Height()) / 2);
        cameraObject.AddComponent<engine::ui::UICamera>();
        StepFrames(1);
    }

    // A touchable 100 x 100 box at the centre of the screen, carrying T.
    template <class T>
    T& MakeTouchable(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::ui::Widget>().SetSize({100, 100});
        object.AddComponent<engine::BoxCollider2D>().SetSize({100, 100});
        return object.AddComponent<T>();
    }

    // Presses and releases a mouse button (0 left, 1 right, 2 middle) over the centre of the screen.
    void ClickCentre(int button = 0) {
        const engine::Vector2 centre{static_cast<float>(engine::Screen::Width()) / 2,
                                     static_cast<float>(engine::Screen::Height()) / 2};
        engine::Input::InjectMousePosition(centre);
        engine::Input::InjectMouseButton(button, true);
        StepFrames(1);
        engine::Input::InjectMouseButton(button, false);
        StepFrames(1);
    }

    ScriptedHost* mHost = nullptr;
    std::vector<int32_t> mSounds;
};

}  // namespace uitest
