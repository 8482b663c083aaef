#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle_view/UIMulliganWindowData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "screens/lobby/UIMulliganCardItem.h"
#include "ui/UIBaseWindow.h"

// The opening hand's redraw: the top cards of the own deck, of which exactly the stage's count must be
// marked to give back before the deadline. Online the choice goes to the game server, whose start notice
// closes the window; offline the window orders the deck itself (kept cards first) and the battle starts.
class UIWindowStageMulligan : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowStageMulligan";
    static constexpr const char* kTemplatePath = "UI/UIWindowStageMulligan";
    static constexpr int32_t kMarkSound = 122;
    static constexpr int32_t kConfirmSound = 109;

    struct Parts {
        std::vector<UIMulliganCardItem*> cells;
        UIMulliganCardItem* lastTeamAdvantagecard = nullptr;
        engine::GameObject* firstTeamPanel = nullptr;
        engine::GameObject* lastTeamPanel = nullptr;
        engine::ui::Label* remainTimeText = nullptr;
        engine::ui::Label* selectRemoveCountText = nullptr;
        engine::GameObject* onMulliganBtnPanel = nullptr;
        engine::GameObject* onMulliganCompletePanel = nullptr;
        engine::GameObject* offMulliganCompletePanel = nullptr;
        engine::GameObject* mulliganCompleteTextPanel = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    // Takes the back key and does nothing with it.
    bool OnKeyEscapeExcute() override { return true; }
    bool IsKeyEscapeExcute() const override { return true; }
    // The deadline stops here, even while a hide animation keeps the window shown.
    void Close() override;

    void OnRemoveMulligan(UIMulliganCardItem& cell, const CardData& card);
    void OnCancelMulligan(UIMulliganCardItem& cell, const CardData& card);
    void OnClickMulliganComplete();
    void OnClickClose() { Close(); }

    bool IsSelectionEnd() const { return mSelectionEnd; }
    bool IsConfirmUsable() const;
    std::string GetSelectRemoveCountText() const;
    std::string GetRemainTimeText() const;
    bool IsCompleteTextShown() const;
    int GetSelectRemoveMaxCount() const { return selectRemoveMaxCount; }
    const std::vector<UIMulliganCardItem*> Cells() const;

private:
    engine::Routine RemainTimer();
    void DrawMulliganComplteBtn();
    void OnComplte();
    void CompleteOnline();
    void CompleteOffline();
    bool IsMarked(const UIMulliganCardItem& cell) const;

    std::unique_ptr<UIMulliganWindowData> mRecord;
    std::vector<CardData> lCardDataList;
    // The offered cards' places in the deck, in cell order.
    std::vector<std::size_t> mOfferedPositions;
    // The marked cells' indexes, in marking order.
    std::vector<std::size_t> mMarkedCells;
    bool firstAttackTeam = false;
    int startOnCardCount = 0;
    int selectRemoveMaxCount = 0;
    int64_t mRemainTime = 0;
    bool mSelectionEnd = false;
    engine::RoutineHandle mTimer;

    std::vector<engine::Ref<UIMulliganCardItem>> lMulligacCardList;
    engine::Ref<UIMulliganCardItem> lastTeamAdvantagecard;
    engine::Ref<engine::GameObject> firstTeamPanel;
    engine::Ref<engine::GameObject> lastTeamPanel;
    engine::Ref<engine::ui::Label> remainTimeText;
    engine::Ref<engine::ui::Label> selectRemoveCountText;
    engine::Ref<engine::GameObject> onMulliganBtnPanel;
    engine::Ref<engine::GameObject> onMulliganCompletePanel;
    engine::Ref<engine::GameObject> offMulliganCompletePanel;
    engine::Ref<engine::GameObject> mulliganCompleteTextPanel;
};
