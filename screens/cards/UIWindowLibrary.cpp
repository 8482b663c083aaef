/*
 * Switches the library window between its codex and collections pages. SetInfo resets to the unit
 * tab, and a change of tab goes through DrawUI, which shows the right page, feeds the codex its
 * card type and lights the tab button. The collections page fills itself when it is enabled.
 */
#include "screens/cards/UIWindowLibrary.h"

#include <cstddef>

#include "battle_view/TemplateParts.h"
#include "screens/cards/TabButtons.h"
#include "screens/cards/UIWindowLibrary_Codex.h"
#include "shell/GameSceneManager.h"

void UIWindowLibrary::SetInfo(std::unique_ptr<IUIInfoData> record) {
    UIBaseWindow::SetInfo(std::move(record));
    mSelectTabType = CardLibraryTabType::CardBook_Unit;
    DrawUI();
}

engine::GameObject* UIWindowLibrary::Page(CardLibraryTabType tab) const {
    const auto position = static_cast<std::size_t>(tab);
    return position < lTabOpenPageList.size() ? lTabOpenPageList[position].Get() : nullptr;
}

void UIWindowLibrary::DrawUI() {
    using TemplateParts::SetShown;
    const bool collections = mSelectTabType == CardLibraryTabType::CardColletion;
    SetShown(Page(CardLibraryTabType::CardBook_Unit), !collections);
    SetShown(Page(CardLibraryTabType::CardColletion), collections);
    if (!collections) {
        // Units and magic share the page shown from position 0, while the component is fetched
        // from the tab's own position, so both positions must hold that page.
        engine::GameObject* page = Page(mSelectTabType);
        if (auto* codex = page ? page->GetComponent<UIWindowLibrary_Codex>() : nullptr) {
            codex->SetListTab(mSelectTabType == CardLibraryTabType::CardBook_Unit
                                  ? CardLibraryListTabType::UNIT
                                  : CardLibraryListTabType::MAGIC);
            // MakeList picks the first family, which SettingGrade then reads.
            codex->MakeList();
            codex->SettingGrade();
        }
    }
    TabButtons::Show(lTabBtnList, static_cast<int>(mSelectTabType));
}

void UIWindowLibrary::onClickTab(const engine::GameObject* sObject) {
    const auto tab = static_cast<CardLibraryTabType>(TabButtons::PositionOf(lTabBtnList, sObject));
    if (tab == mSelectTabType)
        return;
    mSelectTabType = tab;
    DrawUI();
}

void UIWindowLibrary::OnClickClose() {
    Close();
    GameSceneManager::Instance()->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true);
}

bool UIWindowLibrary::OnKeyEscapeExcute() {
    OnClickClose();
    return true;
}
