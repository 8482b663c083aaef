#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "screens/cards/CardLibraryTypes.h"

class UICardItem2D_Icon;
class UIWindowLibrary_Collection;

// One card set of the collections page: its cards, grey where not collected, and the view of its reward
// state (not complete, claimable, claimed).
class UIScrollItemCollection : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemCollection";

    engine::Ref<engine::ui::Label> mNameText;
    std::vector<engine::Ref<UICardItem2D_Icon>> mCardItems;
    std::shared_ptr<engine::Material> mDisableMaterial;
    // By state: Off, On, Complete.
    std::vector<engine::Ref<engine::GameObject>> mQuestStateBtnList;

    void SetInfo(UIWindowLibrary_Collection* page, int32_t collectIndex,
                 std::function<void(UIScrollItemCollection&)> callClick);
    void DrawUI();
    void OnClickReward();

    int32_t GetCollectIndex() const { return mCollectIndex; }
    CollectionQuestSlotStateType GetState() const { return mQuestSlotStateType; }

private:
    engine::Ref<UIWindowLibrary_Collection> mUIWindowLibraryCollection;
    int32_t mCollectIndex = 0;
    CollectionQuestSlotStateType mQuestSlotStateType = CollectionQuestSlotStateType::Off;
    std::function<void(UIScrollItemCollection&)> onRewardCollection;
};
