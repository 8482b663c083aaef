/*
 * Builds the profile window, the nickname popup, the battle log window and the battle log row, and
 * registers each builder under its template path. The builders create widgets and wire them up but
 * put in no player data: they store pointers in the component's fields, and the component fills
 * them later. Presses go the other way, from a button's handler into a method of the component.
 * Two orders carry meaning: the figures on the profile pair captions with fields by position, and
 * a log row's two sides are told apart by slot index.
 */
#include "screens/progression/ProfileWindowTemplates.h"

#include <string>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "screens/progression/UIScrollItemBattleLog.h"
#include "screens/progression/UITierInfomation.h"
#include "screens/progression/UIWindowBattleLog.h"
#include "screens/progression/UIWindowChangeNicknamePopup.h"
#include "screens/progression/UIWindowProfile.h"
#include "tables/GameTableManager.h"
#include "ui/UICustomPopupList.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;

constexpr std::int32_t kProfileTitleText = 1018001;
constexpr std::int32_t kBattleLogTitleText = 1018002;
constexpr std::int32_t kChangeText = 1018003;
constexpr std::int32_t kTierInfoText = 1018004;
constexpr std::int32_t kNicknameTitleText = 1018009;
constexpr std::int32_t kReplayText = 1018010;
constexpr std::int32_t kNoMatchesText = 1018011;
constexpr std::int32_t kDeckText = 1018012;
// Runs parallel to the values array in BuildProfile: entry i is the caption of field i. Both hold
// eleven entries; add, remove or move them together.
constexpr std::int32_t kStatCaptionTexts[] = {1018504, 1018505, 1018506, 1018507, 1018508, 1018509,
                                              1018510, 1018511, 1018512, 1018513, 1018514};
constexpr std::int32_t kCardValueText = 1018515;

// The longest allowed name: what the size check measures a typed name against.
constexpr const char* kLongestName = "WWWWWWWWWWWW";

constexpr engine::Vector2 kLogRowSize{900, 200};
// A log row's sides sit far enough apart that the opponent's tier name stays clear of the replay button
// between them, and the own tier name inside the row's left edge.
constexpr float kLogSideX = 260;
// Counted from a side's centre and not mirrored, so both tier names sit on the left of their side.
// The own one is centred at -400 and spans -450 to -350, starting exactly at the row's edge. The
// opponent's is centred at 120 and spans 70 to 170, which is 10 clear of the replay button ending
// at 60.
constexpr float kLogTierX = -140;
constexpr engine::Vector2 kLogTierNameBox{100, 36};
constexpr engine::Vector2 kLogReplaySize{120, 64};
constexpr engine::Vector2 kLogListSize{920, 1240};
constexpr engine::Vector2 kLogListPosition{0, -80};
constexpr engine::Color kWinColor{0.6f, 0.75f, 1, 1};
constexpr engine::Color kLoseColor{1, 0.35f, 0.3f, 1};
constexpr engine::Color kFixedInputColor{0.2f, 0.45f, 0.9f, 1};

// For buttons whose object the caller does not need afterwards. A button that a window has to show
// or hide is built with AddButton directly, so that its object can be kept.
void AddCaptionedButton(engine::GameObject& parent, const char* name, std::int32_t text,
                        engine::Vector2 position, engine::Vector2 size, std::function<void()> action) {
    engine::ui::Label* label = nullptr;
    AddButton(parent, name, &label, position, size).GetOnClick().push_back(std::move(action));
    label->SetText(GameTableManager::GetText(text));
}

// Builds the drop-down without any entries; the caller stores the returned list in the window,
// through which it can be filled.
UICustomPopupList& AddSeasonDropDown(UIWindowProfile& window, engine::GameObject& parent,
                                     engine::Vector2 position) {
    constexpr engine::Vector2 kSize{360, 80};
    engine::GameObject& object = AddChild(parent, "SeasonRecord", position);
    // The object is no ordinary button, so it gets its own collider, as large as the visible
    // background and each list item.
    object.AddComponent<engine::BoxCollider2D>().SetSize(kSize);
    AddSprite(object, "Background", "button", kSize);
    engine::ui::Label& shown = AddLabel(object, "Label");
    auto& list = object.AddComponent<UICustomPopupList>();
    list.SetItemSize(kSize);
    // The chosen text is shown first and the window told second, so the label already matches the
    // selection when the window reacts. The references bind to the components, not to this
    // function's locals, and so outlast the call.
    list.GetOnChange().push_back([&window, &list, &shown] {
        shown.SetText(list.GetValue());
        window.OnChangeGameSeasonRecordType();
    });
    return list;
}

void BuildProfile(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowProfile>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(kProfileTitleText), [&window] { window.OnClickClose(); },
             {1000, 1800});
    window.nickNameText = &AddLabel(root, "NickName", {}, {-160, 700});
    engine::ui::Label* label = nullptr;
    auto& edit = AddButton(root, "EditNickName", &label, {280, 700}, {200, 80});
    edit.GetOnClick().push_back([&window] { window.OnClickNickName(); });
    label->SetText(GameTableManager::GetText(kChangeText));
    // The button's object is kept besides its handler, so that the window can hide the edit
    // button.
    window.mEditNickNameBtn = &edit.GetGameObject();
    AddLabel(root, "CardValueCaption", GameTableManager::GetText(kCardValueText), {-160, 610});
    window.mAllCardPriceText = &AddLabel(root, "AllCardPrice", {}, {160, 610});

    window.uiTierInfomation = &AddTierInfomation(root, {0, 400});
    AddCaptionedButton(root, "TierInfo", kTierInfoText, {300, 230}, {300, 72},
                       [&window] { window.OnClickTierInfo(); });

    window.mSeasonRecordPopupList = &AddSeasonDropDown(window, root, {-260, 230});
    engine::GameObject& best = AddChild(root, "BestTier", {0, 90});
    AddSprite(best, "BG", "dialog", {900, 160});
    window.bestArenaTierTitle = &AddLabel(best, "Title", {}, {-260, 0});
    window.bestArenaTierIcon = &AddSprite(best, "TierIcon", "badge", {96, 96}, {40, 0});
    window.bestArenaTierText = &AddLabel(best, "TierName", {}, {240, 0});

    // Pointers to the window's own fields, so that the loop below can create a label and store it
    // in the right field. The order must follow kStatCaptionTexts, or a figure appears under
    // another one's caption.
    engine::Ref<engine::ui::Label>* values[] = {
        &window.winCountText,      &window.gamesPlayedText,  &window.winningRateText,
        &window.timesPlayedText,   &window.winStreakText,    &window.unitSummonedText,
        &window.unitDestroyedText, &window.unitCardUsedText, &window.magicCardUsedText,
        &window.totalDamageText,   &window.totalHealedText};
    engine::GameObject& figures = AddChild(root, "Figures", {0, -330});
    AddSprite(figures, "BG", "dialog", {900, 620});
    constexpr float kLineStep = 54;
    // Bounded by the values, so the caption array must be at least as long; a shorter one would be
    // read past its end.
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Lines run from 270 for the first down to -270 for the eleventh. The panel is 620 high
        // and ends at 310 either way, which leaves 40 at the top and bottom, too little for a
        // twelfth line at this step.
        const float y = 270 - kLineStep * static_cast<float>(i);
        AddLabel(figures, "Caption" + std::to_string(i), GameTableManager::GetText(kStatCaptionTexts[i]),
                 {-220, y});
        *values[i] = &AddLabel(figures, "Value" + std::to_string(i), {}, {260, y});
    }
    AddCaptionedButton(root, "BattleLog", kBattleLogTitleText, {0, -770}, {400, 96},
                       [&window] { window.OnClickBattleLog(); });
}

void BuildNicknamePopup(engine::GameObject& root) {
    auto& popup = AddWindow<UIWindowChangeNicknamePopup>(root, SortingLayerType::Top);
    AddFrame(root, GameTableManager::GetText(kNicknameTitleText), [&popup] { popup.OnClickClose(); },
             {860, 620});
    // Lies at the input's position and is 16 larger in both directions, so it shows as a border of
    // 8 around the field.
    auto& fixed = AddSprite(root, "InputBG_fixed", "frame", kInputSize + engine::Vector2{16, 16}, {0, 60});
    fixed.SetColor(kFixedInputColor);
    popup.InputBG_fixed = &fixed.GetGameObject();
    auto& input = AddTextInput(root, "Input", {}, engine::ui::TextInput::InputType::Standard, {0, 60});
    // Typing and submitting are reported separately: the first runs on a change of the text, the
    // second on the submit key.
    input.GetOnChange().push_back([&popup] { popup.OnChangeNickname(); });
    input.GetOnSubmit().push_back([&popup] { popup.OnKeySubmitNickname(); });
    popup.mInput = &input;
    // This is the input's own label, so the popup can compare the width of what was typed with
    // that of the size check label.
    popup.mInputLabel = input.GetLabel();
    // Never shown: its width is the widest a name may be.
    auto& sizeCheck = AddLabel(root, "SizeCheck", kLongestName, {0, 60});
    // The object is switched off but keeps its text, so it takes up the input's position without
    // being seen.
    sizeCheck.GetGameObject().SetActive(false);
    popup.mSizeCheckLabel = &sizeCheck;
    engine::ui::Label* label = nullptr;
    auto& on = AddButton(root, "ChangeOn", &label, {0, -140}, {300, 96});
    on.GetOnClick().push_back([&popup] { popup.OnClickChangeName(); });
    label->SetText(GameTableManager::GetText(kChangeText));
    popup.mChangeOnBtn = &on.GetGameObject();
    // The disabled look is a plain sprite with a caption and no click handler, so pressing it does
    // nothing. It has the place and size of the working button, and the popup must show just one
    // of the two.
    auto& off = AddSprite(root, "ChangeOff", "button", {300, 96}, {0, -140});
    off.SetColor({0.55f, 0.58f, 0.65f, 1});
    AddLabel(off.GetGameObject(), "Label", GameTableManager::GetText(kChangeText));
    popup.mChangeOffBtn = &off.GetGameObject();
}

// Fills slot 0 for the own side and slot 1 for the opponent; the row must already have both slots,
// as nothing is added here. Positions inside count from the side's centre, so both sides share one
// layout.
void AddPlayerSlot(UIScrollItemBattleLog& row, engine::GameObject& root, std::size_t index, float x) {
    UIArenaBattleLogUserSlot& slot = row.lPlayerUI[index];
    engine::GameObject& side = AddChild(root, index == 0 ? "Own" : "Opponent", {x, 0});
    slot.tierIcon = &AddSprite(side, "TierIcon", "badge", {72, 72}, {kLogTierX, 30});
    slot.tierNameText = &AddLabel(side, "TierName", {}, {kLogTierX, -45});
    FitInside(*slot.tierNameText, kLogTierNameBox);
    slot.userNameText = &AddLabel(side, "UserName", {}, {40, 50});
    slot.arenaScoreText = &AddLabel(side, "ArenaScore", {}, {0, 0});
    slot.getArenaScoreText = &AddLabel(side, "GetArenaScore", {}, {110, 0});
    // The win and lose backgrounds are strong: the side's texts read in white over them.
    for (engine::ui::Label* text :
         {slot.tierNameText.Get(), slot.userNameText.Get(), slot.arenaScoreText.Get()})
        text->SetColor(engine::Color::White());
    auto& deck = AddButton(side, "Deck", nullptr, {40, -55}, {180, 64});
    // Captured by value in the handler below, because this pointer is a local that ends with the
    // function, while the row is captured by reference. The same object is stored in btnObject, so
    // the row can tell from it which side's deck was pressed.
    const engine::GameObject* pressed = &deck.GetGameObject();
    deck.GetOnClick().push_back([&row, pressed] { row.OnClickSlot(pressed); });
    // No caption pointer was asked for above, so the label is looked up among the button's
    // children.
    deck.GetGameObject().GetComponentInChildren<engine::ui::Label>()->SetText(
        GameTableManager::GetText(kDeckText));
    slot.btnObject = &deck.GetGameObject();
}

void BuildBattleLogRow(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kLogRowSize);
    auto& row = root.AddComponent<UIScrollItemBattleLog>();
    // Both backgrounds fill the whole row, so the row must show only the one that fits the match's
    // result.
    auto& win = AddSprite(root, "WinBG", "button", kLogRowSize);
    win.SetColor(kWinColor);
    row.winBG = &win.GetGameObject();
    auto& lose = AddSprite(root, "LoseBG", "button", kLogRowSize);
    lose.SetColor(kLoseColor);
    row.loseBG = &lose.GetGameObject();
    AddPlayerSlot(row, root, 0, -kLogSideX);
    AddPlayerSlot(row, root, 1, kLogSideX);
    AddLabel(root, "Versus", "VS", {0, 0}).SetColor(engine::Color::White());
    // The button sits in a panel of its own, which the row can hide as a whole. At -60 with a
    // height of 64 it spans -92 to -28, below the centred VS and 8 inside the row's lower edge at
    // -100.
    engine::GameObject& replay = AddChild(root, "Replay", {0, -60});
    AddCaptionedButton(replay, "ReplayButton", kReplayText, {}, kLogReplaySize,
                       [&row] { row.OnClickReplay(); });
    row.replayPanel = &replay;
}

void BuildBattleLog(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowBattleLog>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(kBattleLogTitleText), [&window] { window.OnClickClose(); },
             {960, 1500});
    window.mCurrentSeasonText = &AddLabel(root, "CurrentSeason", {}, {0, 590});
    window.mRecordListView = &AddListView(window, root, "RecordList", kLogListSize,
                                          UIScrollItemBattleLog::kTemplatePath, kLogListPosition);
    // Placed over the list's centre and kept as a panel, so its text is shown or hidden together
    // with it.
    engine::GameObject& empty = AddChild(root, "EmptyList", kLogListPosition);
    AddLabel(empty, "Text", GameTableManager::GetText(kNoMatchesText));
    window.mEmptyListPanel = &empty;
    window.resultEmptyPanel = &AddChild(root, "ResultEmpty", kLogListPosition);
}

}  // namespace

// The battle log window asks for its row by the same path constant, so the last two registrations
// belong together.
void RegisterProfileWindowTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(UIWindowProfile::kTemplatePath, &BuildProfile);
    Resources::RegisterTemplate(UIWindowChangeNicknamePopup::kTemplatePath, &BuildNicknamePopup);
    Resources::RegisterTemplate(UIWindowBattleLog::kTemplatePath, &BuildBattleLog);
    Resources::RegisterTemplate(UIScrollItemBattleLog::kTemplatePath, &BuildBattleLogRow);
}
