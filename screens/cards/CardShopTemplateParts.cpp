/*
 * Assembles the shared parts of the card windows from the framework's own. Card views take one
 * path: the templates are made sure of, a scaled holder is added, and the view is created under
 * it, so sorting and clipping are handled by the holder's components. Buttons build on each other,
 * with AddOnOffButton calling AddTextButton once for each look. The sprites rely on the atlas that
 * RegisterAtlas registers under kAtlas.
 */
#include "screens/cards/CardShopTemplateParts.h"

#include <string>
#include <utility>
#include <vector>

#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardTemplates.h"
#include "battle_view/CardTooltipTemplates.h"
#include "battle_view/SortingBand.h"
#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardIcons.h"
#include "battle_view/UICardItem3D.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "screens/cards/CardViewSorting.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace CardShopTemplateParts {
namespace {

// The disabled look of a two-look button.
constexpr engine::Color kOffTint{0.55f, 0.55f, 0.55f, 1};

// Card views go under a holder of their own that carries the place and the size, as the detail panel's do.
engine::GameObject* PlaceScaled(engine::GameObject& parent, const char* path, engine::Vector2 position,
                                float scale) {
    // This must come before InstantiateUnder, which looks the view up by its template path.
    EnsureCardViews();
    engine::GameObject& holder = AddCardHolder(parent, position, scale);
    // A null result is passed on to the caller; the empty holder stays in the window.
    return CardArtDrawing::InstantiateUnder(holder, path);
}

}  // namespace

engine::GameObject& AddCardHolder(engine::GameObject& parent, engine::Vector2 position, float scale) {
    engine::GameObject& holder = UIWindowTemplate::AddChild(parent, "CardView", position);
    // Only width and height are scaled; depth stays at 1.
    holder.GetTransform().SetLocalScale({scale, scale, 1});
    // CardViewSorting looks for the band on its own object and does nothing without one, so the
    // holder needs both components.
    holder.AddComponent<SortingBand>();
    holder.AddComponent<CardViewSorting>();
    return holder;
}

void RegisterAtlas() {
    std::vector<engine::ui::AtlasSpriteRecord> records = {
        {"pack_starter", 40, 48, {}}, {"pack_veteran", 40, 48, {}}, {"pack_free", 40, 48, {}}};
    // A strip is 16 units wide per star and a grade has one star more than its number: star_on_0
    // is 16 wide, star_on_6 is 112.
    for (int grade = 0; grade < kStarSprites; ++grade) {
        records.push_back({"star_on_" + std::to_string(grade), 16 * (grade + 1), 16, {}});
        records.push_back({"star_off_" + std::to_string(grade), 16 * (grade + 1), 16, {}});
    }
    engine::ui::Atlas::Register(engine::ui::Atlas::Build(kAtlas, records));
}

engine::ui::AtlasSprite& AddShopSprite(engine::GameObject& parent, std::string name,
                                       std::string_view spriteName, engine::Vector2 size,
                                       engine::Vector2 position) {
    engine::ui::AtlasSprite& sprite =
        UIWindowTemplate::AddSprite(parent, std::move(name), spriteName, size, position);
    // The framework's sprite is switched to this atlas, and the name is set again afterwards so
    // that it refers to a picture in it.
    sprite.SetAtlasName(kAtlas);
    sprite.SetSpriteName(spriteName);
    return sprite;
}

void EnsureCardViews() {
    // One template stands for the whole set: while the full card's is registered, further calls do
    // nothing.
    if (!engine::Resources::HasTemplate(UICardItem3D::kTemplate))
        CardTemplates::RegisterAll();
}

UICardItem3D* AddFullCard(engine::GameObject& parent, engine::Vector2 position, float scale) {
    engine::GameObject* view = PlaceScaled(parent, UICardItem3D::kTemplate, position, scale);
    // Null both when no view was made and when the view lacks the component.
    return view ? view->GetComponent<UICardItem3D>() : nullptr;
}

UICardItem2D_Icon* AddThumbnail(engine::GameObject& parent, engine::Vector2 position, float scale) {
    engine::GameObject* view = PlaceScaled(parent, UICardItem2D_Icon::kTemplate, position, scale);
    return view ? view->GetComponent<UICardItem2D_Icon>() : nullptr;
}

UICardDetailInfo& AddCardDetail(engine::GameObject& parent, engine::Vector2 position, float scale) {
    // The detail panel does not go through PlaceScaled, so it has to make sure of the templates
    // itself.
    EnsureCardViews();
    return CardTooltipTemplates::AddDetailPanel(AddCardHolder(parent, position, scale));
}

engine::ui::Label& AddCaption(engine::GameObject& parent, std::string name, std::int32_t textId,
                              engine::Vector2 position) {
    return UIWindowTemplate::AddLabel(parent, std::move(name), GameTableManager::GetText(textId), position);
}

engine::ui::Button& AddTextButton(engine::GameObject& parent, std::string name, std::int32_t textId,
                                  engine::Vector2 position, std::function<void()> onClick,
                                  engine::Vector2 size) {
    // AddButton hands the caption's label back through this pointer, and the text is set
    // afterwards.
    engine::ui::Label* label = nullptr;
    engine::ui::Button& button = UIWindowTemplate::AddButton(parent, std::move(name), &label, position, size);
    label->SetText(GameTableManager::GetText(textId));
    // An empty function is not added, because calling an empty std::function throws.
    if (onClick)
        button.GetOnClick().push_back(std::move(onClick));
    return button;
}

UIOnOff AddOnOffButton(engine::GameObject& parent, std::string name, std::int32_t textId,
                       engine::Vector2 position, std::function<void()> onClick,
                       std::function<void()> onClickOff, engine::Vector2 size) {
    UIOnOff pair;
    // The name is used twice and therefore not moved: "Compose" gives "ComposeOn" and
    // "ComposeOff".
    pair.on = &AddTextButton(parent, name + "On", textId, position, std::move(onClick), size).GetGameObject();
    engine::ui::Button& off =
        AddTextButton(parent, name + "Off", textId, position, std::move(onClickOff), size);
    // Only the background is tinted, so the caption keeps its colour; a button without that child
    // or its sprite stays as it is.
    if (auto* background = off.GetGameObject().GetTransform().Find("Background"))
        if (auto* sprite = background->GetGameObject().GetComponent<engine::ui::AtlasSprite>())
            sprite->SetColor(kOffTint);
    // Neither look is hidden here, so the two lie over each other until the pair's owner picks
    // one.
    pair.off = &off.GetGameObject();
    return pair;
}

void AddRowRoot(engine::GameObject& root, engine::Vector2 size, std::function<void()> onClick) {
    // The widget and the touch box get the same size, so the touch area matches the space the row
    // takes in a list.
    root.AddComponent<engine::ui::Widget>().SetSize(size);
    if (!onClick)
        return;
    // Added only for a clickable row: a plain one has no box of its own to catch touches.
    root.AddComponent<engine::BoxCollider2D>().SetSize(size);
    root.AddComponent<engine::ui::Button>().GetOnClick().push_back(std::move(onClick));
}

}  // namespace CardShopTemplateParts
