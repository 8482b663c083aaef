#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/cards/CardLibraryTypes.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIOnOff.h"

// The card library: the unit codex, the magic codex (one codex page for both) and the collections.
class UIWindowLibrary : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLibrary";
    static constexpr const char* kTemplatePath = "UI/UIWindowLibrary";

    std::vector<UIOnOff> lTabBtnList;
    // By tab position: the codex page at 0 and 1, the collections page at 2.
    std::vector<engine::Ref<engine::GameObject>> lTabOpenPageList;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void onClickTab(const engine::GameObject* sObject);
    void OnClickClose();
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    CardLibraryTabType GetSelectTab() const { return mSelectTabType; }

private:
    void DrawUI();
    engine::GameObject* Page(CardLibraryTabType tab) const;

    CardLibraryTabType mSelectTabType = CardLibraryTabType::CardBook_Unit;
};
