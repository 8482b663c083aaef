/*
 * Gives up a running battle in two steps: onClickGameEscape asks for confirmation, and a confirmed
 * answer reaches OnEscape, which sends a request to the server online or ends the battle directly
 * offline.
 */
#include "screens/lobby/UIWindowStageSettingPopup.h"

#include "battle/BattleStageManager.h"
#include "screens/lobby/BattleEntryRequests.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

void UIWindowStageSettingPopup::onClickGameEscape() {
    if (!BattleStageManager::IsInstance()) {
        return;
    }
    // The dialog answers later, when this popup may already be gone, so the callback holds a Ref
    // and checks it.
    const engine::Ref<UIWindowStageSettingPopup> self(this);
    UIWindowDialogCommon::SystemMessageOpen(DialogButtonOptionType::EdgeAndButtonTwo, kEscapeConfirmText,
                                            [self](DialogButtonClickType answer) {
                                                UIWindowStageSettingPopup* popup = self.Get();
                                                if (popup && answer == DialogButtonClickType::Confirm) {
                                                    popup->OnEscape();
                                                }
                                            });
}

void UIWindowStageSettingPopup::OnEscape() {
    if (UserManager::Instance().IsNeworkGame()) {
        const engine::Ref<UIWindowStageSettingPopup> self(this);
        // The game server's escape notice ends the battle.
        BattleEntryRequests::Get().RequesGameEscape([self](const RSCallBackData& result) {
            // A failed request leaves the popup open, so the player can try again.
            if (!result.success || result.code != 0) {
                GameCore::Utils::UIUtils::ErrPopup(result.code);
                return;
            }
            if (UIWindowStageSettingPopup* popup = self.Get()) {
                popup->Close();
            }
        });
        return;
    }
    // Checked again because the battle may have ended while the dialog was open; the popup closes
    // either way.
    if (BattleStageManager::IsInstance()) {
        BattleStageManager::Instance()->EndGame(GameResultType::LOSE, false);
    }
    Close();
}

bool UIWindowStageSettingPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}

void UIWindowStageSettingPopup::CloseOpen() {
    if (auto* popup = UIManager::Instance().FindUIWindow<UIWindowStageSettingPopup>(true)) {
        popup->Close();
    }
}
