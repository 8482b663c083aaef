/*
 * Translates between window class names and template ids through one constant table, and follows
 * an id to its prefab row in the game tables. Both directions scan the table through FindEntry and
 * take the first match. A miss comes back as null or an empty optional, so callers must check
 * before use.
 */
#include "ui/UIResource.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tables/GameTableManager.h"

namespace {

// The array's length is kWindowClassCount, so the two change together: a row beyond the count does
// not compile, while a count beyond the rows leaves entries with id 0 and an empty name at the
// end. Names and ids must stay unique, because a later duplicate would never be found.
constexpr std::array<std::pair<int32_t, std::string_view>, UIResource::kWindowClassCount> kCreateDataList{{
    {10000, "UIWindowFade"},
    {10001, "UIWindowDialogCommon"},
    {10002, "UIWindowToast"},
    {10006, "UINetworkErrorPopup"},
    {20001, "UIWindowLogin"},
    {20003, "UIWindowLoading"},
    {20004, "UIWindowDialogUpdate"},
    {20005, "UIWindowSceneLoading"},
    {30001, "UIWindowTopWidget"},
    {30003, "UIWindowLobby"},
    {30004, "UIWindowDeck"},
    {30005, "UIWindowReady"},
    {30006, "UIWindowPurchase"},
    {30007, "UIWindowGachaResult"},
    {30008, "UIWindowChangeDeckNamePopup"},
    {30009, "UIWindowCardInfoPopup"},
    {30010, "UIWindowUpgradeCard"},
    {30011, "UIWindowUpgradeCardResult"},
    {30012, "UIWindowLibrary"},
    {30013, "UIWindowMatching"},
    {30014, "UIWindowDailyQuestBonus"},
    {30015, "UIWindowDailyQuest"},
    {30016, "UIWindowAchievement"},
    {30018, "UIWebviewWindow"},
    {30019, "UIWindowStageSettingPopup"},
    {30020, "UIWindowSettingPopup"},
    {30021, "UIWindowStageDisconnectPopup"},
    {30022, "UIWindowProfile"},
    {30023, "UIWindowChangeNicknamePopup"},
    {30026, "UIWindowRank"},
    {30027, "UIWindowRankRewardPopup"},
    {30028, "UIWindowBattleLog"},
    {30029, "UIWindowDeckInfoPopup"},
    {30030, "UIWindowPopupMail"},
    {30031, "UIWindowRewardPopup"},
    {30033, "UIWindowNoticePopup"},
    {30042, "UIWindowDialogReview"},
    {30043, "UIWindowSystemToast"},
    {30060, "UIWindowStageToast"},
    {30061, "UIWindowStageTutorial"},
    {30070, "UIWindowGacha"},
    {30080, "UIWindowPot"},
    {30081, "UIWindowPotRewardDetailPopup"},
    {40000, "UIWindowStageMulligan"},
    {40010, "UIWindowGameResult"},
    {40020, "UIWindowCheckWalletPopup"},
    {40030, "UIWindowDialogPay"},
}};

}  // namespace

namespace {

// The pointer leads into the constant table, so it stays valid for the whole run; null means no
// entry matched.
template <class Match>
const std::pair<int32_t, std::string_view>* FindEntry(Match match) {
    const auto found = std::find_if(kCreateDataList.begin(), kCreateDataList.end(), match);
    return found == kCreateDataList.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<const iUIPrefab> UIResource::GetPrefabData(std::string_view windowClass) {
    const std::optional<int32_t> id = GetTemplateId(windowClass);
    // Null also comes back while there is no table manager, so a null result does not prove the
    // class unknown. With one, "UIWindowToast" becomes 10002 and that row is fetched.
    if (!id || !GameTableManager::IsInstance())
        return nullptr;
    return GameTableManager::Instance().GetPrefabData(*id);
}

// The name must match exactly, including case.
std::optional<int32_t> UIResource::GetTemplateId(std::string_view windowClass) {
    const auto* entry =
        FindEntry([windowClass](const auto& candidate) { return candidate.second == windowClass; });
    return entry ? std::optional<int32_t>(entry->first) : std::nullopt;
}

// The returned view points at a string literal, so it may be kept.
std::optional<std::string_view> UIResource::GetResourceType(int32_t templateId) {
    const auto* entry =
        FindEntry([templateId](const auto& candidate) { return candidate.first == templateId; });
    return entry ? std::optional<std::string_view>(entry->second) : std::nullopt;
}

std::span<const std::pair<int32_t, std::string_view>> UIResource::GetCreateDataList() {
    return kCreateDataList;
}
