#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Transform.h"
#include "net/WebManager.h"
#include "screens/cards/UICardGachaItem.h"
#include "screens/cards/UIScrollItemCollection.h"
#include "screens/cards/UIWindowGacha.h"
#include "screens/cards/UIWindowGachaResult.h"
#include "screens/cards/UIWindowLibrary.h"
#include "services/SystemManager.h"
#include "shell/GameAccountManager.h"
#include "shell/GameConfiguration.h"
#include "shell/ServerClientWiring.h"
#include "shell/ShellPacketContext.h"
#include "shell/ShellSignInHost.h"
#include "tests/screens/cards/CardShopFixture.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

using engine::testing::NodeServer;

constexpr std::chrono::milliseconds kDeadline{10000};

// The player's cards and decks in a comparable form.
struct HeldSets {
    std::map<int64_t, std::tuple<int64_t, int32_t, int32_t, bool>> cards;
    std::map<int32_t, std::vector<int64_t>> decks;

    static HeldSets Of(const UserData& data) {
        HeldSets held;
        for (const auto& [serial, card] : data.mUserCards.Datas)
            held.cards[serial] = {card->mIndex, card->mAtk, card->mHP, card->mCardLock};
        for (const auto& [key, deck] : data.mUserCardDeckDatas.Datas)
            held.decks[key] = deck->mDeckCardList;
        return held;
    }
    bool operator==(const HeldSets&) const = default;
};

// The shop and the library driven by clicks against the web stand-in, signed in as the client signs in.
class CardShopStandInTest : public cardshoptest::CardShopFixture {
protected:
    void SetUp() override {
        CardShopFixture::SetUp();
        SystemManager::Instance().Initialize();
        mServer = NodeServer::Start("web_server.js");
        ASSERT_TRUE(mServer);
        mConfiguration.mServerInfoURL = mServer->HttpUrl("/serverinfo/develop");
        mWeb = WebManager::Instance();
        mWeb->GetGameObject().AddComponent<ServerClientWiring>(
            [this] { return &mConfiguration; }, *mWeb, std::make_unique<ShellSignInHost>(),
            std::make_unique<ShellPacketContext>("k9Xq2Lm7v"));
        mAccount = GameAccountManager::Instance();
        mAccount->Initialize();
    }

    void TearDown() override {
        mWeb->GetConnection().Shutdown();
        CardShopFixture::TearDown();
        mServer.reset();
    }

    bool SignIn() {
        std::optional<ResponseError> info;
        mWeb->RequestServerInfo([&](ResponseError code) { info = code; }, false);
        if (!StepUntil([&] { return info.has_value(); }, kDeadline) || *info != ResponseError::NONE)
            return false;
        mWeb->SetDomain(DomainType::Qa, "ws://127.0.0.1:" + std::to_string(mServer->Port("ws")));
        mWeb->ConnectToSocket(nullptr);
        if (!StepUntil([&] { return mWeb->IsConnected(); }, kDeadline))
            return false;
        mAccount->SetInputIDandPassWord("tester01", "tester01-pass");
        std::optional<AuthErrorCode> login;
        mAccount->OnAccountLogin([&](AuthErrorCode code) { login = code; });
        if (!StepUntil([&] { return login.has_value(); }, kDeadline) || *login != AuthErrorCode::SUCCESS)
            return false;
        std::optional<RSCallBackData> cards;
        mWeb->RequestGetAllCardList(UserManager::Instance().GetUserKey(),
                                    [&](const RSCallBackData& answer) { cards = answer; });
        return StepUntil([&] { return cards.has_value(); }, kDeadline) && cards->success;
    }

    // Confirms the question shown now.
    void Confirm() {
        auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
        ASSERT_NE(dialog, nullptr);
        const engine::Transform* button = dialog->GetGameObject().GetTransform().Find("Buttons/Button0");
        ASSERT_NE(button, nullptr);
        Click(button->GetGameObject());
    }

    void ExpectTheHeldSetsEqualAFreshList() {
        const HeldSets held = HeldSets::Of(UserManager::Instance().mUserData);
        std::optional<RSCallBackData> cards;
        mWeb->RequestGetAllCardList(UserManager::Instance().GetUserKey(),
                                    [&](const RSCallBackData& answer) { cards = answer; });
        ASSERT_TRUE(StepUntil([&] { return cards.has_value(); }, kDeadline));
        EXPECT_EQ(HeldSets::Of(UserManager::Instance().mUserData), held);
        for (const engine::LogEntry& entry : Log().Entries())
            EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    }

    std::unique_ptr<NodeServer> mServer;
    GameConfiguration mConfiguration;
    WebManager* mWeb = nullptr;
    GameAccountManager* mAccount = nullptr;
};

TEST_F(CardShopStandInTest, APackIsBoughtOpenedAndTheShopComesBack) {
    ASSERT_TRUE(SignIn());
    const std::size_t owned = UserManager::Instance().mUserData.mUserCards.Datas.size();
    auto* shop = Open<UIWindowGacha>(std::make_unique<UIBoolInfoData>(true));
    ASSERT_NE(shop, nullptr);
    StepFrames(2);
    UICardGachaItem* starter = nullptr;
    for (const auto& cell : shop->cardGachaList)
        if (cell && cell->GetShopId() == 101)
            starter = cell.Get();
    ASSERT_NE(starter, nullptr);
    Click(starter->GetGameObject().GetTransform().Find("Buy")->GetGameObject());
    Confirm();
    UIWindowGachaResult* opening = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (opening = UIManager::Instance().FindUIWindow<UIWindowGachaResult>(true)) != nullptr; },
        kDeadline));
    EXPECT_FALSE(shop->GetGameObject().IsActiveSelf()) << "the shop closes for the opening";
    ASSERT_EQ(opening->GetBuyCardData().size(), 5u);
    EXPECT_EQ(UserManager::Instance().mUserData.mUserCards.Datas.size(), owned + 5);
    Click(opening->GetGameObject().GetTransform().Find("OpenPanel/SkipAll")->GetGameObject());
    EXPECT_TRUE(opening->resultPanel->IsActiveSelf());
    Click(opening->GetGameObject().GetTransform().Find("ResultPanel/Close")->GetGameObject());
    StepFrames(2);
    EXPECT_NE(UIManager::Instance().FindUIWindow<UIWindowGacha>(true), nullptr);
    EXPECT_EQ(UserManager::Instance().mUserData.mPurchaseApiData.GetBuyCount(101), 1);
    ExpectTheHeldSetsEqualAFreshList();
}

TEST_F(CardShopStandInTest, ACompleteSetIsClaimedFromTheLibrary) {
    ASSERT_TRUE(SignIn());
    auto* library = Open<UIWindowLibrary>();
    ASSERT_NE(library, nullptr);
    StepFrames(2);
    Click(*library->lTabBtnList[2].off);
    StepFrames(3);
    UIScrollItemCollection* set = nullptr;
    for (auto* row : library->lTabOpenPageList[2]->GetComponentsInChildren<UIScrollItemCollection>())
        if (row->GetGameObject().IsActiveInHierarchy() && row->GetCollectIndex() == 1)
            set = row;
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetState(), CollectionQuestSlotStateType::On);
    Click(*set->mQuestStateBtnList[1]);
    ASSERT_TRUE(
        StepUntil([&] { return set->GetState() == CollectionQuestSlotStateType::Complete; }, kDeadline));
    EXPECT_NE(UserManager::Instance().mUserData.mCollectionQuestCompleteData.GetData(1), nullptr);
    ExpectTheHeldSetsEqualAFreshList();
}

}  // namespace
