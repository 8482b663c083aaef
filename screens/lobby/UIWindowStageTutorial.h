#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle_view/IBattleTutorialWindow.h"
#include "battle_view/UIWindowStageTutorialData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "screens/lobby/UITutorialArrowMessage.h"
#include "ui/UIBaseWindow.h"

// One step of the battle tutorial: its message and icon, a touch block over the board and a lock on the
// pass-turn button while it shows. A step closes after its duration or, without one, once the player used
// a card; closing runs on to the chained step in the same window.
struct TutorialBETable;

class UIWindowStageTutorial : public UIBaseWindow, public IBattleTutorialWindow {
public:
    static constexpr const char* kWindowName = "UIWindowStageTutorial";
    static constexpr const char* kTemplatePath = "UI/UIWindowStageTutorial";

    struct Parts {
        engine::GameObject* rootPanel = nullptr;
        engine::ui::Label* messageText = nullptr;
        engine::GameObject* frameBtn = nullptr;
        engine::GameObject* screenBtn = nullptr;
        engine::ui::AtlasSprite* buffIcon = nullptr;
        // The pointer the battle screen places at the step's point, carrying the arrow balloons.
        engine::GameObject* pointerPanel = nullptr;
        std::vector<UITutorialArrowMessage*> arrowMessages;
    };
    void SetParts(const Parts& parts);

    static UIWindowStageTutorial* Open(int32_t tutorialIndex, engine::Transform* posTranfrom,
                                       RuntimeCardPtr runtimeCard);
    // A card was used: a step waiting for it closes.
    static void AfterUseCardClosePopup();
    static UIWindowStageTutorial* FindOpen();

    void Awake() override;
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void Close() override;
    bool OnKeyEscapeExcute() override { return true; }
    bool IsKeyEscapeExcute() const override { return true; }

    void CloseTutorial();
    bool IsTouchBlock() const override { return mIsTouchBlock; }
    void OnCardUsed() override { AfterUseCardClosePopup(); }

    bool mIsTouchBlock = false;
    int32_t GetTutorialIndex() const { return mTutorialIndex; }
    const RuntimeCardPtr& GetRuntimeCard() const { return mRuntimeCard; }
    engine::Transform* GetPosTransform() const { return mPosTranfrom.Get(); }
    bool IsScreenBlockShown() const;
    std::string GetMessage() const;
    engine::GameObject* GetPointerPanel() const { return mPointerPanel.Get(); }
    // The balloon shown for the step; null when none.
    UITutorialArrowMessage* GetShownArrowMessage() const;

private:
    static constexpr const char* kCloseInvoke = "CloseTutorial";

    void DrawTutorialUI();
    void DrawPointer(const TutorialBETable& row);
    void DrawArrowMessage(const TutorialBETable& row);

    int32_t mTutorialIndex = 0;
    RuntimeCardPtr mRuntimeCard;
    engine::Ref<engine::Transform> mPosTranfrom;
    engine::Ref<engine::GameObject> mRootPanel;
    engine::Ref<engine::ui::Label> mMessageText;
    engine::Ref<engine::GameObject> mFrameBtn;
    engine::Ref<engine::GameObject> mScreenBtn;
    engine::Ref<engine::ui::AtlasSprite> mBuffIcon;
    engine::Ref<engine::GameObject> mPointerPanel;
    std::vector<engine::Ref<UITutorialArrowMessage>> mArrowMessageList;
};
