/*
 * Shows one page of the season ranking with the player's own rank, tier and reward, for the
 * current or the previous season. mSelectTabType decides which half of the shared RankTabData is
 * read, and the small accessors look it up again on each call. Page buttons send a request whose
 * reply is bound to Redraw, while a tab change draws at once from data already held. DrawUI covers
 * everything but the rows, which ListReset fills, so a change of page or tab needs both.
 */
#include "screens/progression/UIWindowRank.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include "screens/progression/WindowReply.h"

#include "foundation/Text.h"
#include "net/WebManager.h"
#include "screens/progression/BoundList.h"
#include "screens/progression/UIWindowRankRewardPopup.h"
#include "shell/GameSceneManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

namespace {
// Slots of the rank labels: 0 for no rank, 1 to 3 for those very places, 4 for places 4 to 100 and
// 5 for the rest. Both label lists need all six slots.
constexpr int kPlacesWithOwnLabel = 3;
constexpr int kTopHundredLabel = 4;
constexpr int kBeyondLabel = 5;
constexpr int kTopHundred = 100;

// Also activates the label, since DrawRankInfo turns all of them off beforehand.
void SetLabel(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
        label->GetGameObject().SetActive(true);
    }
}
}  // namespace

// Gives the first number of the button group that holds the page. Pages count from 1, so one is
// taken off before the integer division and added back afterwards. With groups of 5, page 5 gives
// 4 / 5 * 5 + 1 = 1 and page 6 gives 6. Page 1 and anything below it give 1.
int UIWindowRank::FirstPageNumber(int page) {
    return page - 1 < 1 ? 1 : (page - 1) / kPageButtonCount * kPageButtonCount + 1;
}

RankTabData& UIWindowRank::Data() {
    return UserManager::Instance().mRankTabData;
}

const std::vector<RankData>& UIWindowRank::ShownRanks() const {
    return IsCurrentSeason() ? Data().mlRankData : Data().mlPrevSeasonRankData;
}

int UIWindowRank::ShownPage() const {
    return IsCurrentSeason() ? Data().mCurrentSeasonRankPage : Data().mPrevSeasonRankPage;
}

int UIWindowRank::LastPage() const {
    return Data().GetLastRankPage(IsCurrentSeason());
}

void UIWindowRank::Select(RankTabType tab) {
    mSelectTabType = tab;
}

// Selects the current season and fills the rows only; the labels and page buttons are drawn by
// SetInfo.
void UIWindowRank::OnEnable() {
    UIBaseWindow::OnEnable();
    Select(RankTabType::CurrentSeason);
    ListReset();
}

// The tab is chosen before the draw because DrawUI reads the season from it.
void UIWindowRank::SetInfo(std::unique_ptr<IUIInfoData> record) {
    Select(RankTabType::CurrentSeason);
    DrawUI();
    UIBaseWindow::SetInfo(std::move(record));
}

void UIWindowRank::DrawUI() {
    const RankTabData& data = Data();
    const std::optional<FEConfiguration>& conf = GameTableManager::Instance().ContentsConf();
    // Rounds up to whole minutes: a refresh time of 90 gives 2, and 60 gives 1. Without a
    // configuration it is 0.
    const int refreshMinutes = conf ? static_cast<int>(std::ceil(conf->rankRefreshTime / 60.0)) : 0;
    if (mUpdateText)
        mUpdateText->SetText(
            GameCore::Utils::Text::Format(GameTableManager::GetText(kUpdateText), refreshMinutes));
    if (userNameText)
        userNameText->SetText(UserManager::Instance().GetUserName());

    const RankData& own = IsCurrentSeason() ? data.mMyRankData : data.mPrevSeasonMyRankData;
    // Rank 0 stands for no rank. The tier is then looked up with 0 points and the point label is
    // left blank.
    mUnRank = own.mRank == 0;
    mArenaPoint = own.mTierPoint;
    if (rewardBtnText)
        rewardBtnText->SetText(GameCore::Utils::UIUtils::GetSeasonName(
            kSeasonNameText, IsCurrentSeason() ? data.mSeasonID : data.mPrevSeasonID));

    if (const std::optional<TierTable> tier =
            GameTableManager::Instance().GetCurrentTierTableByPoint(mUnRank ? 0 : mArenaPoint)) {
        if (currentTierIcon)
            currentTierIcon->SetSpriteName(tier->icon);
        if (currentTierText)
            currentTierText->SetText(GameTableManager::GetText(tier->name));
        if (currentTierPointText)
            currentTierPointText->SetText(mUnRank ? std::string{} : std::to_string(mArenaPoint));
    }

    // A tab's position in the list is its RankTabType value; onClickTab relies on the same match.
    for (std::size_t tab = 0; tab < lTabBtnList.size(); ++tab)
        lTabBtnList[tab].Set(static_cast<RankTabType>(tab) == mSelectTabType);
    // An id of 0 or less means there is no previous season. The tab is hidden after the loop,
    // which has just set it along with the others.
    if (data.mPrevSeasonID <= 0)
        lTabBtnList[static_cast<std::size_t>(RankTabType::PrevSeason)].Hide();

    DrawRewardInfo();
    DrawRankInfo();
    DrawRankPage();
}

void UIWindowRank::DrawRewardInfo() {
    if (!rewardCountText)
        return;
    const RankTabData& data = Data();
    const std::int32_t season = IsCurrentSeason() ? data.mSeasonID : data.mPrevSeasonID;
    const RankData& own = IsCurrentSeason() ? data.mMyRankData : data.mPrevSeasonMyRankData;
    // Uses the season and own rank of the shown tab. If no reward row is found, the count reads 0.
    const std::optional<RankRewardTable> reward =
        GameTableManager::Instance().GetSeasonRewardByRanking(season, own.mRank);
    rewardCountText->SetText(reward ? std::to_string(reward->rewardCount) : std::string("0"));
}

// Turns all labels off first, so the slot of an earlier rank doesn't stay visible beside the new
// one.
void UIWindowRank::DrawRankInfo() {
    for (std::size_t i = 0; i < rankText.size(); ++i) {
        if (rankText[i])
            rankText[i]->GetGameObject().SetActive(false);
        if (rankExtraText[i])
            rankExtraText[i]->GetGameObject().SetActive(false);
    }
    const RankData& own = IsCurrentSeason() ? Data().mMyRankData : Data().mPrevSeasonMyRankData;
    const int rank = own.mRank;
    if (rank == 0) {
        SetLabel(rankText[0], "-");
        SetLabel(rankExtraText[0], {});
        return;
    }
    // Rank 2 uses slot 2, rank 57 slot 4 and rank 101 slot 5.
    int label = kBeyondLabel;
    if (rank >= 1 && rank <= kPlacesWithOwnLabel)
        label = rank;
    else if (rank > kPlacesWithOwnLabel && rank <= kTopHundred)
        label = kTopHundredLabel;
    SetLabel(rankText[static_cast<std::size_t>(label)], std::to_string(rank));
    SetLabel(rankExtraText[static_cast<std::size_t>(label)],
             GameCore::Utils::UIUtils::GetRankExtraString(rank));
}

// Draws the group of numbers that holds the shown page, then the arrows. Both texts of a button
// get the number, because OnClickSelectPage reads it back from the off text.
void UIWindowRank::DrawRankPage() {
    const int page = ShownPage();
    const int last = LastPage();
    const int first = FirstPageNumber(page);
    for (int i = 0; i < kPageButtonCount; ++i) {
        const int number = first + i;
        const UIOnOffLabel& button = lRankPageBtnList[static_cast<std::size_t>(i)];
        const engine::Ref<engine::GameObject>& holder = lRankPageBtnPanelList[static_cast<std::size_t>(i)];
        if (button.onText)
            button.onText->SetText(std::to_string(number));
        if (button.offText)
            button.offText->SetText(std::to_string(number));
        // Numbers past the last page have nothing to show, so the button and its holder are both
        // hidden.
        if (number > last) {
            if (holder)
                holder->SetActive(false);
            button.Hide();
            continue;
        }
        if (holder)
            holder->SetActive(true);
        button.Set(number == page);
    }
    // Depends on the group and not on the page: while the group starts at 1, page 1 already has
    // its own button.
    firstRankPageBtn.Set(first != 1);
    prevRankPageBtn.Set(page != 1);
    nextRankPageBtn.Set(page != last);
    // On only when the last page lies outside this group. In groups of 5, numbers 6 to 10 leave it
    // off for a last page of 8 and turn it on for 12.
    lastRankPageBtn.Set(last < first || last >= first + kPageButtonCount);
    // Comes after the holders have been switched, so the grid arranges the final set of buttons.
    if (pageGrid)
        pageGrid->Reposition();
    if (rankPageRoot)
        rankPageRoot->SetActive(!ShownRanks().empty());
}

// A request for the page already shown is dropped. The shown page isn't changed here; it is read
// from RankTabData when the reply leads to Redraw.
void UIWindowRank::sendPacketSelectPage(bool bCurrentSeason, int nPage) {
    const RankTabData& data = Data();
    if (nPage == (bCurrentSeason ? data.mCurrentSeasonRankPage : data.mPrevSeasonRankPage))
        return;
    WebManager* web = WebManager::IsInstance() ? WebManager::Instance() : nullptr;
    if (!web)
        return;
    web->RequestGetSelectRankPage(bCurrentSeason, nPage, WindowReply(*this, &UIWindowRank::Redraw));
}

// Renews the labels and page buttons as well as the rows, since a new page affects both.
void UIWindowRank::Redraw() {
    DrawUI();
    ListReset();
}

void UIWindowRank::OnClickFirstRankPage() {
    sendPacketSelectPage(IsCurrentSeason(), 1);
}

void UIWindowRank::OnClickPrevRankPage() {
    sendPacketSelectPage(IsCurrentSeason(), ShownPage() - 1);
}

void UIWindowRank::OnClickNextRankPage() {
    sendPacketSelectPage(IsCurrentSeason(), ShownPage() + 1);
}

void UIWindowRank::OnClickLastRankPage() {
    sendPacketSelectPage(IsCurrentSeason(), LastPage());
}

// Finds the button that holds the clicked object and takes the page from its off text. An object
// that belongs to no button asks for page 1.
void UIWindowRank::OnClickSelectPage(const engine::GameObject* sObject) {
    int page = 1;
    for (const UIOnOffLabel& button : lRankPageBtnList) {
        if (button.Holds(sObject)) {
            page = button.offText ? std::atoi(button.offText->GetText().c_str()) : 1;
            break;
        }
    }
    sendPacketSelectPage(IsCurrentSeason(), page);
}

// An object that belongs to no tab counts as the current season. Choosing the tab already shown
// does nothing.
void UIWindowRank::onClickTab(const engine::GameObject* sObject) {
    RankTabType tab = RankTabType::CurrentSeason;
    for (std::size_t i = 0; i < lTabBtnList.size(); ++i) {
        if (lTabBtnList[i].Holds(sObject)) {
            tab = static_cast<RankTabType>(i);
            break;
        }
    }
    if (tab == mSelectTabType)
        return;
    const RankTabData& data = Data();
    // The previous season needs both a valid id and rows already held. Otherwise a toast appears
    // and the old tab stays selected.
    if (tab == RankTabType::PrevSeason && (data.mPrevSeasonID <= 0 || data.mlPrevSeasonRankData.empty())) {
        UIWindowToast::Open(GameTableManager::GetText(kNothingToShowText), kNothingToShowSeconds);
        return;
    }
    Select(tab);
    DrawUI();
    ListReset();
}

// The flag tells the popup which season was on show at the click.
void UIWindowRank::OnClickRewardInfo() {
    UIManager::Instance().OpenModalWindow<UIWindowRankRewardPopup>(
        std::make_unique<UIBoolInfoData>(IsCurrentSeason()));
}

void UIWindowRank::OnClickRefresh() {
    // Asked for its side effects on nothing: the data is fetched again only when the lobby opens the window.
    (void)UserManager::Instance().CheckRankTabRefresh();
}

// Resets the lobby background after closing, provided a scene manager is found.
void UIWindowRank::OnClickClose() {
    Close();
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true);
}

bool UIWindowRank::OnKeyEscapeExcute() {
    OnClickClose();
    return true;
}

// The row source asks ShownRanks and not a stored list, so it follows the selected tab. Each row
// also gets the tab and the shared data next to its own record.
void UIWindowRank::ListReset() {
    if (!mRankListView)
        return;
    FillBoundList<UIScrollItemRank>(
        *this, mListRefresh, *mRankListView, [this]() -> const auto& { return ShownRanks(); },
        [this](UIScrollItemRank& item, const RankData& rank) { item.SetInfo(mSelectTabType, Data(), rank); },
        {.emptyText = mEmptyText.Get()});
}
