/*
 * Draws one stage row on two faces, lit and unlit, and passes clicks on to the list that owns the
 * choice. SetInfo stores the stage and the click callback, then draws at once; DrawUI compares the
 * stage with the player's current choice to decide which face shows. Both faces get the same name
 * and difficulty text, so switching between them needs only visibility. The lock is not stored in
 * a field: the lock icon's active state holds it, and OnClickSelect reads it from there.
 */
#include "screens/lobby/UIScrollItemStage.h"

#include <optional>
#include <string>
#include <utility>

#include "battle_view/TemplateParts.h"
#include "foundation/Text.h"
#include "screens/cards/LabelParts.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"

using GameCore::Utils::Text;

// Turns the raw pointers of a Face into the Ref handles that the row keeps and checks before use.
UIScrollItemStage::FaceRefs UIScrollItemStage::Keep(const Face& face) {
    FaceRefs refs;
    refs.button = face.button;
    refs.stageName = face.stageName;
    refs.difficultyPanel = face.difficultyPanel;
    refs.difficultyText = face.difficultyText;
    for (int bar = 0; bar < kDifficultyBarCount; ++bar) {
        refs.bars[bar] = face.bars[bar];
    }
    return refs;
}

void UIScrollItemStage::SetParts(const Face& on, const Face& off, engine::GameObject* lockIcon) {
    mOn = Keep(on);
    mOff = Keep(off);
    mLockIcon = lockIcon;
}

void UIScrollItemStage::SetInfo(int32_t stageIndex, SelectCallback onClickSelect) {
    // The index must be stored before DrawUI, which looks up the table row and the chosen state
    // with it.
    mStageIndex = stageIndex;
    mOnClickSelect = std::move(onClickSelect);
    DrawUI();
}

void UIScrollItemStage::DrawUI() {
    const StageTable* stage = GameTableManager::GetRow<StageTable>(mStageIndex);
    const std::optional<StageModeTable> mode =
        stage && GameTableManager::IsInstance()
            ? GameTableManager::Instance().GetStageModeTable(static_cast<int32_t>(stage->stageMode))
            : std::nullopt;
    // Without both the stage row and its mode row nothing is redrawn, so the faces and the lock
    // stay as they were.
    if (!stage || !mode) {
        return;
    }
    const UserData& user = UserManager::Instance().mUserData;
    const std::string listText = GameTableManager::GetText(mode->listText);
    // From step 1 upwards the number is formatted into the mode's list text; a step of 0 or less
    // shows that text unformatted.
    const std::string name = stage->step >= 1 ? Text::Format(listText, stage->step) : listText;
    LabelParts::SetText(mOn.stageName, name);
    LabelParts::SetText(mOff.stageName, name);
    const bool chosen = mStageIndex == user.mLastSelectStageIndex;
    TemplateParts::SetShown(mOn.button, chosen);
    TemplateParts::SetShown(mOff.button, !chosen);

    if (mode->stageMode == StageModeType::PVE) {
        DrawDifficulty(chosen, stage->deckAiPower);
    } else {
        for (FaceRefs* face : {&mOn, &mOff}) {
            TemplateParts::SetShown(face->difficultyPanel, false);
            TemplateParts::SetShown(face->difficultyText, false);
        }
    }

    // A row starts unlocked and locks only while the player's cleared index for its mode is below
    // previousStage. With previousStage 3, a cleared index of 2 locks it and 3 opens it. Modes
    // other than Tutorial and PVE stay unlocked.
    bool locked = false;
    if (stage->previousStage >= 1) {
        if (stage->stageMode == StageModeType::Tutorial) {
            locked = user.clearTutorialStageIndex < stage->previousStage;
        } else if (stage->stageMode == StageModeType::PVE) {
            locked = user.clearPVEStageIndex < stage->previousStage;
        }
    }
    TemplateParts::SetShown(mLockIcon, locked);
}

void UIScrollItemStage::DrawDifficulty(bool chosen, int32_t deckAiPower) {
    TemplateParts::SetShown(mOn.difficultyPanel, chosen);
    TemplateParts::SetShown(mOn.difficultyText, chosen);
    TemplateParts::SetShown(mOff.difficultyPanel, !chosen);
    TemplateParts::SetShown(mOff.difficultyText, !chosen);
    const UserManager& user = UserManager::Instance();
    // The difficulty is relative: it is looked up from the total grade of the player's selected
    // deck together with the stage's deck power, so the same stage can read differently with
    // another deck.
    const std::optional<StageDifficultyTable> difficulty =
        GameTableManager::Instance().GetStageDifficultyTableByGrade(
            user.GetDeckCardTotalGrade(user.mUserData.mLastSelectCardDeckKey), deckAiPower);
    if (!difficulty) {
        return;
    }
    const std::string text = GameTableManager::GetText(difficulty->desc);
    LabelParts::SetText(mOn.difficultyText, text);
    LabelParts::SetText(mOff.difficultyText, text);
    // Table colours run from 0 to 255 and the engine's from 0 to 1, so 51 becomes 0.2. A component
    // missing from the table counts as full, 1.
    const auto component = [&](std::size_t i) {
        return i < difficulty->color.size() ? difficulty->color[i] / 255.0f : 1.0f;
    };
    const engine::Color color{component(0), component(1), component(2), 1};
    for (int bar = 0; bar < kDifficultyBarCount; ++bar) {
        // A gauge of 3 shows bars 0, 1 and 2 and hides 3 and 4. Only the lit face's bars take the
        // difficulty colour.
        TemplateParts::SetShown(mOn.bars[bar], bar < difficulty->gauge);
        TemplateParts::SetShown(mOff.bars[bar], bar < difficulty->gauge);
        if (engine::ui::AtlasSprite* lit = mOn.bars[bar].Get()) {
            lit->SetColor(color);
        }
    }
    if (engine::ui::Label* litText = mOn.difficultyText.Get()) {
        litText->SetColor(color);
    }
}

void UIScrollItemStage::OnClickSelect() {
    if (IsLocked()) {
        return;
    }
    if (mOnClickSelect) {
        mOnClickSelect(mStageIndex);
    }
}

bool UIScrollItemStage::IsLitFaceShown() const {
    return mOn.button && mOn.button->IsActiveSelf();
}

bool UIScrollItemStage::IsLocked() const {
    return mLockIcon && mLockIcon->IsActiveSelf();
}

int UIScrollItemStage::ShownBarCount(bool litFace) const {
    const FaceRefs& face = litFace ? mOn : mOff;
    int shown = 0;
    for (const auto& bar : face.bars) {
        // Counts each bar's own active flag, so the result is the same whether or not the face
        // around it is shown.
        shown += bar && bar->GetGameObject().IsActiveSelf() ? 1 : 0;
    }
    return shown;
}

engine::Color UIScrollItemStage::GetBarColor(int bar) const {
    // A bar number out of range, or a bar that is not set, gives a default colour.
    const engine::ui::AtlasSprite* sprite =
        bar >= 0 && bar < kDifficultyBarCount ? mOn.bars[bar].Get() : nullptr;
    return sprite ? sprite->GetColor() : engine::Color{};
}

std::string UIScrollItemStage::GetStageName() const {
    return LabelParts::GetText(mOn.stageName);
}
