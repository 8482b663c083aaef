#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListView.h"
#include "ui/UIOnOff.h"

class UICardDetailInfo;
class UICardItem2D_Icon;
class UICardItem3D;

// The parts the card popups, the pack shop and the library are built from, over the framework's window
// parts: card views placed in a window, captions from the text table, two-look buttons and recycling lists.
namespace CardShopTemplateParts {

inline constexpr const char* kAtlas = "card_shop";
inline constexpr int kStarSprites = 7;

// The placeholder pictures of these screens: the pack pictures and the grade stars.
void RegisterAtlas();
// A sprite of that atlas, sized and placed as the framework's sprites are.
engine::ui::AtlasSprite& AddShopSprite(engine::GameObject& parent, std::string name,
                                       std::string_view spriteName, engine::Vector2 size,
                                       engine::Vector2 position = {});

// The card views' templates, registered the first time a window needs them (they need the card table).
void EnsureCardViews();

// Where card views go: a child at the position, drawing its content `scale` times its size and over the
// window's sprites.
engine::GameObject& AddCardHolder(engine::GameObject& parent, engine::Vector2 position, float scale);

// Card views under the parent at the position, drawn `scale` times their board size; null without their
// template.
UICardItem3D* AddFullCard(engine::GameObject& parent, engine::Vector2 position, float scale);
UICardItem2D_Icon* AddThumbnail(engine::GameObject& parent, engine::Vector2 position, float scale);
// A full card with its name, description, keyword entries and agility gauge beside it.
UICardDetailInfo& AddCardDetail(engine::GameObject& parent, engine::Vector2 position, float scale);

engine::ui::Label& AddCaption(engine::GameObject& parent, std::string name, std::int32_t textId,
                              engine::Vector2 position);
engine::ui::Button& AddTextButton(engine::GameObject& parent, std::string name, std::int32_t textId,
                                  engine::Vector2 position, std::function<void()> onClick,
                                  engine::Vector2 size = {320, 96});
// The usable button as `on`, a greyed copy that takes no touch as `off`, one over the other.
UIOnOff AddOnOffButton(engine::GameObject& parent, std::string name, std::int32_t textId,
                       engine::Vector2 position, std::function<void()> onClick,
                       std::function<void()> onClickOff = {}, engine::Vector2 size = {320, 96});

// A row template's root: its size for the list, and a touch box running onClick when it is given.
void AddRowRoot(engine::GameObject& root, engine::Vector2 size, std::function<void()> onClick = {});

}  // namespace CardShopTemplateParts
