/*
 * Sets up the lobby and card screens without a server, so that tests can open the battle-entry
 * windows, see what they request and answer in the server's place. A window's request goes through
 * the BattleEntryRequests singleton to the recorder, which appends it with its callback to the
 * fixture's list. The test looks it up there and calls the callback with a built reply or refusal,
 * at the moment it chooses. Clock, user and request handler are process-wide, so setup fills them
 * and teardown clears them for the next test.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Animator.h"
#include "net/PacketBody.h"
#include "net/RSCallBackData.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/BattleEntryRequests.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/ScreensGameNetworkView.h"
#include "services/TimeManager.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/screens/cards/PlayerDecks.h"
#include "tests/support/SampleTables.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace battle_entry_testing {

// One request a window sent, with the callback the test answers it through.
struct SentRequest {
    // Names the request method that was called and is what LastSent searches by. Fields that a
    // kind does not use keep neutral values: a cancel, for example, has stage 0, deck 0 and no
    // serials.
    std::string kind;
    int32_t stageIndex = 0;
    int32_t deckKey = 0;
    std::string password;
    bool bAuto = false;
    int32_t code = 0;
    std::vector<int64_t> serials;
    BattleEntryRequests::Callback callback;
};

// Stands in for the network client: keeps what is sent, answers nothing by itself.
class RecordingRequests final : public BattleEntryRequests {
public:
    // Holds a reference to the caller's list, not a copy, so the list must outlive the recorder.
    // The fixture keeps to this by unsetting the recorder in TearDown, while its list still
    // exists.
    explicit RecordingRequests(std::vector<SentRequest>& sent) : mSent(sent) {}

    void RequestMatching(int32_t stageIndex, int32_t deckKey, const std::string& password,
                         Callback callback) override {
        // The entry is filled by position, here and in the methods below, so the values must
        // follow the field order of SentRequest. A field added or moved there has to be added or
        // moved in each of these lines.
        mSent.push_back({"matching", stageIndex, deckKey, password, false, 0, {}, std::move(callback)});
    }
    void RequesSoloMatching(int32_t stageIndex, int32_t deckKey, Callback callback) override {
        mSent.push_back({"solo", stageIndex, deckKey, {}, false, 0, {}, std::move(callback)});
    }
    void RequestMatchingCancel(bool bAuto, Callback callback) override {
        mSent.push_back({"cancel", 0, 0, {}, bAuto, 0, {}, std::move(callback)});
    }
    void RequestMulliganSelect(const std::vector<int64_t>& serials, Callback callback) override {
        mSent.push_back({"mulligan", 0, 0, {}, false, 0, serials, std::move(callback)});
    }
    void RequesGameEscape(Callback callback) override {
        mSent.push_back({"escape", 0, 0, {}, false, 0, {}, std::move(callback)});
    }
    void RequestGetAllCardSync(int32_t code, Callback callback) override {
        mSent.push_back({"cardsync", 0, 0, {}, false, code, {}, std::move(callback)});
    }

private:
    std::vector<SentRequest>& mSent;
};

// A successful reply carrying the body.
template <class Body>
RSCallBackData Reply(Body body) {
    // The body is moved into a shared, constant object, so the reply can be copied or kept by a
    // callback without copying the body.
    RSCallBackData result(std::make_shared<const Body>(std::move(body)));
    result.success = true;
    result.code = 0;
    return result;
}

inline RSCallBackData Refusal(int32_t code) {
    RSCallBackData result;
    // Success stays true although the request was refused: an answer did arrive, and the code is
    // what tells the refusal. It carries no body, so a callback has to look at the code first.
    result.success = true;
    result.code = code;
    return result;
}

// The headless window manager with the lobby and card screens registered, requests recorded and the
// server clock at a fixed second.
class BattleEntryFixture : public engine::testing::UIFixture {
protected:
    // Seconds. Tests give deadlines relative to it, such as kNow + 30 for one that is half a
    // minute away.
    static constexpr int64_t kNow = 1'800'000'000;

    // The base fixture comes first, as the screens are registered with the window manager it
    // prepares. The recorder is set before a test can open a window, so no request misses it.
    void SetUp() override {
        UIFixture::SetUp();
        RegisterCardScreens();
        RegisterLobbyScreens();
        BattleEntryRequests::Set(std::make_unique<RecordingRequests>(mSent));
        TimeManager::Instance()->SetRealServerTime(kNow);
        UserManager::Instance().mUserData.mInfo.mName = "tester01";
    }
    void TearDown() override {
        // The recorder goes first because it refers to mSent. Matching is then ended and the user
        // and tutorial singletons are dropped, so neither a running match nor a completed step
        // reaches the next test; the base fixture closes down last.
        BattleEntryRequests::Set(nullptr);
        ScreensGameNetworkView::Instance().EndMatching();
        UserManager::DestroyInstanceForTests();
        TutorialManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    // Searches from the newest entry back and returns null if that kind was never sent. The
    // pointer goes into mSent, so a further request may invalidate it when the list grows; look it
    // up again after one.
    const SentRequest* LastSent(const std::string& kind) const {
        for (auto it = mSent.rbegin(); it != mSent.rend(); ++it) {
            if (it->kind == kind) {
                return &*it;
            }
        }
        return nullptr;
    }

    static std::string ToastText() {
        const auto* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
        // Empty when no toast is found or it has no label, so a test can compare the text without
        // checking for a window first.
        return toast && toast->GetLabel() ? toast->GetLabel()->GetText() : std::string{};
    }
    static std::string DialogText() {
        const auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
        return dialog ? dialog->GetDescription() : std::string{};
    }

    // The sample tables, but the gold tier gets a commander of its own: card 1 with 50 HP, where silver's
    // card 2 has 30, so that a rise to gold changes the commander.
    static void LoadTablesWithAGoldCommander() {
        // Both tables are changed in one load, since the new hit points count only together with
        // the tier row that names card 1. Call it before opening the window that is to show the
        // commanders.
        engine::testing::LoadSampleBundleTables([](std::string_view path, std::string text) {
            if (path.find("tier.csv") != std::string_view::npos) {
                Replace(text, "3,0,3400203,tier_gold,2,", "3,0,3400203,tier_gold,1,");
            } else if (path.find("card.csv") != std::string_view::npos) {
                Replace(text, "chip_commander_aria,player,0,0,1,0,0,30,",
                        "chip_commander_aria,player,0,0,1,0,0,50,");
            }
            return text;
        });
        GameTableManager::Instance().LoadResourcesTablesNow("en");
    }

    // A hide animation that keeps the window shown for a minute after its Close.
    static void HoldHideAnimation(UIBaseWindow& window) {
        using Condition = engine::Animator::Condition;
        auto& hide = window.GetGameObject().AddComponent<engine::Animator>();
        hide.AddTransition("", "Show",
                           Condition{Condition::Kind::BoolIs, UIBaseWindow::kAnimatorOnParameter, 1});
        hide.AddTransition("", "Hide",
                           Condition{Condition::Kind::BoolIs, UIBaseWindow::kAnimatorOnParameter, 0});
        // The message that switches the window off comes 60 seconds into Hide, so stepping less
        // than that after Close leaves the window on display in its closing state.
        hide.AddEvent("Hide", UIBaseWindow::kInActiveMessage, 60);
        window.SetEnableAni(&hide);
    }

    std::vector<SentRequest> mSent;

private:
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        // Replaces the first match only. A missing match fails the test and names the text looked
        // for, so a changed sample row cannot quietly leave the tables as they were.
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
};

}  // namespace battle_entry_testing
