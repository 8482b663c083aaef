/*
 * Lists the card families of one type and draws the chosen family's card at a chosen grade. The
 * library window sets the type, then calls MakeList, which selects the first family, and
 * SettingGrade, which finds its grade range and first card. From then on the previous and next
 * buttons move mSelectGrade within that range, and a click on a row changes mSelectCodex and runs
 * SettingGrade again. Whatever the route, DrawCardInfoUI paints the card held in mSelectCardID.
 */
#include "screens/cards/UIWindowLibrary_Codex.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "battle_view/TemplateParts.h"
#include "battle_view/UICardDetailInfo.h"
#include "foundation/Text.h"
#include "screens/cards/UIScrollItemCodex.h"
#include "screens/cards/UIWindowLibrary.h"
#include "shell/GameSceneManager.h"
#include "tables/CodexTable.h"
#include "tables/GameTableManager.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIContentsSwitch.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace {

using GameCore::Utils::Text;
using TemplateParts::SetShown;

constexpr const char* kShopWindow = "UIWindowGacha";

const CardWappingTable* FindCard(int64_t index) {
    return GameTableManager::Instance().GetCardWappingTable(index);
}

bool Lists(CardLibraryListTabType tab, CardType type) {
    return (tab == CardLibraryListTabType::UNIT && type == CardType::unit) ||
           (tab == CardLibraryListTabType::MAGIC && type == CardType::magic);
}

bool IsDefinedGrade(CardGradeType grade) {
    const auto value = static_cast<int32_t>(grade);
    return value >= static_cast<int32_t>(CardGradeType::Grade_0) &&
           value <= static_cast<int32_t>(CardGradeType::ALL);
}

}  // namespace

int64_t UIWindowLibrary_Codex::DisplayCard(const CodexTable& codex) {
    const auto found =
        std::find_if(codex.cardList.begin(), codex.cardList.end(), [](int64_t card) { return card > 0; });
    return found == codex.cardList.end() ? 0 : *found;
}

void UIWindowLibrary_Codex::Awake() {
    if (UIListView* list = mCodexSlotListView.Get())
        list->OnUpdateItem = [this](int index, engine::GameObject& item) { BindRow(index, item); };
}

void UIWindowLibrary_Codex::MakeList() {
    mCodexList.clear();
    SetShown(cardValuePanel, UIContentsSwitch::IsOpen(ContentsType::cardValue));
    const GameTableManager& tables = GameTableManager::Instance();
    struct Listed {
        int32_t index;
        int32_t sort;
    };
    std::vector<Listed> listed;
    if (const Table<CodexTable>* codexes = tables.FindTable<CodexTable>()) {
        for (const auto& [key, codex] : *codexes) {
            // The display card stands for the family: its type decides the tab, and without a row
            // for it the family is left out.
            const CardWappingTable* card = FindCard(DisplayCard(codex));
            if (!card || codex.on == 0 || !Lists(mSelectTabType, card->table.type))
                continue;
            listed.push_back({codex.index, codex.sort});
        }
    }
    // Larger sort comes first and equal values keep the table's order: sorts 1, 3, 3 come out as
    // the second, third and first family.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed& x, const Listed& y) { return x.sort > y.sort; });
    for (const Listed& entry : listed)
        mCodexList.push_back(entry.index);
    // 0 stands for no family when the list is empty.
    mSelectCodex = mCodexList.empty() ? 0 : mCodexList.front();
    if (UIListView* list = mCodexSlotListView.Get())
        StartCoroutine(mListRefresh.Run(*list, static_cast<int>(mCodexList.size()), nullptr, false));
}

// Takes the grade range from the first and last cards that have a row, so cardList must run from
// low to high grade. A list of 0, 0, 501, 502 whose cards have grades 2 and 3 gives a minimum of
// 2, a maximum of 3 and card 501 selected.
void UIWindowLibrary_Codex::SettingGrade() {
    const CodexTable* codex = GameTableManager::Instance().FindRow<CodexTable>(mSelectCodex);
    if (!codex)
        return;
    bool found = false;
    for (const int64_t index : codex->cardList) {
        const CardWappingTable* card = index > 0 ? FindCard(index) : nullptr;
        if (!card)
            continue;
        const auto grade = static_cast<CardGradeType>(card->table.grade);
        if (!found) {
            mMinGrade = grade;
            mSelectCardID = index;
            found = true;
        }
        mMaxGrade = grade;
    }
    // With no usable card the earlier range and card stay as they were.
    if (!found)
        return;
    mSelectGrade = mMinGrade;
    DrawCardInfoUI(mSelectCardID);
}

// The grade value is the position in cardList, so lower grades a family lacks need placeholder
// entries: in 0, 0, 501, 502 grade 2 finds 501.
int64_t UIWindowLibrary_Codex::CardAtGrade(CardGradeType grade) const {
    const CodexTable* codex = GameTableManager::Instance().FindRow<CodexTable>(mSelectCodex);
    const auto position = static_cast<std::size_t>(grade);
    // A family shorter than the grade has no card there.
    return codex && position < codex->cardList.size() ? codex->cardList[position] : 0;
}

// Steps down one grade and wraps from the lowest to the highest: in a range of 2 to 4, grade 3
// goes to 2 and grade 2 goes to 4.
void UIWindowLibrary_Codex::OnClickPrev() {
    if (!IsDefinedGrade(mSelectGrade))
        return;
    const auto grade = static_cast<int32_t>(mSelectGrade);
    mSelectGrade = mSelectGrade > mMinGrade ? static_cast<CardGradeType>(grade - 1) : mMaxGrade;
    if (GameTableManager::Instance().FindRow<CodexTable>(mSelectCodex))
        mSelectCardID = CardAtGrade(mSelectGrade);
    DrawCardInfoUI(mSelectCardID);
}

void UIWindowLibrary_Codex::OnClickNext() {
    if (!IsDefinedGrade(mSelectGrade))
        return;
    const auto grade = static_cast<int32_t>(mSelectGrade);
    mSelectGrade = mSelectGrade < mMaxGrade ? static_cast<CardGradeType>(grade + 1) : mMinGrade;
    if (GameTableManager::Instance().FindRow<CodexTable>(mSelectCodex))
        mSelectCardID = CardAtGrade(mSelectGrade);
    DrawCardInfoUI(mSelectCardID);
}

void UIWindowLibrary_Codex::DrawCardInfoUI(int64_t nSelectCardID) {
    const CardWappingTable* row = FindCard(nSelectCardID);
    if (!row)
        return;
    const CardTable& card = row->table;
    if (engine::ui::AtlasSprite* stars = starBG.Get())
        stars->SetSpriteName(Text::Format("star_off_{0}", card.gradeMax));
    if (engine::ui::AtlasSprite* stars = starIcon.Get())
        stars->SetSpriteName(Text::Format("star_on_{0}", card.grade));
    // The codex shows a card from the tables, so the record carries an index and no owned card's
    // data.
    CardData shown;
    shown.mIndex = nSelectCardID;
    if (UICardDetailInfo* detail = mDetail.Get())
        detail->SetInfo(shown, true);
    if (engine::ui::Label* cost = mCostText.Get())
        cost->SetText(std::to_string(card.cost));
    const int32_t place = card.acquirePlace;
    if (engine::ui::Label* label = getPlaceLabel.Get()) {
        label->SetText(GameTableManager::GetText(place == kPlaceShop      ? kPlaceShopText
                                                 : place == kPlaceFactory ? kPlaceFactoryText
                                                                          : kPlaceUnknownText));
    }
    SetShown(getPlaceIcon, place == kPlaceShop);
}

void UIWindowLibrary_Codex::onClickCodex(int32_t nCodex) {
    if (nCodex == mSelectCodex)
        return;
    mSelectCodex = nCodex;
    SettingGrade();
    // Sent after SettingGrade, so a listener reading this page's getters gets the new family and
    // card.
    const BoolEventData changed(false);
    UIEvent::Invoke<EventSelectSlot>(&changed);
}

void UIWindowLibrary_Codex::OnClickPlace() {
    const CardWappingTable* row = FindCard(mSelectCardID);
    if (!row || row->table.acquirePlace != kPlaceShop)
        return;
    if (UIWindowLibrary* window = mUIWindowLibrary.Get())
        window->Close();
    // The callback captures nothing, so it does not depend on this page still existing after the
    // close; true selects the shop's entry trigger.
    GameSceneManager::Instance()->ChangeLobbyBG(Lobby_BG_MoveType::CARDPACK, false, [] {
        UIManager::Instance().OpenModalWindow(kShopWindow, std::make_unique<UIBoolInfoData>(true));
    });
}

void UIWindowLibrary_Codex::BindRow(int index, engine::GameObject& item) {
    if (index < 0 || index >= static_cast<int>(mCodexList.size()))
        return;
    item.SetActive(true);
    if (auto* row = item.GetComponent<UIScrollItemCodex>())
        row->SetInfo(this, mCodexList[static_cast<std::size_t>(index)],
                     [this](int32_t codex) { onClickCodex(codex); });
}
