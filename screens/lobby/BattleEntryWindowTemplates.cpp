/*
 * Builds the object trees of the battle-entry windows and of the stage list row in code, and
 * registers each builder under its template path. A window builder adds the window component to
 * the root, hangs sprites, labels and buttons below it, and where the window needs them later,
 * collects pointers in a Parts struct handed over through SetParts. Buttons call straight into the
 * window or item component they belong to. Positions are relative to the parent object, so moving
 * a panel moves what it holds, and several parts share one place because they are meant to be
 * shown in turn.
 */
#include "screens/lobby/BattleEntryWindowTemplates.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Animator.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "screens/cards/CardShopTemplateParts.h"
#include "screens/cards/CardShopTexts.h"
#include "screens/cards/ListViewTemplate.h"
#include "screens/cards/ReadyDeckPaneTemplate.h"
#include "screens/lobby/TutorialOverlayTemplate.h"
#include "screens/lobby/UIReady_PVPStage.h"
#include "screens/lobby/UIReady_StageList.h"
#include "screens/lobby/UIScrollItemStage.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowMatching.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/lobby/UIWindowStageDisconnectPopup.h"
#include "screens/lobby/UIWindowStageMulligan.h"
#include "screens/lobby/UIWindowStageSettingPopup.h"
#include "screens/lobby/UIWindowStageToast.h"
#include "screens/lobby/UIWindowStageTutorial.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;

constexpr int32_t kEscapeButtonText = 1017015;
constexpr int32_t kFirstReadyTutorial = 2;
constexpr int32_t kFirstReadyTutorialText = 3400412;
// One size serves the row's widget, its backgrounds and its collider, so the area that takes a tap
// is the area drawn.
constexpr engine::Vector2 kStageRowSize{900, 120};
constexpr engine::Vector2 kPopupSize{860, 560};
constexpr engine::Color kRedText{0.85f, 0.15f, 0.15f, 1};
constexpr engine::Color kBlueText{0.15f, 0.35f, 0.85f, 1};
constexpr engine::Color kDimColor{0.55f, 0.55f, 0.6f, 1};
// Partly transparent, so a card marked for removal can still be read beneath it.
constexpr engine::Color kMarkColor{0.85f, 0.2f, 0.2f, 0.55f};

// A button whose caption is set later by the window; its label is returned.
engine::ui::Label& AddCaptionButton(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                    std::function<void()> onClick, engine::Vector2 size = kButtonSize) {
    engine::ui::Label* label = nullptr;
    AddButton(parent, std::move(name), &label, position, size).GetOnClick().push_back(std::move(onClick));
    // Relies on AddButton having filled in the label through the pointer passed to it.
    return *label;
}

// A button with two looks, the lit one tinted, drawn over its background and under its caption.
UIOnOff AddOnOffButton(engine::GameObject& parent, std::string name, engine::Vector2 position,
                       engine::Vector2 size, std::function<void()> onClick,
                       engine::ui::Label** caption = nullptr) {
    // Kept locally even when the caller wants no caption, because its depth places both faces
    // below.
    engine::ui::Label* label = nullptr;
    engine::ui::Button& button = AddButton(parent, std::move(name), &label, position, size);
    // An empty function is not added, since calling an empty std::function throws.
    if (onClick) {
        button.GetOnClick().push_back(std::move(onClick));
    }
    if (caption) {
        *caption = label;
    }
    UIOnOff faces;
    auto& on = AddSprite(button.GetGameObject(), "On", "button", size);
    on.SetColor(kHighlightColor);
    // Taken from the caption's depth instead of a fixed number: a caption at 3 puts both faces at
    // 2, so the text stays readable over either one.
    on.SetDepth(label->GetDepth() - 1);
    faces.on = &on.GetGameObject();
    auto& off = AddSprite(button.GetGameObject(), "Off", "button", size);
    off.SetColor(kDimColor);
    off.SetDepth(label->GetDepth() - 1);
    faces.off = &off.GetGameObject();
    // Neither face is hidden here. Whoever receives the pair has to choose which one shows.
    return faces;
}

// The clipped lists' panels are numbered with the window's, so they draw in its band, above its frame.
void AdoptChildPanels(UIBaseWindow& window) {
    // Finds only the panels that exist at the time of the call, so it has to run after the lists
    // have been added to the window.
    std::vector<engine::ui::Panel*> children;
    for (engine::ui::Panel* panel : window.GetGameObject().GetComponentsInChildren<engine::ui::Panel>(true)) {
        // The window's own panel is left out because SetPanels receives it separately, as the
        // first argument; collecting it too would list it as its own child.
        if (panel != window.GetPanel()) {
            panel->SetUseSortingOrder(true);
            children.push_back(panel);
        }
    }
    window.SetPanels(window.GetPanel(), std::move(children));
}

// Builds one row with two complete looks, lit and unlit, each with its own labels and bars. The
// row component receives both sets and the lock, and can fill and switch them without creating
// anything.
void BuildStageRow(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kStageRowSize);
    auto& row = root.AddComponent<UIScrollItemStage>();
    // Both looks come from this one function, so they carry the same parts in the same places and
    // the row does not shift when its look changes. Only the background's tint differs.
    const auto face = [&](const char* name, bool lit) {
        UIScrollItemStage::Face parts;
        engine::GameObject& object = AddChild(root, name);
        auto& background = AddSprite(object, "BG", "button", kStageRowSize);
        if (lit) {
            background.SetColor(kHighlightColor);
        }
        parts.button = &object;
        parts.stageName = &AddLabel(object, "StageName", {}, {-200, 0});
        parts.difficultyPanel = &AddChild(object, "Difficulty", {220, 0});
        parts.difficultyText = &AddLabel(*parts.difficultyPanel, "DifficultyText", {}, {0, 24});
        parts.difficultyText->SetFontSize(28);
        for (int bar = 0; bar < UIScrollItemStage::kDifficultyBarCount; ++bar) {
            // Bars are 36 wide and 44 apart, which leaves gaps of 8. Bar 0 lies at -88, bar 2 at 0
            // and bar 4 at 88, so the strip is centred for a count of five; another count needs
            // another middle index than 2.
            parts.bars[bar] = &AddSprite(*parts.difficultyPanel, "Bar" + std::to_string(bar), "progress_bar",
                                         {36, 18}, {static_cast<float>(bar - 2) * 44, -24});
        }
        return parts;
    };
    const UIScrollItemStage::Face on = face("On", true);
    const UIScrollItemStage::Face off = face("Off", false);
    // Hangs on the row itself and not on a face, so a single lock serves both looks.
    auto& lock = AddSprite(root, "Lock", "black", {60, 60}, {400, 0});
    lock.SetAlpha(0.7f);
    // The collider and the button sit on the root as well, so a tap reaches the row whichever face
    // is active.
    root.AddComponent<engine::BoxCollider2D>().SetSize(kStageRowSize);
    root.AddComponent<engine::ui::Button>().GetOnClick().push_back([&row] { row.OnClickSelect(); });
    row.SetParts(on, off, &lock.GetGameObject());
}

void BuildReady(engine::GameObject& root) {
    // The component lives on the root together with the buttons, which is why the callbacks below
    // can hold it by reference. The same pattern is used in the other window builders.
    auto& window = AddWindow<UIWindowReady>(root, SortingLayerType::Middle);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {1000, 1800});
    UIWindowReady::Parts parts;
    parts.headTitleText = &AddLabel(root, "HeadTitle", {}, {-200, 796});
    parts.modeText = &AddLabel(root, "ModeText", {}, {0, 660});
    // The caption never changes, so it is set here and no pointer to it goes into the parts.
    AddCaptionButton(root, "SelectMode", {300, 660}, [&window] { window.OnClickSelectMode(); }, {220, 80})
        .SetText("...");

    // The mode panel opens over the window; its three modes close it.
    engine::GameObject& modePanel = AddChild(root, "SelectModePanel", {0, 480});
    parts.selectModePanel = &modePanel;
    parts.selectModePanelAni = &modePanel.AddComponent<engine::Animator>();
    // The table manager may not exist yet when the window is built; the pointer is then null and
    // the mode captions stay empty.
    const GameTableManager* tables = GameTableManager::IsInstance() ? &GameTableManager::Instance() : nullptr;
    const auto modeTitle = [tables](StageModeType mode) {
        // A missing manager and a missing row end the same way, in an empty optional and so an
        // empty title. The button is still built and still works.
        const auto row = tables ? tables->GetStageModeTable(static_cast<int32_t>(mode)) : std::nullopt;
        return row ? GameTableManager::GetText(row->title) : std::string{};
    };
    const auto modeButton = [&](const char* name, float x, StageModeType mode,
                                std::function<void()> onClick) {
        engine::ui::Label* caption = nullptr;
        // The buttons are 280 wide and their centres 310 apart, which leaves a gap of 30 between
        // neighbours. The returned pair of faces lets the window light the chosen mode.
        UIOnOff faces = AddOnOffButton(modePanel, name, {x, 0}, {280, 90}, std::move(onClick), &caption);
        caption->SetText(modeTitle(mode));
        return faces;
    };
    parts.selectPVPModeBtn =
        modeButton("PVPMode", -310, StageModeType::PVP, [&window] { window.OnClickPVPMode(); });
    parts.selectPVEModeBtn =
        modeButton("PVEMode", 0, StageModeType::PVE, [&window] { window.OnClickPVEMode(); });
    parts.selectTutorialModeBtn =
        modeButton("TutorialMode", 310, StageModeType::Tutorial, [&window] { window.OnClickTutorialMode(); });

    // Stage panes above, the deck pane below.
    engine::GameObject& pve = AddChild(root, "PVEStage", {0, 200});
    // The pane is given the window as well as its list, so it can reach its owner. The tutorial
    // pane below is wired the same way, with a list that uses the same row template.
    auto& pveStage = pve.AddComponent<UIReady_PVEStage>();
    pveStage.SetParts(&window, &ListViewTemplate::AddListView(pve, "StageList", {920, 400},
                                                              UIReady_StageList::kItemTemplatePath));
    parts.pveStage = &pveStage;

    // Placed at the root's origin, so positions under it equal positions in the window. The
    // pointer overlay depends on this: Start is centred at -780 and 120 high, its top edge is at
    // -720, and the overlay's -700 lies just above it. Moving this panel would move the pointer
    // away from the button.
    engine::GameObject& tutorial = AddChild(root, "TutorialStage", {0, 0});
    auto& tutorialStage = tutorial.AddComponent<UIReady_TutorialStage>();
    tutorialStage.SetParts(&window,
                           &ListViewTemplate::AddListView(tutorial, "StageList", {920, 400},
                                                          UIReady_StageList::kItemTemplatePath, {0, 200}));
    // The film is 450 high, so its lower edge lies at -225 within this panel; the title at -270
    // and the description at -330 follow underneath. The list above is centred at 200 and 400
    // high, ending at 0, while the film begins at -75.
    engine::GameObject& video = AddChild(tutorial, "VideoPanel", {0, -300});
    AddSprite(video, "Screen", "black", {800, 450});
    auto& player = AddChild(video, "VideoPlayer").AddComponent<engine::VideoPlayer>();
    engine::ui::Label& videoTitle = AddLabel(video, "VideoTitle", {}, {0, -270});
    engine::ui::Label& videoDesc = AddLabel(video, "VideoDesc", {}, {0, -330});
    videoTitle.SetColor(engine::Color::White());
    videoDesc.SetFontSize(30);
    tutorialStage.SetPreviewParts(&video, &player, &videoTitle, &videoDesc);
    // With the tutorial stages only: above their film, pointing down at Start.
    TutorialOverlayTemplate::AddPointerOverlay(tutorial, kFirstReadyTutorial, kFirstReadyTutorialText,
                                               {{0, 120}, {0, -700}});
    parts.tutorialStage = &tutorialStage;

    // Its frame ends above the deck pane's lit edge.
    engine::GameObject& pvp = AddChild(root, "PVPStage", {0, 220});
    auto& pvpStage = pvp.AddComponent<UIReady_PVPStage>();
    // With the pane at 220 and a height of 360, the frame covers 40 to 400 in the window.
    // Enlarging it downwards takes away the space kept free above the deck pane.
    AddSprite(pvp, "Frame", "frame", {920, 360});
    UIReady_PVPStage::Parts pvpParts;
    pvpParts.userName = &AddLabel(pvp, "UserName", {}, {-200, 120});
    pvpParts.tierIcon = &AddSprite(pvp, "TierIcon", "badge", {96, 96}, {-340, 0});
    pvpParts.tier = &AddLabel(pvp, "Tier", {}, {-140, 0});
    pvpParts.tierPoint = &AddLabel(pvp, "TierPoint", {}, {200, 0});
    pvpParts.needPoint = &AddLabel(pvp, "NeedPoint", {}, {0, -100});
    pvpParts.rank = &AddLabel(pvp, "Rank", {}, {300, 120});
    pvpStage.SetParts(pvpParts);
    parts.pvpStage = &pvpStage;

    // The helper builds the whole deck pane and returns its slot list, the one piece the window
    // works with afterwards.
    parts.deckSlotList =
        &ReadyDeckPaneTemplate::AddDeckPane(root, {0, -330}, [&window] { window.OnClickQuickMoveToDeck(); });

    // Between the stage rows and the deck pane's frame, clear of both.
    parts.passwordPanel = &AddChild(root, "PasswordPanel", {0, 95});
    // The input hangs under the password panel, so switching the panel off removes the field along
    // with it.
    parts.passwordInput =
        &AddTextInput(*parts.passwordPanel, "PasswordInput", {}, engine::ui::TextInput::InputType::Standard);

    engine::ui::Label* startText = nullptr;
    parts.startBtn = AddOnOffButton(
        root, "Start", {0, -780}, {480, 120}, [&window] { window.OnClickStart(); }, &startText);
    // Start has one caption over two faces, so the lit and the unlit text are the same label. If
    // both are written, the later text is the one that stays.
    parts.startBtnText = startText;
    parts.offStartBtnText = startText;
    // The parts are handed over only when every pane is built, so the window never receives a
    // half-filled set.
    window.SetParts(parts);
    // Comes last because the stage lists and the deck pane must already be in the tree for their
    // panels to be found.
    AdoptChildPanels(window);
}

void BuildMatching(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowMatching>(root, SortingLayerType::Middle);
    // The frame gets no close handler. Leaving goes through the Cancel button below, so that the
    // window can deal with a search that is still running.
    AddFrame(root, {}, nullptr, {900, 1100});
    UIWindowMatching::Parts parts;
    parts.animator = &root.AddComponent<engine::Animator>();
    engine::GameObject& slot = AddChild(root, "PlayerSlot", {0, 200});
    // The slot is a component of its own with its own parts; the window holds only a pointer to it
    // and does not see the labels inside.
    auto& slotItem = slot.AddComponent<UIMatching_PlayerSlot_Item>();
    UIMatching_PlayerSlot_Item::Parts slotParts;
    slotParts.tierIcon = &AddSprite(slot, "TierIcon", "badge", {160, 160}, {0, 120});
    slotParts.userName = &AddLabel(slot, "UserName", {}, {0, -20});
    slotParts.tier = &AddLabel(slot, "Tier", {}, {0, -90});
    slotParts.arenaPoint = &AddLabel(slot, "ArenaPoint", {}, {0, -160});
    slotParts.contentsPanel = &CardShopTemplateParts::AddCardHolder(slot, {-280, 120}, 1);
    slotItem.SetParts(slotParts);
    parts.playerSlot = &slotItem;
    parts.remainPanel = &AddChild(root, "RemainPanel", {0, -150});
    // A child of the remain panel, so the time disappears together with the panel.
    parts.remainTimeText = &AddLabel(*parts.remainPanel, "RemainTime");
    AddCaptionButton(root, "Cancel", {0, -400}, [&window] {
        window.OnClickCancel();
    }).SetText(GameTableManager::GetText(CardShopTexts::kCancel));
    window.SetParts(parts);
}

void BuildMulligan(engine::GameObject& root) {
    constexpr int kCells = 6;  // the battle configuration's offer
    auto& window = AddWindow<UIWindowStageMulligan>(root, SortingLayerType::Middle);
    AddSprite(root, "Dim", "black", {1080, 1920}).SetAlpha(0.6f);
    UIWindowStageMulligan::Parts parts;
    // The marks for first and last mover share one place and differ in colour, so only one of them
    // should be active at a time.
    parts.firstTeamPanel = &AddChild(root, "FirstTeamPanel", {0, 700});
    AddSprite(*parts.firstTeamPanel, "Badge", "badge", {80, 80}).SetColor(kHighlightColor);
    parts.lastTeamPanel = &AddChild(root, "LastTeamPanel", {0, 700});
    AddSprite(*parts.lastTeamPanel, "Badge", "badge", {80, 80}).SetColor(kBlueText);
    // Builds one complete card cell. The six cells of the offer and the extra card all come from
    // here, so they look alike and answer taps in the same way. The cell is returned by reference,
    // and the window stores its address.
    const auto cell = [&](engine::GameObject& parent, std::string name,
                          engine::Vector2 position) -> UIMulliganCardItem& {
        engine::GameObject& object = AddChild(parent, std::move(name), position);
        auto& item = object.AddComponent<UIMulliganCardItem>();
        AddSprite(object, "Card", "frame", {230, 340});
        UIMulliganCardItem::Parts cellParts;
        cellParts.cardName = &AddLabel(object, "CardName", {}, {0, 130});
        cellParts.cardName->SetFontSize(28);
        // The name is held to 210 units, inside the card's width of 230, so a long name does not
        // run over the edge.
        FitInside(*cellParts.cardName, {210, 40});
        cellParts.speedPanel = &AddChild(object, "SpeedPanel", {0, -120});
        for (int i = 0; i < UIMulliganCardItem::kSpeedGaugeCount; ++i) {
            cellParts.speedGauge[i] =
                &AddSprite(*cellParts.speedPanel, "Gauge" + std::to_string(i), "progress_bar", {30, 14},
                           {static_cast<float>(i - 2) * 38, 0});
        }
        // In the same place as the speed panel: a cell is meant to show one or the other,
        // depending on its card. The description and the dash for an empty cell also overlap in
        // this way.
        cellParts.magicTitlePanel = &AddChild(object, "MagicTitlePanel", {0, -120});
        AddSprite(*cellParts.magicTitlePanel, "Mark", "badge", {40, 40}).SetColor(kBlueText);
        cellParts.desc = &AddLabel(object, "Desc", {}, {0, 0});
        cellParts.desc->SetFontSize(22);
        FitInside(*cellParts.desc, {200, 170});
        cellParts.emptyDesc = &AddLabel(object, "EmptyDesc", "-", {0, 0});
        // The mark is as large as the card, so it tints the whole of it. It belongs to the cell
        // and is passed on as an object that can be switched on and off.
        cellParts.removePanel = &AddSprite(object, "RemoveMark", "badge", {230, 340}).GetGameObject();
        cellParts.removePanel->GetComponent<engine::ui::Widget>()->SetColor(kMarkColor);
        cellParts.removePanel->GetComponent<engine::ui::Widget>()->SetDepth(5);
        // Matches the card's frame, so a tap anywhere on the card counts.
        object.AddComponent<engine::BoxCollider2D>().SetSize({230, 340});
        object.AddComponent<engine::ui::Button>().GetOnClick().push_back([&item] { item.OnClickCard(); });
        item.SetParts(cellParts);
        return item;
    };
    // Two rows of three, clear of the second mover's extra card above them.
    for (int i = 0; i < kCells; ++i) {
        // The remainder gives the column and the quotient the row. Card 0 lands at (-290, 250);
        // card 4 has column 1 and row 1 and lands at (0, -130). Cards of 230 by 340 leave gaps of
        // 60 between columns and 40 between rows.
        const engine::Vector2 place{static_cast<float>(i % 3 - 1) * 290,
                                    250 - static_cast<float>(i / 3) * 380};
        parts.cells.push_back(&cell(root, "Card" + std::to_string(i), place));
    }
    // It covers 450 to 790 in height, while the top row of the grid ends at 420, which leaves 30
    // between them. It is kept apart from the cells list, so loops over the offer do not include
    // it.
    parts.lastTeamAdvantagecard = &cell(root, "ExtraCard", {-380, 620});
    parts.remainTimeText = &AddLabel(root, "RemainTime", {}, {380, 700});
    parts.remainTimeText->SetColor(engine::Color::White());
    parts.selectRemoveCountText = &AddLabel(root, "SelectRemoveCount", {}, {0, -380});
    parts.selectRemoveCountText->SetColor(engine::Color::White());
    parts.onMulliganBtnPanel = &AddChild(root, "MulliganBtnPanel", {0, -520});
    engine::GameObject& faces = *parts.onMulliganBtnPanel;
    engine::ui::Label* confirmText = nullptr;
    // Both faces lie under the button panel. Hiding that panel removes the whole button, while
    // switching the two faces only changes whether it looks ready.
    const UIOnOff confirm = AddOnOffButton(
        faces, "Confirm", {}, {400, 110}, [&window] { window.OnClickMulliganComplete(); }, &confirmText);
    confirmText->SetText(GameTableManager::GetText(CardShopTexts::kConfirm));
    parts.onMulliganCompletePanel = confirm.on.Get();
    parts.offMulliganCompletePanel = confirm.off.Get();
    // Stands exactly where the button panel is, so it can take the button's place once the choice
    // has been sent.
    parts.mulliganCompleteTextPanel = &AddChild(root, "CompleteText", {0, -520});
    AddLabel(*parts.mulliganCompleteTextPanel, "Text", "...").SetColor(engine::Color::White());
    window.SetParts(parts);
}

void BuildDisconnectPopup(engine::GameObject& root) {
    // The popups, the tutorial and the toasts are on the Top layer, while the windows they appear
    // over are on Middle.
    auto& window = AddWindow<UIWindowStageDisconnectPopup>(root, SortingLayerType::Top);
    AddSprite(root, "Frame", "dialog", kPopupSize);
    UIWindowStageDisconnectPopup::Parts parts;
    // Two layouts for one frame: a single centred line, or an upper line with a coloured one
    // below. Each has its own panel, so a layout is switched as a whole.
    parts.onelineMessagePanel = &AddChild(root, "OnelinePanel");
    parts.centerText = &AddLabel(*parts.onelineMessagePanel, "CenterText");
    parts.twolineMessagePanel = &AddChild(root, "TwolinePanel");
    parts.topText = &AddLabel(*parts.twolineMessagePanel, "TopText", {}, {0, 80});
    parts.bottomRedText = &AddLabel(*parts.twolineMessagePanel, "BottomRedText", {}, {0, -60});
    parts.bottomRedText->SetColor(kRedText);
    // Shares its place with the red line, so one message should use only one of the two colours.
    parts.bottomBlueText = &AddLabel(*parts.twolineMessagePanel, "BottomBlueText", {}, {0, -60});
    parts.bottomBlueText->SetColor(kBlueText);
    window.SetParts(parts);
}

void BuildSettingPopup(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowStageSettingPopup>(root, SortingLayerType::Top);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {900, 900});
    // Besides closing, this is the popup's one action; the window's handler decides what leaving
    // the game involves.
    AddCaptionButton(root, "GameEscape", {0, -280}, [&window] {
        window.onClickGameEscape();
    }).SetText(GameTableManager::GetText(kEscapeButtonText));
}

void BuildStageTutorial(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowStageTutorial>(root, SortingLayerType::Top);
    UIWindowStageTutorial::Parts parts;
    // Holds the touch catcher, the message frame, its text and its icon, so they can be hidden
    // together. The pointer is not among them.
    parts.rootPanel = &AddChild(root, "RootPanel");
    // The touch catcher covers the board while a step blocks it.
    engine::ui::AtlasSprite& screen = AddSprite(*parts.rootPanel, "ScreenBtn", "black", {1080, 1920});
    screen.SetAlpha(0.35f);
    screen.GetGameObject().AddComponent<engine::BoxCollider2D>().SetSize({1080, 1920});
    // Passed as an object without a click handler; the collider added above is what makes it take
    // touches.
    parts.screenBtn = &screen.GetGameObject();
    parts.frameBtn =
        &AddSprite(*parts.rootPanel, "FrameBtn", "dialog", {860, 220}, {0, -560}).GetGameObject();
    parts.messageText = &AddLabel(*parts.rootPanel, "MessageText", {}, {0, -560});
    // The width is fixed at 800, inside the frame's 860, and the overflow mode lets the height
    // grow with the text. A long message therefore gets more lines, not a wider label.
    parts.messageText->SetSize({800, 40});
    parts.messageText->SetOverflow(engine::ui::Label::Overflow::ResizeHeight);
    parts.buffIcon = &AddSprite(*parts.rootPanel, "BuffIcon", "badge", {80, 80}, {-360, -560});

    // The pointer marks the step's point; a balloon sits on one of its four sides, by its direction index.
    parts.pointerPanel = &AddChild(root, "Pointer");
    AddSprite(*parts.pointerPanel, "Mark", "badge", {56, 56}).SetColor(kHighlightColor);
    // Above, below, left and right of the pointer, each with its arrow on the edge facing the pointer.
    // The side balloons stay close enough that one beside a pointer at the screen's middle keeps its frame on
    // the screen.
    const engine::Vector2 sides[] = {{0, 170}, {0, -170}, {-290, 0}, {290, 0}};
    // Relative to the balloon, in the same order as the sides. A balloon is 150 high, so 85 puts
    // the arrow 10 beyond its edge; it is 480 wide, so 250 does the same sideways. The left
    // balloon, centred at -290, reaches from -530 to -50, and with the pointer in the middle it
    // stays within the 540 units of half a screen.
    const engine::Vector2 arrows[] = {{0, -85}, {0, 85}, {250, 0}, {-250, 0}};
    for (int side = 0; side < 4; ++side) {
        engine::GameObject& object =
            AddChild(*parts.pointerPanel, "Arrow" + std::to_string(side), sides[side]);
        auto& balloon = object.AddComponent<UITutorialArrowMessage>();
        UITutorialArrowMessage::Parts balloonParts;
        balloonParts.frameBtn = &AddSprite(object, "FrameBtn", "dialog", {480, 150}).GetGameObject();
        AddSprite(object, "Arrow", "badge", {28, 28}, arrows[side]).SetColor(kHighlightColor);
        balloonParts.messageText = &AddLabel(object, "MessageText");
        balloonParts.buffIcon = &AddSprite(object, "BuffIcon", "badge", {72, 72}, {-190, 0});
        balloonParts.buffMessageText = &AddLabel(object, "BuffMessageText", {}, {40, 0});
        // Long messages wrap inside the balloon.
        balloonParts.messageText->SetSize({440, 40});
        // Narrower and moved to the right to leave room for the icon: the text covers -130 to 210,
        // and the icon ends at -154.
        balloonParts.buffMessageText->SetSize({340, 40});
        for (engine::ui::Label* label : {balloonParts.messageText, balloonParts.buffMessageText}) {
            label->SetFontSize(28);
            label->SetOverflow(engine::ui::Label::Overflow::ResizeHeight);
        }
        balloon.SetParts(balloonParts);
        // Balloons start hidden, so none appears before a step asks for it.
        object.SetActive(false);
        // Added in the order of the two tables, so the position in this list is the direction
        // index. Reordering the tables changes which side an index means.
        parts.arrowMessages.push_back(&balloon);
    }
    window.SetParts(parts);
}

void BuildStageToast(engine::GameObject& root) {
    // The toasts are built once and start hidden. The number bounds how many can be on screen
    // together, since the window is given no others.
    constexpr int kItems = 4;
    auto& window = AddWindow<UIWindowStageToast>(root, SortingLayerType::Top);
    engine::GameObject& list = AddChild(root, "ToastListPanel");
    // Center and Top carry nothing visible. They only mark two positions, and the window receives
    // their transforms as places to put toasts.
    engine::GameObject& center = AddChild(root, "Center", {0, 0});
    engine::GameObject& top = AddChild(root, "Top", {0, 560});
    std::vector<UIStageToast*> items;
    for (int i = 0; i < kItems; ++i) {
        engine::GameObject& object = AddChild(list, "Toast" + std::to_string(i));
        AddSprite(object, "BG", "toast", {640, 90});
        engine::ui::Label& label = AddLabel(object, "Message");
        label.SetColor(engine::Color::White());
        // Shown whole, fading out over the last fifth of its time.
        auto& fade = object.AddComponent<engine::ui::TweenAlpha>();
        fade.from = 1;
        fade.to = 0;
        // The curve gives the progress from opaque to clear. At 0.7 of the time it is 0 and the
        // toast is fully visible; at 0.9 it is 0.5 and the toast is half faded; at 1 it is gone.
        fade.SetAnimationCurve([](float t) { return t < 0.8f ? 0.0f : (t - 0.8f) / 0.2f; });
        // Disabled while the toast waits, so the fade does not run before there is a message to
        // show.
        fade.SetEnabled(false);
        auto& item = object.AddComponent<UIStageToast>();
        item.SetParts(&label, {&fade});
        object.SetActive(false);
        items.push_back(&item);
    }
    window.SetParts(std::move(items), &center.GetTransform(), &top.GetTransform());
}

// The word over the result, shown by the opening trigger of the win or the lose presentation.
void AddResultTitle(engine::GameObject& root, engine::Animator& animator) {
    using Condition = engine::Animator::Condition;
    constexpr const char* kWinState = "Win";
    constexpr const char* kLoseState = "Lose";
    constexpr std::array<std::pair<const char*, const char*>, 5> kOpenings{{
        {"_winSingle", "_loseSingle"},
        {"_win", "_lose"},
        {"_winRank", "_loseRank"},
        {"_placementWin", "_placementLose"},
        {"_placementWinComplete", "_placementLoseComplete"},
    }};
    // Five pairs make ten triggers, yet they lead to only two states. The callback below can
    // therefore tell a win from a loss by the state alone, and a new kind of opening needs just
    // another pair in the table.
    for (const auto& [win, lose] : kOpenings) {
        animator.AddTransition("", kWinState, {Condition::Kind::Trigger, win});
        animator.AddTransition("", kLoseState, {Condition::Kind::Trigger, lose});
    }
    // Created without text, so nothing is shown until an opening trigger has been fired.
    engine::ui::Label& title = AddLabel(root, "ResultTitle", {}, {0, 640});
    title.SetFontSize(96);
    title.SetColor(kHighlightColor);
    // The callback belongs to the animator and may be called when the label no longer exists. It
    // holds a Ref and tests it, and such a call then does nothing.
    const engine::Ref<engine::ui::Label> shown(&title);
    animator.SetStateEnteredCallback([shown](std::string_view state) {
        engine::ui::Label* label = shown.Get();
        const bool win = state == kWinState;
        // States other than these two leave the title as it is.
        if (label && (win || state == kLoseState)) {
            label->SetText(GameTableManager::GetText(win ? UIWindowGameResult::kWinTitleText
                                                         : UIWindowGameResult::kLoseTitleText));
        }
    });
}

void BuildGameResult(engine::GameObject& root) {
    constexpr int kPlacementSlots = 5;
    constexpr int kPips = 10;
    auto& window = AddWindow<UIWindowGameResult>(root, SortingLayerType::Middle);
    AddSprite(root, "Dim", "black", {1080, 1920}).SetAlpha(0.7f);
    UIWindowGameResult::Parts parts;
    parts.resultAnimator = &root.AddComponent<engine::Animator>();
    // The animator has to exist before this call, which adds the transitions and the callback to
    // it.
    AddResultTitle(root, *parts.resultAnimator);
    parts.prevTierIcon = &AddSprite(root, "PrevTierIcon", "badge", {140, 140}, {-200, 420});
    parts.nextTierIcon = &AddSprite(root, "NextTierIcon", "badge", {140, 140}, {200, 420});
    parts.getTierPointText = &AddLabel(root, "GetTierPoint", {}, {0, 260});
    parts.currentTierPointText = &AddLabel(root, "CurrentTierPoint", {}, {0, 180});
    parts.tierSlider = &AddBar(root, "TierSlider", {700, 36}, {0, 100});
    parts.currentSliderTierPointText = &AddLabel(root, "SliderTierPoint", {}, {0, 40});
    // White, because these labels lie directly on the dark background and have no frame behind
    // them.
    for (engine::ui::Label* label :
         {parts.getTierPointText, parts.currentTierPointText, parts.currentSliderTierPointText}) {
        label->SetColor(engine::Color::White());
    }
    engine::GameObject& placement = AddChild(root, "Placement", {0, -100});
    for (int i = 0; i < kPlacementSlots; ++i) {
        // Slot 0 lies at -220, slot 2 at 0 and slot 4 at 220. The middle index 2 goes with the
        // count of five, so the two have to change together.
        engine::GameObject& object =
            AddChild(placement, "Slot" + std::to_string(i), {static_cast<float>(i - 2) * 110, 0});
        AddSprite(object, "BG", "frame", {90, 90});
        auto& check = AddSprite(object, "Check", "badge", {60, 60});
        check.SetColor(kHighlightColor);
        auto& slot = object.AddComponent<UIGameResult_PlacementRecordSlot>();
        // Each slot has an animator of its own, so one record can be animated without moving the
        // others.
        slot.SetParts(&check.GetGameObject(), &object.AddComponent<engine::Animator>());
        parts.placementSlots.push_back(&slot);
    }
    // Part of the placement panel, so it is shown and hidden along with the slots, just beneath
    // the middle one.
    parts.placementCompleteTierIcon =
        &AddSprite(placement, "CompleteTierIcon", "badge", {100, 100}, {0, -120});
    parts.commanderHPPanel = &AddChild(root, "CommanderHPPanel", {0, -400});
    // The two commanders stand on either side of the HP row, the previous one on the left and the
    // next one on the right.
    parts.prevCommanderPanel = &CardShopTemplateParts::AddCardHolder(*parts.commanderHPPanel, {-380, 180}, 1);
    parts.nextCommanderPanel = &CardShopTemplateParts::AddCardHolder(*parts.commanderHPPanel, {380, 180}, 1);
    parts.commanderText = &AddLabel(*parts.commanderHPPanel, "CommanderHP", {}, {0, 70});
    parts.commanderText->SetColor(engine::Color::White());
    for (int i = 0; i < kPips; ++i) {
        // Ten pips 60 apart run from -270 to 270 and are centred as a row; at 48 wide they leave
        // gaps of 12. The offset of 270 is half of nine steps and depends on the count.
        engine::GameObject& object = AddChild(*parts.commanderHPPanel, "Pip" + std::to_string(i),
                                              {static_cast<float>(i) * 60 - 270, 0});
        // Three looks lie on top of each other in one pip: plain, gained and lost. The pip
        // component gets all three and switches between them, so a change of HP needs no new
        // objects.
        auto& normal = AddSprite(object, "Normal", "progress_bar", {48, 24});
        auto& add = AddSprite(object, "Add", "progress_bar", {48, 24});
        add.SetColor(kHighlightColor);
        auto& subtract = AddSprite(object, "Subtract", "progress_bar", {48, 24});
        subtract.SetColor(kRedText);
        auto& pip = object.AddComponent<UIGameResult_CommanderHP>();
        pip.SetParts(&normal.GetGameObject(), &add.GetGameObject(), &subtract.GetGameObject(),
                     &object.AddComponent<engine::Animator>());
        // Pips start hidden and the window turns on those it needs. It cannot show more than the
        // ten built here.
        object.SetActive(false);
        parts.commanderHPList.push_back(&pip);
    }
    AddCaptionButton(root, "Home", {0, -700}, [&window] {
        window.OnClickConfirm();
    }).SetText(GameTableManager::GetText(CardShopTexts::kConfirm));
    window.SetParts(parts);
}

}  // namespace

// Has to run before the first of these windows is opened by its path. Nothing is built at this
// point: only the function pointers are stored.
void RegisterBattleEntryWindowTemplates() {
    using engine::Resources;
    ReadyDeckPaneTemplate::RegisterTemplates();
    // Both stage lists name this path for their items, so the PVE and tutorial lists share one row
    // template.
    Resources::RegisterTemplate(UIReady_StageList::kItemTemplatePath, &BuildStageRow);
    Resources::RegisterTemplate(UIWindowReady::kTemplatePath, &BuildReady);
    Resources::RegisterTemplate(UIWindowMatching::kTemplatePath, &BuildMatching);
    Resources::RegisterTemplate(UIWindowStageMulligan::kTemplatePath, &BuildMulligan);
    Resources::RegisterTemplate(UIWindowStageDisconnectPopup::kTemplatePath, &BuildDisconnectPopup);
    Resources::RegisterTemplate(UIWindowStageSettingPopup::kTemplatePath, &BuildSettingPopup);
    Resources::RegisterTemplate(UIWindowGameResult::kTemplatePath, &BuildGameResult);
    Resources::RegisterTemplate(UIWindowStageTutorial::kTemplatePath, &BuildStageTutorial);
    Resources::RegisterTemplate(UIWindowStageToast::kTemplatePath, &BuildStageToast);
}
