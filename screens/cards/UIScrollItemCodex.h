#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "net/CardData.h"
#include "ui/UIEvent.h"

class UICardItem2D_Icon;
class UIWindowLibrary_Codex;

// One card family of the codex list: its first card's thumbnail, grey while the player has none of the
// family, and the mark of the chosen family.
class UIScrollItemCodex : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemCodex";
    // The frame of a family the player has not collected, 94/255 on each channel.
    static constexpr engine::Color kNotHeldFrame{0.36862746f, 0.36862746f, 0.36862746f, 1};

    engine::Ref<UICardItem2D_Icon> mCardItem;
    std::shared_ptr<engine::Material> mDisableMaterial;
    engine::Ref<engine::GameObject> selectUI;
    engine::Ref<engine::ui::AtlasSprite> frameBG;

    void SetInfo(UIWindowLibrary_Codex* page, int32_t codexIndex, std::function<void(int32_t)> callClick);
    void OnClickCodex();

    void OnEnable() override;
    void OnDisable() override;

    int32_t GetCodexIndex() const { return mCodexIndex; }
    bool GetHave() const { return mHave; }

private:
    void DrawUI();
    void DrawSelect();

    engine::Ref<UIWindowLibrary_Codex> mUIWindowLibraryCodex;
    int32_t mCodexIndex = 0;
    bool mHave = false;
    CardData mCardData;
    std::function<void(int32_t)> onSelectCodex;
    UIEvent::Subscription mSelectSlot;
};
