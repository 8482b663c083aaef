#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenMapper.h"
#include "engine/ui/Widget.h"
#include "screens/cards/CardPageLinks.h"
#include "screens/cards/CardScreens.h"
#include "shell/UserManager.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SampleTables.h"
#include "tests/ui/UIPointerFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowTemplate.h"
#include "ui/UIWindowToastBase.h"

namespace cardshoptest {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The card screens on the headless engine: their templates registered, a fresh player, a manual UTC clock,
// a link launcher that records what it would open, and clicks on a part of a window by its place on screen.
class CardShopFixture : public uitest::UIPointerFixture {
protected:
    void SetUp() override {
        UIPointerFixture::SetUp();
        UserManager::DestroyInstanceForTests();
        RegisterCardScreens();
        auto clock = std::make_unique<engine::testing::ManualClock>(
            std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{12});
        mClock = clock.get();
        engine::Application::SetClock(std::move(clock));
        CardPageLinks::SetLauncher([this](const std::string& url) {
            mOpenedLinks.push_back(url);
            return true;
        });
    }

    void TearDown() override {
        CardPageLinks::ResetLauncher();
        engine::Application::SetClock(nullptr);
        UserManager::DestroyInstanceForTests();
        UIPointerFixture::TearDown();
    }

    // The tables again with each file passed through the edit.
    static void ReloadTables(engine::testing::TableEdit edit) {
        engine::testing::LoadSampleBundleTables(std::move(edit)).LoadResourcesTablesNow("en");
    }

    template <class T>
    static T* Open(std::unique_ptr<IUIInfoData> info = nullptr) {
        return UIManager::Instance().OpenModalWindow<T>(std::move(info));
    }

    static engine::Camera& Camera() { return *engine::Camera::GetAllCameras().front(); }

    static PixelRect RectOf(const engine::Transform& transform, engine::Vector2 size) {
        engine::ui::ScreenMapper mapper(Camera());
        const auto map = mapper.For(transform);
        const engine::Vector2 a = map({-size.x / 2, -size.y / 2, 0});
        const engine::Vector2 b = map({size.x / 2, size.y / 2, 0});
        return {static_cast<int>(std::floor(std::min(a.x, b.x))),
                static_cast<int>(std::floor(std::min(a.y, b.y))),
                static_cast<int>(std::ceil(std::max(a.x, b.x))),
                static_cast<int>(std::ceil(std::max(a.y, b.y)))};
    }
    static PixelRect RectOf(const engine::ui::Widget& widget) {
        return RectOf(widget.GetGameObject().GetTransform(), widget.GetSize());
    }

    // Presses and releases the left button over the object's centre on screen.
    void Click(const engine::GameObject& object) {
        const engine::Vector3 at = Camera().WorldToScreenPoint(object.GetTransform().GetPosition());
        engine::Input::InjectMousePosition({at.x, at.y});
        engine::Input::InjectMouseButton(0, true);
        StepFrames(1);
        engine::Input::InjectMouseButton(0, false);
        StepFrames(1);
    }

    // The message of the toast shown now, or "" without one.
    static std::string ToastText() {
        const auto* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
        return toast && toast->GetLabel() ? toast->GetLabel()->GetText() : std::string();
    }

    // Pixels inside the box that differ clearly from the colour just outside its top-left corner.
    static int ContrastPixels(const engine::Texture& picture, const PixelRect& box) {
        const engine::Color edge = picture.GetPixel(std::max(box.left - 2, 0), std::max(box.top - 2, 0));
        int pixels = 0;
        for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture.GetHeight()); ++y)
            for (int x = std::max(box.left, 0); x < std::min(box.right, picture.GetWidth()); ++x) {
                const engine::Color c = picture.GetPixel(x, y);
                pixels += std::fabs(c.r - edge.r) + std::fabs(c.g - edge.g) + std::fabs(c.b - edge.b) > 0.3f;
            }
        return pixels;
    }

    engine::testing::ManualClock* mClock = nullptr;
    std::vector<std::string> mOpenedLinks;
};

}  // namespace cardshoptest
