#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

// Fits a window laid out for 1080 x 1920 to the screen's shape: on creation it widens or lengthens chosen
// clipping panels and widgets and moves side anchors outwards by the extra the screen shows. Applying again
// starts from the values remembered the first time, so it always gives the same layout.
class UIRatioScreenStretch : public engine::Behaviour {
public:
    // Half the width (x) or height (y) the screen shows beyond the 1080 x 1920 frame fitted to its other
    // side, in the frame's units; at most one is not zero.
    static engine::Vector2 GetScreenSizeStretchValue();

    std::vector<engine::Ref<engine::ui::Panel>> mStrechScroll;
    std::vector<engine::Ref<engine::ui::Panel>> mStrechScrollHalfBottom;
    std::vector<engine::Ref<engine::ui::Widget>> mStrechBottom;
    std::vector<engine::Ref<engine::ui::Widget>> mStrechWidht;
    std::vector<engine::Ref<engine::Transform>> mAnchorLeft;
    std::vector<engine::Ref<engine::Transform>> mAnchorRight;

    engine::Vector2 GetStretchValue() const { return mStrectchValue; }

    void PlayStrech();
    void Awake() override { PlayStrech(); }

private:
    // A panel's clip size and its local position.
    struct PanelPlacement {
        engine::Vector2 size{};
        engine::Vector3 position{};
    };

    void Remember();
    // Each panel's clip grows by `grow` around the centre; its position moves by `shift`.
    static void StretchPanels(const std::vector<engine::Ref<engine::ui::Panel>>& panels,
                              const std::vector<PanelPlacement>& remembered, engine::Vector2 grow,
                              engine::Vector3 shift);
    static void StretchWidgets(const std::vector<engine::Ref<engine::ui::Widget>>& widgets,
                               const std::vector<engine::Vector2>& remembered, engine::Vector2 grow,
                               bool lengthen);
    static void MoveAnchors(const std::vector<engine::Ref<engine::Transform>>& anchors,
                            const std::vector<engine::Vector3>& remembered, float shiftX);

    engine::Vector2 mStrectchValue{};
    std::vector<PanelPlacement> mStrechScrollSize;
    std::vector<PanelPlacement> mStrechScrollHalfBottomSize;
    std::vector<engine::Vector2> mStrechBottomSize;
    std::vector<engine::Vector2> mStrechWidhtSize;
    std::vector<engine::Vector3> mAnchorLeftPos;
    std::vector<engine::Vector3> mAnchorRightPos;
    bool isInitDatavalue = false;
};
