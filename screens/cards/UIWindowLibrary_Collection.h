#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "screens/cards/CardLibraryTypes.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"
#include "ui/UIOnOff.h"

class UIScrollItemCollection;

// The collections page of the library: the card sets of one card type in table order, a claim for each
// complete set, and per type how many sets have been claimed.
class UIWindowLibrary_Collection : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Label> mUnitCollectionCountText;
    engine::Ref<engine::ui::Label> mMagicCollectionCountText;
    engine::Ref<engine::ui::Label> mOffUnitCollectionCountText;
    engine::Ref<engine::ui::Label> mOffMagicCollectionCountText;
    engine::Ref<UIListView> mCollectionSlotListView;
    std::vector<UIOnOff> lTabBtnList;

    void Awake() override;
    void OnEnable() override;
    void onClickTab(const engine::GameObject* sObject);
    void OnClickCollectionReward(UIScrollItemCollection& sCollectionItem);

    CardLibraryListTabType GetListTab() const { return mSelectTabType; }
    const std::vector<int32_t>& GetCollection() const { return mCollection; }

private:
    void DrawPage();
    void MakeList();
    void DrawTabs();
    void DrawCollentionCompleteCount();
    void BindRow(int index, engine::GameObject& item);

    CardLibraryListTabType mSelectTabType = CardLibraryListTabType::UNIT;
    std::vector<int32_t> mCollection;
    UIListRefresh mListRefresh;
};
