#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>

#include "engine/codec/MessagePack.h"
#include "net/AchievementQuestData.h"
#include "net/ArenaData.h"
#include "net/CardData.h"
#include "net/DailyQuestData.h"
#include "net/IndicateBadgeData.h"
#include "net/PotTabData.h"
#include "net/PurchaseApiData.h"
#include "net/QuestCompleteCountData.h"
#include "net/RankTabData.h"
#include "net/UserCardDeckData.h"
#include "net/UserInfo.h"

namespace {

CardData Card(int64_t serial, int64_t index, int32_t price = 0) {
    CardData card;
    card.mCardSN = serial;
    card.mIndex = index;
    card.mPrice = price;
    return card;
}

// Card index -> grade, standing in for the card table.
UserCardDeckData::CardGradeLookup Grades(std::map<int64_t, int16_t> grades) {
    return [grades](int64_t index) -> std::optional<int16_t> {
        const auto found = grades.find(index);
        return found == grades.end() ? std::nullopt : std::optional<int16_t>(found->second);
    };
}

TEST(CardDatasTest, StoresByReferenceUnderTheSerialAndReplaces) {
    CardDatas cards;
    cards.SetData(Card(1, 1001, 30));
    cards.SetData(Card(2, 1002, 12));
    cards.SetData(Card(1, 1005, 100));  // same serial: replaces
    ASSERT_EQ(cards.Datas.size(), 2u);
    EXPECT_EQ(cards.GetData(1)->mIndex, 1005);
    EXPECT_EQ(cards.GetAllCardPrice(), 112);

    cards.GetData(2)->mAtk = 9;  // a screen's change is the state's change
    EXPECT_EQ(cards.GetData(2)->mAtk, 9);
    cards.SetCardLockData(2, true);
    cards.SetCardLockData(77, true);
    EXPECT_TRUE(cards.GetData(2)->mCardLock);
    EXPECT_EQ(cards.GetData(77), nullptr);

    WebCardData web;
    web.mCardSN = 3;
    web.mIndex = 1003;
    web.mLimitedTime = 1767052800;
    web.mOnSale = true;
    cards.SetData(&web);
    cards.SetData(static_cast<const WebCardData*>(nullptr));
    ASSERT_NE(cards.GetData(3), nullptr);
    EXPECT_EQ(cards.GetData(3)->mLimitedTime, 1767052800);
    EXPECT_TRUE(cards.GetData(3)->mOnSale);

    CardDatas more;
    more.SetData(Card(4, 1004));
    cards.SetDatas(more);
    EXPECT_EQ(cards.Datas.size(), 4u);
    EXPECT_TRUE(cards.DeleteData(4));
    EXPECT_FALSE(cards.DeleteData(4));
    cards.DeleteAll();
    EXPECT_TRUE(cards.Datas.empty());
}

TEST(UserCardDeckDataTest, GradeAndCountOnlyOwnedCardsWithARow) {
    CardDatas owned;
    owned.SetData(Card(1, 1001));
    owned.SetData(Card(2, 1002));
    owned.SetData(Card(3, 1003));
    owned.SetData(Card(4, 9999));  // no card row
    const auto grades = Grades({{1001, 4}, {1002, 2}, {1003, 0}, {1005, 1}});

    UserCardDeckData deck;
    EXPECT_EQ(deck.GetMinCardGrade(owned, grades), 0);  // empty deck
    deck.mDeckCardList = {1, 2, 4, 5};                  // 5 is not owned
    EXPECT_EQ(deck.GetMinCardGrade(owned, grades), 2);
    EXPECT_EQ(deck.GetDeckCount(owned, grades), 2);
    deck.mDeckCardList = {4};
    EXPECT_EQ(deck.GetMinCardGrade(owned, grades), 0);  // no row met
    deck.mDeckCardList = {3, 1};
    EXPECT_EQ(deck.GetMinCardGrade(owned, grades), 0);

    EXPECT_EQ(deck.FindDeckCard(1), 1);
    EXPECT_EQ(deck.FindDeckCard(2), 0);
    UserCardDeckDatas decks;
    deck.mDeckKey = 2;
    decks.SetData(deck);
    EXPECT_EQ(decks.FindDeckCard(3), 3);
    EXPECT_EQ(decks.FindDeckCard(8), 0);
}

TEST(ServerDataRecordsTest, LookupsOfQuestsRanksAndSeasons) {
    QuestCompleteCountDatas counts;
    counts.AddData({7010, 3});
    counts.AddData({7010, 2});
    counts.AddData({7020, 1});
    counts.AddData({7030, std::numeric_limits<int32_t>::max()});
    counts.AddData({7030, 1});  // a server count at its limit stays there
    EXPECT_EQ(counts.GetData(7030)->mCompleteCount, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(counts.GetData(7010)->mCompleteCount, 5);
    EXPECT_EQ(counts.GetData(7020)->mCompleteCount, 1);
    WebQuestCompleteCountData wire;
    wire.CopyValue(*counts.GetData(7010));
    EXPECT_EQ(wire.mCompleteCount, 5);

    RankTabData rank;
    const std::pair<int32_t, int32_t> pages[] = {{0, 1},
                                                 {-5, 1},
                                                 {1, 1},
                                                 {100, 1},
                                                 {101, 2},
                                                 {250, 3},
                                                 {std::numeric_limits<int32_t>::max(), 21474837}};
    for (const auto& [ranks, page] : pages) {
        rank.mLastRankNumber = ranks;
        rank.mPrevLastRankNumber = ranks;
        EXPECT_EQ(rank.GetLastRankPage(true), page) << ranks;
        EXPECT_EQ(rank.GetLastRankPage(false), page) << ranks;
    }

    ArenaData arena;
    arena.mSeasonEndTime = 1000000;
    arena.mSeasonCalculateTime = 60;
    EXPECT_EQ(arena.GetSeasonCalculateTime(), 996400);

    AchievementQuestDatas achievements;
    achievements.SetData(AchievementQuestData{1, 10, 101});
    achievements.SetData(AchievementQuestData{2, 10, 0});    // nothing claimed
    achievements.SetData(AchievementQuestData{3, 10, 999});  // no quest row
    const auto steps = [](int32_t index) -> std::optional<int32_t> {
        return index == 101 ? std::optional<int32_t>(3) : std::nullopt;
    };
    EXPECT_EQ(achievements.GetCompleteCount(steps), 3);
    const auto hugeSteps = [](int32_t index) -> std::optional<int32_t> {
        return index == 0 ? std::nullopt : std::optional<int32_t>(std::numeric_limits<int32_t>::max());
    };
    EXPECT_EQ(achievements.GetCompleteCount(hugeSteps), std::numeric_limits<int32_t>::max());

    PurchaseApiDatas purchases;
    purchases.SetData(std::make_shared<PurchaseApiData>(PurchaseApiData{5001, 20261230, 2, 0, false}), true);
    EXPECT_EQ(purchases.GetBuyCount(5001), 2);
    EXPECT_EQ(purchases.GetBuyCount(5002), 0);
}

TEST(ServerDataRecordsTest, WireFormsCopyIntoKeptFormsAndAbsentOnesChangeNothing) {
    WebArenaData webArena;
    webArena.mRank = 17;
    webArena.mDrawCount = 2;
    ArenaData arena;
    arena.CopyValue(&webArena);
    arena.CopyValue(nullptr);
    EXPECT_EQ(arena.mRank, 17);
    EXPECT_EQ(arena.mDrawCount, 2);

    DailyQuestDatas daily;
    WebDailyQuestData webQuest{7010, 4, true};
    daily.SetData(&webQuest);
    daily.SetData(static_cast<const WebDailyQuestData*>(nullptr));
    ASSERT_NE(daily.GetData(7010), nullptr);
    EXPECT_TRUE(daily.GetData(7010)->mQuestComplete);

    IndicateBadgeData badges;
    const IndicateBadgeData lit{true, false, true};
    badges.SetIndicateBadge(&lit);
    badges.SetIndicateBadge(nullptr);
    EXPECT_TRUE(badges.mDailyQuestBadge);
    EXPECT_TRUE(badges.mMailBadge);
}

TEST(ServerDataRecordsTest, NestedRecordsRoundTripUnderTheirFieldNames) {
    RankTabData rank;
    rank.mSeasonID = 12;
    rank.mlRankData = {{1, 100001, "Tester01", 2400}, {2, 100002, "Tester02", 2300}};
    rank.mMyRankData = {2, 100002, "Tester02", 2300};
    rank.mRewardCount = 3;
    const std::optional<RankTabData> back = engine::codec::Unpack<RankTabData>(engine::codec::Pack(rank));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->mSeasonID, 12);
    ASSERT_EQ(back->mlRankData.size(), 2u);
    EXPECT_EQ(back->mlRankData[1].mName, "Tester02");
    EXPECT_EQ(back->mMyRankData.mTierPoint, 2300);
    EXPECT_EQ(back->mRewardCount, 3);

    PotTabData pot;
    pot.worldRewardHistoryList.push_back({20261229, 5000, {{1, 10, 300}}});
    const std::optional<PotTabData> potBack = engine::codec::Unpack<PotTabData>(engine::codec::Pack(pot));
    ASSERT_TRUE(potBack.has_value());
    ASSERT_EQ(potBack->worldRewardHistoryList.size(), 1u);
    EXPECT_EQ(potBack->worldRewardHistoryList[0].tierRewardList[0].reward, 300);

    // Missing keys keep the record's defaults.
    const std::optional<UserInfo> info =
        engine::codec::Unpack<UserInfo>(engine::codec::MessagePackValue::MakeMap().Pack());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->mDailyQuestList, (std::vector<int32_t>{7010, 7020, 7030, 7050, 7110, 7130}));
}

}  // namespace
