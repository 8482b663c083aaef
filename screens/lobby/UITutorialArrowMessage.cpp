/*
 * Draws a tutorial balloon from the table row of mTutorialIndex, in one of two layouts: a plain
 * message, or an icon with its own message label. mTutorialIndex has to be set before the balloon
 * is enabled or DrawUI is called. Each layout also sets the other's parts, so a balloon can be
 * redrawn for another step.
 */
#include "screens/lobby/UITutorialArrowMessage.h"

#include <string>

#include "battle_view/TemplateParts.h"
#include "screens/cards/LabelParts.h"
#include "tables/GameTableManager.h"
#include "tables/TutorialBETable.h"

void UITutorialArrowMessage::SetParts(const Parts& parts) {
    mMessageText = parts.messageText;
    mBuffMessageText = parts.buffMessageText;
    mFrameBtn = parts.frameBtn;
    mBuffIcon = parts.buffIcon;
}

void UITutorialArrowMessage::OnEnable() {
    DrawUI();
}

void UITutorialArrowMessage::DrawUI() {
    const TutorialBETable* row = GameTableManager::GetRow<TutorialBETable>(mTutorialIndex);
    if (!row) {
        return;
    }
    // A desc of 0 or less means that the step has no message; the frame button is then hidden too.
    const bool message = row->desc > 0;
    const std::string text = message ? GameTableManager::GetText(row->desc) : std::string{};
    TemplateParts::SetShown(mFrameBtn, message);
    // Both an empty name and the text "0" mean that the step has no icon.
    const bool icon = !row->icon.empty() && row->icon != "0";
    TemplateParts::SetShown(mBuffIcon, icon);
    if (icon) {
        if (engine::ui::AtlasSprite* sprite = mBuffIcon.Get()) {
            sprite->SetSpriteName(row->icon);
        }
        TemplateParts::SetShown(mBuffMessageText, message);
        LabelParts::SetText(mBuffMessageText, text);
        // The plain message keeps the text but stays invisible beside the icon.
        TemplateParts::SetShown(mMessageText, true);
        LabelParts::SetText(mMessageText, text);
        if (engine::ui::Label* label = mMessageText.Get()) {
            label->SetAlpha(0);
        }
        return;
    }
    TemplateParts::SetShown(mMessageText, message);
    LabelParts::SetText(mMessageText, text);
    if (engine::ui::Label* label = mMessageText.Get()) {
        // The icon layout sets this label's alpha to 0, so the plain layout has to restore it or
        // its text would stay invisible.
        label->SetAlpha(1);
    }
    TemplateParts::SetShown(mBuffMessageText, false);
}
