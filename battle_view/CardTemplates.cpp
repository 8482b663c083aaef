/*
 * Assembles card views from plain quads, boxes and texts, and registers the builders under asset
 * paths. RegisterAll is the way in: it registers the hand cards, the other card views and the
 * shared sprites, then walks the card table and adds templates for each row's background, frame,
 * art and chip. A builder adds children to the root it is given and, where there is a view
 * component, stores pointers to the parts in its fields. The sorting orders below layer the parts
 * of one card, and a mask cuts the art to its window.
 */
#include "battle_view/CardTemplates.h"

#include <string>
#include <string_view>

#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardShapes.h"
#include "battle_view/CardSpriteBook.h"
#include "battle_view/UICardBG.h"
#include "battle_view/UICardIcons.h"
#include "battle_view/UICardImage.h"
#include "battle_view/UICardItem.h"
#include "battle_view/UICardItem3D.h"
#include "battle_view/UICardItem3D_VFX.h"
#include "battle_view/UICardItem_RenderTexture.h"
#include "battle_view/WorldText.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/UIExtension.h"
#include "tables/CardInfoTooltipTable.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"
#include "tables/SystemEffectTable.h"

namespace {

using namespace BattleViewColors;
using engine::Color;
using engine::GameObject;

// Sorting orders inside one card, back to front.
constexpr int kGlowOrder = -1;
constexpr int kBackgroundOrder = 0;
// Sorted directly under the art, so the mask is drawn before the art it cuts.
constexpr int kMaskOrder = 1;
constexpr int kArtOrder = 2;
constexpr int kFrameOrder = 3;
constexpr int kBadgeOrder = 4;
constexpr int kLabelOrder = 5;
constexpr int kDimOrder = 6;

constexpr Color kDim{0, 0, 0, 0.45f};
constexpr Color kStarOn{1.0f, 0.85f, 0.2f, 1};
constexpr Color kStarOff{0.35f, 0.35f, 0.35f, 1};
constexpr int kGradeCount = 7;

void BuildBackground(GameObject& root, Color color) {
    root.SetLayer(BoardShapes::kBattleLayer);
    BoardShapes::AddBox(root, "Background", {}, {CardTemplates::kCardWidth, CardTemplates::kCardHeight},
                        color, kBackgroundOrder);
}

void BuildFrame(GameObject& root, Color color) {
    root.SetLayer(BoardShapes::kBattleLayer);
    CardShapes::AddBorder(root, "Edge", {}, {CardTemplates::kCardWidth, CardTemplates::kCardHeight}, 8, color,
                          kFrameOrder);
    // Four units wider than the art window on each side: 130 + 8 by 110 + 8 makes a 138 by 118
    // frame round the mask.
    CardShapes::AddBorder(root, "Window", {0, CardTemplates::kArtY, 0},
                          {CardTemplates::kArtWidth + 8, CardTemplates::kArtHeight + 8}, 4, color,
                          kFrameOrder);
}

// Art is larger than any card's window: only the mask keeps it inside its card.
void BuildArt(GameObject& root, std::string_view name) {
    // The offscreen camera of the render texture card draws this layer alone, so art on another
    // layer would be missing from its texture.
    root.SetLayer(BoardShapes::kBattleLayer);
    root.AddComponent<UICardImage>();
    const Color body = CardShapes::ColorOfName(name);
    // At 190 by 170 the body reaches 30 units past the 130 by 110 window on each side.
    CardShapes::AddQuad(root, "Body", {}, {190, 170}, body, kArtOrder);
    CardShapes::AddQuad(root, "Emblem", {25, 15, 0}, {60, 60}, body * 0.5f + Color::White() * 0.5f,
                        kArtOrder);
}

void BuildChipBackground(GameObject& root, Color color) {
    root.SetLayer(BoardShapes::kBattleLayer);
    UICardBG& background = root.AddComponent<UICardBG>();
    // Inside the chip's rim, which shows the unit's team.
    background.mBGRenderer = &CardShapes::AddQuad(root, "BG", {}, {164, 184}, color * 0.6f, kBackgroundOrder);
    background.mChipUnitRenderer =
        &CardShapes::AddQuad(root, "ChipUnit", {0, -64, 0}, {164, 56}, color, kFrameOrder);
    background.mRareLineRenderer =
        &BoardShapes::AddBox(root, "RareLine", {0, -28, 0}, {164, 6}, kStarOn, kFrameOrder);
    background.mRareLineRenderer->SetSharedMaterial(CardShapes::PlainMaterial());
}

engine::SpriteRenderer& AddImage(GameObject& parent, std::string name, engine::Vector3 position, float size) {
    return BoardShapes::AddBox(parent, std::move(name), position, {size, size}, Color::White(), kBadgeOrder);
}

// The panels every card view with art has: background, mask and art.
struct CardFace {
    GameObject* bgPanel = nullptr;
    engine::MeshRenderer* mask = nullptr;
    GameObject* contentsPanel = nullptr;
};

CardFace AddCardFace(GameObject& parent) {
    CardFace face;
    face.bgPanel = &BoardShapes::AddObject("bgPanel", &parent);
    face.mask = &CardShapes::AddMask(parent, {0, CardTemplates::kArtY, 0},
                                     {CardTemplates::kArtWidth, CardTemplates::kArtHeight}, kMaskOrder);
    face.contentsPanel = &BoardShapes::AddObject("contentsPanel", &parent);
    // Art is built round its own origin, so the panel it hangs under is raised to the centre of
    // the mask window. At 0 the art would sit 30 units too low in it.
    face.contentsPanel->GetTransform().SetLocalPosition({0, CardTemplates::kArtY, 0});
    return face;
}

// A number on a dark badge, so it reads on any card background.
engine::Ref<WorldText> AddBadgeLabel(GameObject& parent, std::string name, engine::Vector3 position,
                                     float height, Color color) {
    // Must stay ahead of the next line, which moves name away. The badge grows with the text: a
    // height of 30 gives a box of 39 by 33.
    BoardShapes::AddBox(parent, name + "BG", position, {height * 1.3f, height * 1.1f}, kBadge, kBadgeOrder);
    return &BoardShapes::AddText(parent, std::move(name), position, height, color, kLabelOrder);
}

engine::Ref<WorldText> AddCostLabel(GameObject& parent) {
    return AddBadgeLabel(parent, "ManaCost", {-52, 84, 0}, 30, kManaLit);
}

// The visible parts hang under RotateOffsetPanel inside FlipPanel, so turning either one carries
// the whole face along and leaves the root's own transform alone. The attack and life labels are
// not made here: the unit template adds them afterwards.
void BuildHandCard(GameObject& root, UICardItem& card) {
    root.SetLayer(BoardShapes::kBattleLayer);
    GameObject& flip = BoardShapes::AddObject("FlipPanel", &root);
    GameObject& rotate = BoardShapes::AddObject("RotateOffsetPanel", &flip);
    card.FlipPanel = &flip;
    card.RotateOffsetPanel = &rotate;
    GameObject& glow = BoardShapes::AddObject("glowPanel", &rotate);
    // Fourteen units larger than the card and behind its background, so just a rim of 7 units
    // shows on each side.
    BoardShapes::AddBox(glow, "Glow", {}, {CardTemplates::kCardWidth + 14, CardTemplates::kCardHeight + 14},
                        kPlayable, kGlowOrder);
    card.glowPanel = &glow;
    const CardFace face = AddCardFace(rotate);
    card.bgPanel = face.bgPanel;
    card.CardMaskMeshRenderer = face.mask;
    card.contentsPanel = face.contentsPanel;
    card.manaCostText = AddCostLabel(rotate);
    card.priorityText = &BoardShapes::AddText(rotate, "Priority", {0, -50, 0}, 18, kDarkText, kLabelOrder);
    card.starBG = &AddImage(rotate, "StarBG", {38, 86, 0}, 18);
    card.starIcon = &AddImage(rotate, "StarIcon", {56, 86, 0}, 14);
    GameObject& dim = BoardShapes::AddObject("disibleglowPanel", &rotate);
    BoardShapes::AddBox(dim, "Dim", {}, {CardTemplates::kCardWidth, CardTemplates::kCardHeight}, kDim,
                        kDimOrder);
    card.disibleglowPanel = &dim;
}

// Splits the labels by panel so that they can be switched separately: cost, name and star are
// under commonPanel, attack and hit points under unitStatPanel. bgPanel and contentsPanel are left
// empty for a background and art to be put in.
void Build3DCard(GameObject& root, UICardItem3D& card) {
    root.SetLayer(BoardShapes::kBattleLayer);
    const CardFace face = AddCardFace(root);
    card.bgPanel = face.bgPanel;
    card.CardMaskMeshRenderer = face.mask;
    card.contentsPanel = face.contentsPanel;
    card.renderTextureRootPanel = &BoardShapes::AddObject("renderTextureRootPanel", &root);
    GameObject& common = BoardShapes::AddObject("commonPanel", &root);
    card.commonPanel = &common;
    card.manaCostText = AddCostLabel(common);
    card.cardNameText = &BoardShapes::AddText(common, "Name", {0, -42, 0}, 18, kDarkText, kLabelOrder);
    card.starBG = &AddImage(common, "StarBG", {38, 86, 0}, 18);
    card.starIcon = &AddImage(common, "StarIcon", {56, 86, 0}, 14);
    GameObject& stats = BoardShapes::AddObject("unitStatPanel", &root);
    card.unitStatPanel = &stats;
    card.atkText = AddBadgeLabel(stats, "Atk", {-48, -80, 0}, 32, kAttack);
    card.hpText = AddBadgeLabel(stats, "Hp", {48, -80, 0}, 32, kHitPoints);
    // The whole card face is the info button, taking no clicks until a draw allows them.
    GameObject& info = BoardShapes::AddObject("InfoBtn", &root);
    engine::BoxCollider2D& collider = info.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({CardTemplates::kCardWidth, CardTemplates::kCardHeight});
    collider.SetEnabled(false);
    engine::ui::Button& button = info.AddComponent<engine::ui::Button>();
    card.InfoBtn = &button;
    // The handler holds a Ref and tests it at click time instead of keeping a bare pointer, so a
    // click with no view behind it any more does nothing.
    GameCore::Utils::UIExtension::OnClickEvent(&button, [view = engine::Ref<UICardItem3D>(&card)] {
        if (UICardItem3D* shown = view.Get()) {
            shown->OnClickCardInfo();
        }
    });
}

// The full card drawn through an offscreen rig: the art sits in front of the rig's own camera, which renders
// the art window into a texture that a picture in the card's window shows.
void Build3DRenderTextureCard(GameObject& root, UICardItem3D& card) {
    Build3DCard(root, card);
    GameObject& rigObject = BoardShapes::AddObject("RenderTexture", &root);
    UICardItem_RenderTexture& rig = rigObject.AddComponent<UICardItem_RenderTexture>();
    GameObject& offscreen = BoardShapes::AddObject("contentsPanel", &rigObject);
    rig.contentsPanel = &offscreen;
    // Moves the art panel out of the card's window to the rig's camera. card.contentsPanel still
    // points to it, so art added through the card now lands offscreen.
    card.contentsPanel->GetTransform().SetParent(&offscreen.GetTransform(), false);
    // AddCardFace raised this panel by kArtY. Without the reset the art would be 30 units above
    // the middle of the camera's view.
    card.contentsPanel->GetTransform().SetLocalPosition({});

    const auto width = static_cast<int>(CardTemplates::kArtWidth);
    const auto height = static_cast<int>(CardTemplates::kArtHeight);
    // One pixel for each world unit of the art window, 130 by 110, so the texture has the window's
    // proportions and isn't stretched when shown there.
    rig.mContentsTexture = engine::RenderTexture::Create("contentsTexture", {width, height});
    GameObject& eye = BoardShapes::AddObject("RenderCamera", &offscreen);
    eye.GetTransform().SetLocalPosition({0, 0, -100});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // Orthographic size is half the view's height: 55 shows 110 units, and the texture's
    // proportions then make the width 130.
    camera.SetOrthographicSize(CardTemplates::kArtHeight / 2);
    camera.SetFarClipPlane(1000);
    camera.SetBackgroundColor(kCardBack);
    camera.SetCullingMask(1u << BoardShapes::kBattleLayer);
    camera.SetTargetTexture(rig.mContentsTexture);
    rig.sRenderCamera = &camera;

    rig.mTexture = &BoardShapes::AddBox(root, "ContentsTexture", {0, CardTemplates::kArtY, 0},
                                        {CardTemplates::kArtWidth, CardTemplates::kArtHeight}, Color::White(),
                                        kArtOrder);
    // A second mask over the same window as the one from Build3DCard; the rig holds this one, the
    // card the other.
    rig.CardMaskMeshRenderer =
        &CardShapes::AddMask(root, {0, CardTemplates::kArtY, 0},
                             {CardTemplates::kArtWidth, CardTemplates::kArtHeight}, kMaskOrder);
}

void BuildEffectCard(GameObject& root, UICardItem3D_VFX& card) {
    root.SetLayer(BoardShapes::kBattleLayer);
    const CardFace face = AddCardFace(root);
    card.bgPanel = face.bgPanel;
    card.CardMaskMeshRenderer = face.mask;
    card.contentsPanel = face.contentsPanel;
    card.renderTextureRootPanel = &BoardShapes::AddObject("renderTextureRootPanel", &root);
}

void BuildIconCard(GameObject& root, UICardItem3D_Icon& card) {
    root.SetLayer(BoardShapes::kBattleLayer);
    const CardFace face = AddCardFace(root);
    card.CardMaskMeshRenderer = face.mask;
    card.contentsPanel = face.contentsPanel;
    GameObject& empty = BoardShapes::AddObject("emptyPanel", &root);
    BoardShapes::AddBox(empty, "Empty", {0, CardTemplates::kArtY, 0},
                        {CardTemplates::kArtWidth, CardTemplates::kArtHeight}, kCardBack, kBackgroundOrder);
    card.emptyPanel = &empty;
}

void BuildThumbnail(GameObject& root, UICardItem2D_Icon& card) {
    root.SetLayer(BoardShapes::kBattleLayer);
    card.frameImage = &BoardShapes::AddBox(root, "Frame", {}, {110, 110}, Color::White(), kBackgroundOrder);
    // There is no mask in a thumbnail; its order serves just as the step between frame and
    // picture. The squares shrink from 110 to 100 to 84, leaving rims of 5 and 8 units.
    card.cardBG = &BoardShapes::AddBox(root, "CardBG", {}, {100, 100}, Color::White(), kMaskOrder);
    card.cardImage = &BoardShapes::AddBox(root, "CardImage", {}, {84, 84}, Color::White(), kArtOrder);
    card.gradeImage = &BoardShapes::AddBox(root, "Grade", {0, -48, 0}, {60, 20}, Color::White(), kBadgeOrder);
    card.gradeLabel = &BoardShapes::AddText(root, "GradeLabel", {0, -48, 0}, 16, kDarkText, kLabelOrder);
}

// Each lambda adds the view component to the root before calling its builder, which needs
// somewhere to store the pointers to the parts.
void RegisterCardViews() {
    engine::Resources::RegisterTemplate(UICardItem3D::kTemplate, [](GameObject& root) {
        Build3DCard(root, root.AddComponent<UICardItem3D>());
    });
    engine::Resources::RegisterTemplate(UICardItem3D::kRenderTextureTemplate, [](GameObject& root) {
        Build3DRenderTextureCard(root, root.AddComponent<UICardItem3D>());
    });
    engine::Resources::RegisterTemplate(UICardItem3D_VFX::kTemplate, [](GameObject& root) {
        BuildEffectCard(root, root.AddComponent<UICardItem3D_VFX>());
    });
    engine::Resources::RegisterTemplate(UICardItem3D_Icon::kTemplate, [](GameObject& root) {
        BuildIconCard(root, root.AddComponent<UICardItem3D_Icon>());
    });
    engine::Resources::RegisterTemplate(UICardItem2D_Icon::kTemplate, [](GameObject& root) {
        BuildThumbnail(root, root.AddComponent<UICardItem2D_Icon>());
    });
}

void RegisterHandCards() {
    engine::Resources::RegisterTemplate(UICardItem::kUnitTemplate, [](GameObject& root) {
        UIUnitCardItem& card = root.AddComponent<UIUnitCardItem>();
        BuildHandCard(root, card);
        // Set by BuildHandCard, so the badges must be added after it; before that there is no
        // panel to hang them on.
        GameObject& rotate = *card.RotateOffsetPanel;
        card.attackText = AddBadgeLabel(rotate, "Attack", {-48, -80, 0}, 32, kAttack);
        card.lifeText = AddBadgeLabel(rotate, "Life", {48, -80, 0}, 32, kHitPoints);
    });
    engine::Resources::RegisterTemplate(UICardItem::kMagicTemplate, [](GameObject& root) {
        BuildHandCard(root, root.AddComponent<UIMagicCardItem>());
    });
}

// An empty name in the card row names no asset: its path stays unregistered.
void RegisterOnce(const std::string& path, engine::Resources::TemplateBuilder builder) {
    // Several rows may name the same image. The first one to reach a path registers its builder
    // and later ones are skipped.
    if (!path.ends_with('/') && !engine::Resources::HasTemplate(path)) {
        engine::Resources::RegisterTemplate(path, std::move(builder));
    }
}

void RegisterCard(const CardTable& card) {
    // Both name forms get the same look, since the colours come from the name without its suffix.
    // BackgroundColor needs that too: it would not recognise "bg_unit_UI".
    for (const std::string suffix : {"", "_UI"}) {
        const Color background = CardTemplates::BackgroundColor(card.imgBG);
        RegisterOnce(CardArtDrawing::CardGrade(card.imgBG + suffix),
                     [background](GameObject& root) { BuildBackground(root, background); });
        const Color frame = CardShapes::ColorOfName(card.frameUi) * 0.6f;
        RegisterOnce(CardArtDrawing::CardGrade(card.frameUi + suffix),
                     [frame](GameObject& root) { BuildFrame(root, frame); });
    }
    // Makes a builder that owns a copy of the name, so it doesn't depend on the card row being
    // alive when the template is built.
    const auto art = [](std::string name) { return [name](GameObject& root) { BuildArt(root, name); }; };
    RegisterOnce(CardArtDrawing::Contests(card.img), art(card.img));
    if (card.type == CardType::player) {
        RegisterOnce(CardArtDrawing::ContestsPlayer(card.img), art(card.img));
        // RegisterOnce notices an empty name only when the path ends in a slash, so the name is
        // tested here before the path is made.
        if (!card.imgInGame.empty()) {
            RegisterOnce(CardArtDrawing::PlayerSprite(card.imgInGame), art(card.imgInGame));
        }
    }
    // If this name equals card.img, the path is already taken and the call does nothing.
    RegisterOnce(CardArtDrawing::Contests(card.imgInGame), art(card.imgInGame));
    const Color chip = CardShapes::ColorOfName(card.imgInGameBG);
    RegisterOnce(CardArtDrawing::ChipGrade(card.imgInGameBG),
                 [chip](GameObject& root) { BuildChipBackground(root, chip); });
    // There is no check for an existing key here: rows sharing an image register it again, with a
    // colour made from the same name.
    CardSpriteBook::Register("VK_Images/VKUnit_Thumb/" + card.img + "_thumb.png",
                             CardShapes::ColorOfName(card.img));
    // Both an empty field and "0" mean that the row has no thumbnail background.
    if (!card.thumbBG.empty() && card.thumbBG != "0") {
        CardSpriteBook::Register("VK_Images/VKUnit_Thumb/" + card.thumbBG + ".png",
                                 CardShapes::ColorOfName(card.thumbBG));
    }
}

void RegisterSprites() {
    for (int grade = 0; grade < kGradeCount; ++grade) {
        CardSpriteBook::Register("VK_Images/VKCard/star_on_" + std::to_string(grade) + ".png", kStarOn);
        CardSpriteBook::Register("star_on_" + std::to_string(grade), kStarOn);
        CardSpriteBook::Register("star_off_" + std::to_string(grade), kStarOff);
    }
    const std::string icons = "VK_Images/VKUI/VK_UI_buff_icon/";
    CardSpriteBook::Register(icons + "icon_passive.png", {0.9f, 0.9f, 0.3f, 1});
    CardSpriteBook::Register(icons + "icon_passive_death.png", {0.6f, 0.2f, 0.7f, 1});
    // Keyword icons are atlas sprites named by their row.
    if (const auto* keywords = GameTableManager::Instance().FindTable<CardInfoTooltipTable>()) {
        for (const auto& [key, keyword] : *keywords) {
            if (!keyword.img.empty()) {
                CardSpriteBook::Register(keyword.img, CardShapes::ColorOfName(keyword.img));
            }
        }
    }
    // With no such table the effect icons are left out and the rest stays registered. An image
    // field that is empty or "0" adds nothing.
    if (const auto* effects = GameTableManager::Instance().FindTable<SystemEffectTable>()) {
        for (const auto& [key, effect] : *effects) {
            if (!effect.img.empty() && effect.img != "0") {
                CardSpriteBook::Register(icons + effect.img + ".png", CardShapes::ColorOfName(effect.img));
            }
        }
    }
}

}  // namespace

// Two names have fixed colours and any other gets one derived from its text. The match is exact,
// so a suffix or different case falls through to ColorOfName.
Color CardTemplates::BackgroundColor(std::string_view name) {
    if (name == "bg_unit") {
        return kCardFace;
    }
    if (name == "bg_magic") {
        return {0.62f, 0.72f, 0.88f, 1};
    }
    return CardShapes::ColorOfName(name);
}

// The tables are read during this call, so they have to be loaded before it. Without a card table
// the fixed views and sprites are still registered, but no art, backgrounds or frames.
void CardTemplates::RegisterAll() {
    RegisterHandCards();
    RegisterCardViews();
    RegisterSprites();
    if (const auto* cards = GameTableManager::Instance().FindTable<CardTable>()) {
        for (const auto& [key, card] : *cards) {
            RegisterCard(card);
        }
    }
}
