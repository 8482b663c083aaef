#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "screens/cards/CardLibraryTypes.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

class UICardDetailInfo;
class UIWindowLibrary;
struct CodexTable;

// The codex page of the library: the card families of one card type, largest sort first, and the chosen
// family's card at one grade, walked with previous and next, with its stat ranges, description, entries and
// where it is obtained.
class UIWindowLibrary_Codex : public engine::Behaviour {
public:
    static constexpr int32_t kPlaceUnknownText = 1024012;
    static constexpr int32_t kPlaceShopText = 1024013;
    static constexpr int32_t kPlaceFactoryText = 1024014;
    static constexpr int32_t kPlaceShop = 1;
    static constexpr int32_t kPlaceFactory = 2;

    engine::Ref<UICardDetailInfo> mDetail;
    engine::Ref<engine::ui::Label> mCostText;
    engine::Ref<UIListView> mCodexSlotListView;
    engine::Ref<engine::ui::AtlasSprite> starBG;
    engine::Ref<engine::ui::AtlasSprite> starIcon;
    engine::Ref<engine::GameObject> cardValuePanel;
    engine::Ref<engine::ui::Label> getPlaceLabel;
    engine::Ref<engine::GameObject> getPlaceIcon;
    engine::Ref<UIWindowLibrary> mUIWindowLibrary;

    // A family's display card: its first card index above 0, else 0.
    static int64_t DisplayCard(const CodexTable& codex);

    void Awake() override;
    void SetListTab(CardLibraryListTabType tab) { mSelectTabType = tab; }
    void MakeList();
    void SettingGrade();
    void OnClickPrev();
    void OnClickNext();
    void OnClickPlace();
    void onClickCodex(int32_t nCodex);

    CardLibraryListTabType GetListTab() const { return mSelectTabType; }
    int32_t GetSelectCodex() const { return mSelectCodex; }
    CardGradeType GetSelectGrade() const { return mSelectGrade; }
    CardGradeType GetMinGrade() const { return mMinGrade; }
    CardGradeType GetMaxGrade() const { return mMaxGrade; }
    int64_t GetSelectCardID() const { return mSelectCardID; }
    const std::vector<int32_t>& GetCodexList() const { return mCodexList; }

private:
    // The grade's card of the chosen family, 0 when the family has no entry at that position.
    int64_t CardAtGrade(CardGradeType grade) const;
    void DrawCardInfoUI(int64_t nSelectCardID);
    void BindRow(int index, engine::GameObject& item);

    CardLibraryListTabType mSelectTabType = CardLibraryListTabType::UNIT;
    int32_t mSelectCodex = 0;
    CardGradeType mSelectGrade = CardGradeType::Grade_0;
    CardGradeType mMinGrade = CardGradeType::Grade_0;
    CardGradeType mMaxGrade = CardGradeType::Grade_6;
    int64_t mSelectCardID = 0;
    std::vector<int32_t> mCodexList;
    UIListRefresh mListRefresh;
};
