#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Panel.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui::testing {

// A headless engine with one UI camera that maps a world unit to a screen pixel, centred on the world origin
// (world (0, 0) is target pixel (540, 960) on the default 1080 x 1920 screen), and an atlas of a few sprites.
class UiSceneFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        camera = &GameObject::Create("ui camera").AddComponent<Camera>();
        camera->SetOrthographicSize(static_cast<float>(Screen::kDefaultHeight) / 2);
        const std::vector<AtlasSpriteRecord> records{
            {"a", 16, 16, {}}, {"b", 16, 16, {}}, {"frame", 32, 32, {4, 4, 4, 4}}};
        atlas = Atlas::Build("fixture", records);
        other = Atlas::Build("fixture-other", records);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    DrawList Frame() {
        DrawList list;
        RenderPipeline::BuildFrame(list);
        return list;
    }

    Panel& MakePanel(const std::string& name, GameObject* parent = nullptr, int depth = 0) {
        Panel& panel = GameObject::Create(name, parent).AddComponent<Panel>();
        panel.SetDepth(depth);
        return panel;
    }

    AtlasSprite& MakeSprite(GameObject& parent, int depth, const std::shared_ptr<const Atlas>& from,
                            Vector3 position = {}, Vector2 size = {10, 10}) {
        GameObject& object = GameObject::Create("sprite", &parent);
        object.GetTransform().SetLocalPosition(position);
        auto& sprite = object.AddComponent<AtlasSprite>();
        sprite.SetAtlas(from);
        sprite.SetSpriteName("a");
        sprite.SetDepth(depth);
        sprite.SetSize(size);
        return sprite;
    }

    // The first vertex of each command: tells which widget a command starts with.
    static std::vector<Vector2> CommandStarts(const DrawList& list) {
        std::vector<Vector2> starts;
        for (const DrawCommand& command : list.Commands()) {
            starts.push_back(list.Vertices()[list.Indices()[command.firstIndex]].position);
        }
        return starts;
    }

    Camera* camera = nullptr;
    std::shared_ptr<Atlas> atlas;
    std::shared_ptr<Atlas> other;
};

}  // namespace engine::ui::testing
