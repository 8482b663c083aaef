/*
 * Builds a fixed widget scene from rectangles given in target pixels, and answers pixel-space
 * questions about it. Build converts each rectangle to world space through ToWorld, and LabelRect
 * applies the reverse conversion, so the two must change together. Widgets are placed relative to
 * their parent, so a parent has to be in its final place before its children are made.
 */
#include "tests/support/WidgetTestScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace engine::testing {
namespace {

using ui::AtlasSprite;
using ui::Label;
using ui::Panel;

// The world point of a target pixel.
Vector3 ToWorld(float x, float y) {
    // Moves the origin from the top left to the centre and turns y upwards: pixel (0, 0) becomes
    // (-540, 960) and pixel (80, 1600) becomes (-460, -640).
    return {x - WidgetTestScene::kWidth / 2.0f, WidgetTestScene::kHeight / 2.0f - y, 0};
}

Vector3 CentreOf(const ScreenRect& rect) {
    return ToWorld(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

Panel& MakePanel(const char* name, int depth) {
    Panel& panel = GameObject::Create(name).AddComponent<Panel>();
    panel.SetDepth(depth);
    return panel;
}

// A sprite covering the rect; its position is given relative to the parent's world place.
AtlasSprite& MakeSprite(GameObject& parent, const std::shared_ptr<ui::Atlas>& atlas, const char* name,
                        const ScreenRect& rect, int depth) {
    GameObject& object = GameObject::Create(name, &parent);
    // For row 0 the centre is pixel (430, 940), world (-110, 20); under the list panel at (-180,
    // -150) its local position becomes (70, 170).
    object.GetTransform().SetLocalPosition(parent.GetTransform().InverseTransformPoint(CentreOf(rect)));
    AtlasSprite& sprite = object.AddComponent<AtlasSprite>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName(name);
    sprite.SetSize({rect.width, rect.height});
    sprite.SetDepth(depth);
    return sprite;
}

Label& MakeLabel(GameObject& parent, std::string_view font, int size, std::string text, Vector3 topLeft) {
    GameObject& object = GameObject::Create("label", &parent);
    object.GetTransform().SetLocalPosition(parent.GetTransform().InverseTransformPoint(topLeft));
    Label& label = object.AddComponent<Label>();
    label.SetFont(std::string(font));
    label.SetFontSize(size);
    label.SetOverflow(Label::Overflow::ResizeFreely);
    // With the pivot at the top left, the point passed in is the label's corner rather than its
    // centre.
    label.SetPivot(ui::Pivot::TopLeft);
    label.SetText(std::move(text));
    label.SetDepth(1);
    return label;
}

}  // namespace

Color WidgetTestScene::SpriteColor(std::string_view name) const {
    // The name must be one of the records Build gives the atlas, as the result is used unchecked.
    // The pixel is read at the sprite's middle, away from its edges.
    const ui::AtlasSpriteData* sprite = atlas->GetSprite(name);
    return atlas->GetTexture()->GetPixel(sprite->x + sprite->width / 2, sprite->y + sprite->height / 2);
}

ScreenRect WidgetTestScene::LabelRect() const {
    // The bounds start inverted, at the far edges, so that the corners pull them in. Taking the
    // extremes means the corners may come in any order.
    float left = kWidth;
    float top = kHeight;
    float right = 0;
    float bottom = 0;
    for (const Vector3& corner : label->GetWorldCorners()) {
        const float x = corner.x + kWidth / 2.0f;
        const float y = kHeight / 2.0f - corner.y;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return {left, top, right - left, bottom - top};
}

WidgetTestScene WidgetTestScene::Build(std::string_view font) {
    WidgetTestScene scene;
    scene.camera = &GameObject::Create("camera").AddComponent<Camera>();
    // Half the screen height in world units makes one unit one pixel, which ToWorld relies on.
    scene.camera->SetOrthographicSize(kHeight / 2.0f);
    scene.camera->SetClearFlags(CameraClearFlags::SolidColor);
    scene.camera->SetBackgroundColor(kBackground);
    const std::vector<ui::AtlasSpriteRecord> records{
        {"lower", 16, 16, {}}, {"upper", 16, 16, {}}, {"row", 16, 16, {}}, {"swatch", 16, 16, {}}};
    scene.atlas = ui::Atlas::Build("test-scene", records);

    // The upper panel is made first and its sprite lies shallower: only the panels' depths put it on top.
    Panel& upper = MakePanel("upper panel", 2);
    // The two panels' sprites share the square from (330, 330) to (580, 580); that is where the
    // drawing order shows.
    MakeSprite(upper.GetGameObject(), scene.atlas, "upper", scene.upperPanel, 0);
    Panel& lower = MakePanel("lower panel", 1);
    MakeSprite(lower.GetGameObject(), scene.atlas, "lower", scene.lowerPanel, 10);

    Panel& list = MakePanel("list", 3);
    // The panel is moved to the clip's centre first, so the clip region can be centred on its own
    // origin and the rows get their local positions from the final place.
    list.GetTransform().SetLocalPosition(CentreOf(scene.listClip));
    list.SetClipping(Panel::Clipping::Hard);
    list.SetClipRegion({0, 0}, {scene.listClip.width, scene.listClip.height});
    scene.list = &list.GetGameObject().AddComponent<ui::ScrollView>();
    scene.list->SetMovement(ui::ScrollView::Movement::Vertical);
    // The clip spans y 900 to 1320, so rows 0 to 3 fit in height, row 4 (1300 to 1380) is cut and
    // rows 5 to 7 start below it. Rows are 700 wide against the clip's 560, so their right ends
    // are cut too.
    for (int row = 0; row < kRows; ++row) {
        const ScreenRect rect = scene.Row(row);
        AtlasSprite& sprite = MakeSprite(list.GetGameObject(), scene.atlas, "row", rect, 0);
        MakeLabel(sprite.GetGameObject(), font, 40, "Row " + std::to_string(row),
                  ToWorld(rect.x + 20, rect.y + 15));
    }

    Panel& sprites = MakePanel("sprites", 4);
    MakeSprite(sprites.GetGameObject(), scene.atlas, "swatch", scene.plainSprite, 0);
    MakeSprite(sprites.GetGameObject(), scene.atlas, "swatch", scene.tintedSprite, 1).SetColor(kTint);

    Panel& title = MakePanel("title", 5);
    scene.label = &MakeLabel(title.GetGameObject(), font, 96, "Play", ToWorld(80, 1600));
    return scene;
}

}  // namespace engine::testing
