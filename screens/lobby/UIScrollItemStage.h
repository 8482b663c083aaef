#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"

// One stage row of the ready window's stage lists: the stage's name on a lit face when it is the chosen
// stage and an unlit one otherwise, a practice stage's difficulty against the chosen deck, and a lock while
// the stage before it is not cleared.
class UIScrollItemStage : public engine::Behaviour {
public:
    static constexpr int kDifficultyBarCount = 5;
    using SelectCallback = std::function<void(int32_t stageIndex)>;

    // The parts of one face.
    struct Face {
        engine::GameObject* button = nullptr;
        engine::ui::Label* stageName = nullptr;
        engine::GameObject* difficultyPanel = nullptr;
        engine::ui::Label* difficultyText = nullptr;
        std::array<engine::ui::AtlasSprite*, kDifficultyBarCount> bars{};
    };
    void SetParts(const Face& on, const Face& off, engine::GameObject* lockIcon);

    void SetInfo(int32_t stageIndex, SelectCallback onClickSelect);
    void OnClickSelect();

    int32_t GetStageIndex() const { return mStageIndex; }
    bool IsLitFaceShown() const;
    bool IsLocked() const;
    int ShownBarCount(bool litFace) const;
    engine::Color GetBarColor(int bar) const;
    std::string GetStageName() const;

private:
    struct FaceRefs {
        engine::Ref<engine::GameObject> button;
        engine::Ref<engine::ui::Label> stageName;
        engine::Ref<engine::GameObject> difficultyPanel;
        engine::Ref<engine::ui::Label> difficultyText;
        std::array<engine::Ref<engine::ui::AtlasSprite>, kDifficultyBarCount> bars;
    };
    static FaceRefs Keep(const Face& face);
    void DrawUI();
    void DrawDifficulty(bool chosen, int32_t deckAiPower);

    int32_t mStageIndex = 0;
    SelectCallback mOnClickSelect;
    FaceRefs mOn;
    FaceRefs mOff;
    engine::Ref<engine::GameObject> mLockIcon;
};
