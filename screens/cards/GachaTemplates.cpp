/*
 * Builds the object trees of the pack shop, the pack opening window and their cells, and registers
 * one builder for each template path. A builder puts its component on the root, creates the child
 * parts and stores pointers to them in the component's fields, while button clicks run back into
 * that component. The two windows create their cells by template path instead of calling the cell
 * builders, so a cell's path has to be registered before a window that uses it is built.
 */
#include <string>

#include "battle_view/BoardShapes.h"
#include "battle_view/CardTemplates.h"
#include "battle_view/UICardIcons.h"
#include "battle_view/UICardItem3D.h"
#include "engine/core/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Grid.h"
#include "screens/cards/CardShopTemplateParts.h"
#include "screens/cards/CardShopTemplates.h"
#include "screens/cards/CardShopTexts.h"
#include "screens/cards/UICardGachaItem.h"
#include "screens/cards/UICardGachaOpenEffectItem.h"
#include "screens/cards/UICardGachaResultItem.h"
#include "screens/cards/UIWindowGacha.h"
#include "screens/cards/UIWindowGachaResult.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;
using namespace CardShopTemplateParts;
using Condition = engine::Animator::Condition;
using GameCore::Utils::UIUtils;

constexpr int kShopCells = 4;
constexpr engine::Vector2 kPackCellSize{900, 300};
constexpr engine::Vector2 kOpenCellSize{180, 260};
constexpr engine::Vector2 kResultCellSize{150, 150};
// The glows of grades 0 to 6, behind the card.
constexpr int kGradeGlows = 7;
constexpr float kGlowAlpha = 0.8f;
constexpr float kOpenCardScale = 1.1f;
// Orders in the card's band: the card's own parts lie between them.
constexpr int kGlowOrder = -5;
constexpr int kCoverOrder = 60;
constexpr engine::Color kCoverColor{0.2f, 0.22f, 0.4f, 1};
// A pack cell's name and contents, in the cell right of the pack's picture.
constexpr float kPackTextX = 100;
// With both boxes centred on their positions, the text spans -190 to 390. That clears the
// picture's right edge at -320 + 85 = -235 and stays inside the cell's half width of 450.
constexpr float kPackTextWidth = 580;

// The cell size is the distance from one cell to the next, so callers add the gap to the size of
// the cell itself: an opening cell 260 high is given 280. A perLine of 1 makes the shop's single
// column.
engine::ui::Grid& AddGrid(engine::GameObject& parent, std::string name, engine::Vector2 position,
                          engine::Vector2 cell, int perLine) {
    auto& grid = AddChild(parent, std::move(name), position).AddComponent<engine::ui::Grid>();
    grid.SetCellSize(cell.x, cell.y);
    grid.SetMaxPerLine(perLine);
    grid.SetPivot(engine::ui::Pivot::Center);
    grid.SetHideInactive(true);
    return grid;
}

void BuildPackCell(engine::GameObject& root) {
    auto& cell = root.AddComponent<UICardGachaItem>();
    AddSprite(root, "CellBG", "frame", kPackCellSize);
    cell.cardPackImage = &AddShopSprite(root, "PackImage", "pack_starter", {170, 200}, {-320, 25});
    // The pack's name and contents wrap and shrink in the cell right of its picture.
    cell.packNameText = &AddLabel(root, "PackName", {}, {kPackTextX, 90});
    FitInside(*cell.packNameText, {kPackTextWidth, 60});
    cell.quantityText = &AddLabel(root, "Quantity", {}, {kPackTextX, 20});
    FitInside(*cell.quantityText, {kPackTextWidth, 70});
    cell.priceText = &AddLabel(root, "Price", {}, {260, -90});
    cell.discountpriceText = &AddLabel(root, "DiscountPrice", {}, {260, -40});
    cell.Custom_TimeText = &AddLabel(root, "Custom_Time", {}, {-320, -110});
    cell.eventIconPanel = &AddSprite(root, "EventIcon", "badge", {48, 48}, {-420, 120}).GetGameObject();
    // The handler keeps a reference to the component. Button and component belong to the same
    // root, so the component has to stay on it for as long as the button can be clicked.
    AddTextButton(root, "Buy", CardShopTexts::kBuy, {0, -90}, [&cell] { cell.OnClickBuy(); }, {220, 80});
}

void BuildShop(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowGacha>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(CardShopTexts::kCardPacks), [&window] { window.OnClickClose(); },
             {1000, 1700});
    // The extra 30 is the gap between packs: each takes 330 of height, so four take 1320 of the
    // frame's 1700.
    engine::ui::Grid& grid = AddGrid(root, "PackGrid", {0, 40}, {kPackCellSize.x, kPackCellSize.y + 30}, 1);
    window.cardGachaListTable = &grid;
    for (int i = 0; i < kShopCells; ++i) {
        engine::GameObject* cell = engine::Instantiate(UICardGachaItem::kTemplatePath, &grid.GetGameObject());
        // A cell that could not be created is left out, so cardGachaList can be shorter than
        // kShopCells and has to be walked by its own size.
        if (cell)
            window.cardGachaList.emplace_back(cell->GetComponent<UICardGachaItem>());
    }
    window.mMenuAni = &root.AddComponent<engine::Animator>();
}

void BuildOpenCell(engine::GameObject& root) {
    auto& cell = root.AddComponent<UICardGachaOpenEffectItem>();
    AddRowRoot(root, kOpenCellSize, [&cell] { cell.OnClickOpen(); });
    cell.mCardItem = AddFullCard(root, {}, kOpenCardScale);
    // Glows, cover and animator all depend on the card's holder, so without a card the cell keeps
    // only its row root and click handler, and its glow list and animator are not filled in.
    if (!cell.mCardItem)
        return;
    // The glows and the face-down cover share the card's band: the glows just behind it, the cover over it.
    engine::GameObject& holder = *cell.mCardItem->GetGameObject().GetParent();
    const engine::Vector2 card{CardTemplates::kCardWidth, CardTemplates::kCardHeight};
    // Glows are added in grade order, so a glow's position in lGradeGlow is its grade. All start
    // hidden, and each is 24 larger than the card both ways, which leaves a rim of 12 on every
    // side.
    for (int grade = 0; grade < kGradeGlows; ++grade) {
        engine::Color glow = UIUtils::GetCardGradeFrameColor(grade);
        glow.a = kGlowAlpha;
        engine::GameObject& object = BoardShapes::AddBox(holder, "Glow" + std::to_string(grade), {},
                                                         card + engine::Vector2{24, 24}, glow, kGlowOrder)
                                         .GetGameObject();
        object.SetActive(false);
        cell.lGradeGlow.emplace_back(&object);
    }
    engine::GameObject& back =
        BoardShapes::AddBox(holder, "Back", {}, card, kCoverColor, kCoverOrder).GetGameObject();
    auto& animator = root.AddComponent<engine::Animator>();
    // Each trigger leads to its own state, but both uncover the card, because the callback below
    // serves every state entered.
    animator.AddTransition("", "Open",
                           Condition{Condition::Kind::Trigger, UICardGachaOpenEffectItem::kOpenTrigger});
    animator.AddTransition("", "OpenRare",
                           Condition{Condition::Kind::Trigger, UICardGachaOpenEffectItem::kRareOpenTrigger});
    engine::Ref<engine::GameObject> cover = &back;
    // The state's name is ignored. The cover is held as a Ref and tested first, so entering a
    // state without a cover object does nothing.
    animator.SetStateEnteredCallback([cover](std::string_view) {
        if (cover)
            cover->SetActive(false);
    });
    cell.mAnimator = &animator;
}

void BuildResultCell(engine::GameObject& root) {
    auto& cell = root.AddComponent<UICardGachaResultItem>();
    AddRowRoot(root, kResultCellSize, [&cell] { cell.OnClickInfo(); });
    cell.frameBG = &AddSprite(root, "FrameBG", "frame", kResultCellSize);
    cell.mCardItem = AddThumbnail(root, {}, 1.1f);
}

// Both phases of an opening live in one window: the open panel with its Next and SkipAll buttons,
// and the result panel with Close. Neither panel is hidden here. The frame is given no close
// action, so the result panel's button is the only one in this tree wired to OnClickClose.
void BuildOpening(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowGachaResult>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(CardShopTexts::kCardPacks), {}, {1000, 1700});
    engine::GameObject& open = AddChild(root, "OpenPanel");
    window.openPanel = &open;
    // Five cells at a pitch of 180 + 10 take 950 of the frame's 1000 width; the result grid below
    // fits six at 160, which take 960.
    engine::ui::Grid& openGrid =
        AddGrid(open, "OpenGrid", {0, 200}, kOpenCellSize + engine::Vector2{10, 20}, 5);
    window.openTable = &openGrid;
    // One cell at most is created here, so mOpenCardItemList starts with one entry, or with none
    // if the template could not be instantiated. The result list below starts the same way.
    if (engine::GameObject* first =
            engine::Instantiate(UIWindowGachaResult::kOpenCellTemplate, &openGrid.GetGameObject()))
        window.mOpenCardItemList.emplace_back(first->GetComponent<UICardGachaOpenEffectItem>());
    AddTextButton(open, "Next", CardShopTexts::kNext, {-200, -650}, [&window] { window.OnClickNext(); });
    AddTextButton(open, "SkipAll", CardShopTexts::kSkipAll, {200, -650},
                  [&window] { window.OnClickSkipAll(); });
    engine::GameObject& result = AddChild(root, "ResultPanel");
    window.resultPanel = &result;
    engine::ui::Grid& resultGrid =
        AddGrid(result, "ResultGrid", {0, 150}, kResultCellSize + engine::Vector2{10, 10}, 6);
    window.grid = &resultGrid;
    if (engine::GameObject* first =
            engine::Instantiate(UIWindowGachaResult::kResultCellTemplate, &resultGrid.GetGameObject()))
        window.mResultCardItemList.emplace_back(first->GetComponent<UICardGachaResultItem>());
    AddTextButton(result, "Close", CardShopTexts::kClose, {0, -650}, [&window] { window.OnClickClose(); });
}

}  // namespace

// The path constants are the only link between a builder and its users. The windows' Instantiate
// calls name the same constants, so changing which builder a path gets also changes the cells
// those windows receive.
void RegisterGachaTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(UICardGachaItem::kTemplatePath, &BuildPackCell);
    Resources::RegisterTemplate(UIWindowGacha::kTemplatePath, &BuildShop);
    Resources::RegisterTemplate(UIWindowGachaResult::kOpenCellTemplate, &BuildOpenCell);
    Resources::RegisterTemplate(UIWindowGachaResult::kResultCellTemplate, &BuildResultCell);
    Resources::RegisterTemplate(UIWindowGachaResult::kTemplatePath, &BuildOpening);
}
